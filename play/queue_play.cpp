// The circular queue: StaticQueue, a record, and ArrayQueue, a class.

#include <optional>
#include <span>
#include <string>

#include "containers/array/circular_queue.h"
#include "play/operation.h"
#include "view/queue_view.h"

namespace ds::play {
namespace {

// Plays a circular queue of ints, one template serving both the record, set up by a free Init, and
// the class, set up by its constructor. The table pairs each command with the call it makes and,
// for some, a guard that is handed that call and places its notes before or after it. The view
// reads the queue held here, so Start has to come before View or a command, and Finish ends both.
template <typename Queue>
class QueuePlay : public TablePlayground<QueuePlay<Queue>> {
 public:
  static std::span<const Operation<QueuePlay>> Operations() {
    // Static, because the span returned refers to this array without copying it.
    static constexpr Operation<QueuePlay> kOperations[] = {
        {"enqueue", Value{}, "writes N at Tail and moves Tail on", DS_CALL(Enqueue),
         Guard<&QueuePlay::ExplainFull>{}},
        {"dequeue", None{}, "gives the value at Head and moves Head on", DS_CALL(Dequeue),
         Guard<&QueuePlay::ExplainEmpty>{}},
        {"front", None{}, "the value at Head", DS_CALL(Front), Guard<&QueuePlay::ExplainEmpty>{}},
        {"isempty", None{}, "whether Head equals Tail", DS_CALL(IsEmpty)},
        {"isfull", None{}, "whether the slot after Tail is Head", DS_CALL(IsFull),
         Guard<&QueuePlay::ExplainIsFull>{}},
        {"clear", None{}, "sets Head and Tail to 0; the slots keep their values", DS_CALL(Clear)},
        {"report", None{}, "prints Head, Tail and every slot", DS_CALL(Report)},
    };
    return kOperations;
  }

  explicit QueuePlay(std::optional<int> capacity) : capacity_(capacity) {}

  Queue& Structure() { return *queue_; }

  void Start(TranscriptWriter& transcript) override {
    // Only the class form reads capacity_; when it is empty the default constructor is used, while
    // a given 0 or negative number is still passed on.
    if constexpr (Record<Queue>) {
      transcript.Code("StaticQueue queue{};");
      view_.emplace(queue_.Make(transcript));
      transcript.Call("Init(&queue);", [&] { Init(queue_.get()); });
    } else if (capacity_) {
      transcript.Code("ArrayQueue queue(" + std::to_string(*capacity_) + ");");
      view_.emplace(queue_.Make(transcript, *capacity_));
    } else {
      transcript.Code("ArrayQueue queue;");
      view_.emplace(queue_.Make(transcript));
    }
  }

  void Finish(TranscriptWriter& transcript) override {
    transcript.Code(Record<Queue> ? "}  // the end of queue's scope: the record holds no heap"
                                  : "}  // the end of queue's scope: ~ArrayQueue() frees Data");
    // The view was built on the queue that Unmake destroys, so it goes first.
    view_.reset();
    queue_.Unmake(transcript);
  }

  const view::StructureView& View() const override { return *view_; }

 private:
  // Asked before the call, since an Enqueue that takes the last free slot also leaves the queue
  // full, yet was within its contract.
  void ExplainFull(const Arguments&, TranscriptWriter& transcript, Proceed call) {
    if (DS_CALL(IsFull).Calls(*queue_)) {
      transcript.Note(
          "the queue is full: Enqueue is outside its contract; this queue refuses it "
          "and changes nothing");
      ExplainKeptFree(transcript);
    }
    call();
  }

  // The call goes first, so that the note explains an answer already given.
  void ExplainIsFull(const Arguments&, TranscriptWriter& transcript, Proceed call) {
    call();
    if (DS_CALL(IsFull).Calls(*queue_)) {
      ExplainKeptFree(transcript);
    }
  }

  // Why a full queue has a slot with no value in it.
  void ExplainKeptFree(TranscriptWriter& transcript) const {
    // With 4 slots and Head at 0, three values bring Tail to 3; the slot after it is 0, which is
    // Head, so the queue is full with 3 values.
    const int size = view_->Slots();
    transcript.Note(
        "one slot is always kept free, so that full (the slot after Tail is Head) "
        "differs from empty (Tail equals Head): a queue of " +
        std::to_string(size) + " slots holds at most " + std::to_string(size - 1) + " values");
  }

  // Shared by dequeue and front, so the note takes the function's name from the call.
  void ExplainEmpty(const Arguments&, TranscriptWriter& transcript, Proceed call) {
    if (DS_CALL(IsEmpty).Calls(*queue_)) {
      transcript.Note(std::string("the queue is empty: ") + std::string(call.Function()) +
                      " is outside its contract; this queue gives 0 and changes nothing");
    }
    call();
  }

  std::optional<int> capacity_;
  Held<Queue> queue_;
  // Declared after queue_, so that it is destroyed first even when Finish never ran.
  std::optional<view::QueueView<Queue>> view_;
};

}  // namespace

// Without extern, a constexpr variable at namespace scope would be visible in this file only.
extern constexpr StructureInfo kQueuePlay{
    "queue",
    "a circular queue of ints in an array",
    "queue",
    true,
    true,
    true,
    false,
    [](Form form, const Sizes& sizes) -> std::unique_ptr<Playground> {
      if (form == Form::kRecord) {
        return std::make_unique<QueuePlay<StaticQueue>>(sizes.Capacity);
      }
      return std::make_unique<QueuePlay<ArrayQueue>>(sizes.Capacity);
    }};

}  // namespace ds::play
