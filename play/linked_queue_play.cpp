// The linked queue: LinkedQueueRec, a record, and LinkedQueue, a class.

#include <optional>
#include <span>
#include <string>

#include "containers/linked/linked_queue.h"
#include "play/operation.h"
#include "view/linked_queue_view.h"

namespace ds::play {
namespace {

// Plays a linked queue in either form, with one table serving both. Record<Queue> picks at compile
// time how the queue is prepared and ended: a record goes through explicit Init and Clear calls, a
// class through its constructor and destructor. Start makes the queue and its view, and Finish
// drops them in reverse order. The guards look at Head and Tail around a call to explain an empty
// queue or a stale Tail.
template <typename Queue>
class LinkedQueuePlay : public TablePlayground<LinkedQueuePlay<Queue>> {
 public:
  static std::span<const Operation<LinkedQueuePlay>> Operations() {
    static constexpr Operation<LinkedQueuePlay> kOperations[] = {
        {"enqueue", Value{}, "appends a node holding N behind Tail", DS_CALL(Enqueue)},
        {"dequeue", None{}, "removes the node at Head and gives its value", DS_CALL(Dequeue),
         Guard<&LinkedQueuePlay::ExplainDequeue>{}},
        {"front", None{}, "the value at Head", DS_CALL(Front),
         Guard<&LinkedQueuePlay::ExplainEmpty>{}},
        {"isempty", None{}, "whether Head is null", DS_CALL(IsEmpty)},
        {"clear", None{}, "frees every node", DS_CALL(Clear)},
        {"report", None{}, "prints Head, Tail and every node", DS_CALL(Report)},
    };
    return kOperations;
  }

  Queue& Structure() { return *queue_; }

  void Start(TranscriptWriter& transcript) override {
    if constexpr (Record<Queue>) {
      transcript.Code("LinkedQueueRec queue{};");
      // The view is in place before Init runs, so View() has something to return during that call.
      view_.emplace(queue_.Make(transcript));
      transcript.Call("Init(&queue);", [&] { Init(queue_.get()); });
    } else {
      transcript.Code("LinkedQueue queue;");
      view_.emplace(queue_.Make(transcript));
    }
  }

  void Finish(TranscriptWriter& transcript) override {
    if constexpr (Record<Queue>) {
      // Must come before Unmake, while the record still holds the links to its nodes.
      transcript.Call("Clear(&queue);", [&] { Clear(queue_.get()); });
      transcript.Code("}  // the end of queue's scope");
    } else {
      transcript.Code("}  // the end of queue's scope: ~LinkedQueue() frees every node");
    }
    view_.reset();
    queue_.Unmake(transcript);
  }

  const view::StructureView& View() const override { return *view_; }

 private:
  void ExplainEmpty(const Arguments&, TranscriptWriter& transcript, Proceed call) {
    if (queue_->Head == nullptr) {
      transcript.Note(std::string("the queue is empty: ") + std::string(call.Function()) +
                      " is outside its contract; this queue gives 0 and changes nothing");
    }
    call();
  }

  void ExplainDequeue(const Arguments& arguments, TranscriptWriter& transcript, Proceed call) {
    // Taken before the call, which changes Head. One node gives Head equal to Tail, so true; two
    // nodes give false. The null test keeps an empty queue out.
    const bool lastNode = queue_->Head != nullptr && queue_->Head == queue_->Tail;
    // This also makes the call, so it must not be made again here.
    ExplainEmpty(arguments, transcript, call);
    if (lastNode) {
      transcript.Note(
          "Tail still holds the address of the node just freed; Enqueue on an empty "
          "queue sets Head and never follows it");
    }
  }

  Held<Queue> queue_;
  std::optional<view::LinkedQueueView<Queue>> view_;
};

}  // namespace

extern constexpr StructureInfo kLinkedQueuePlay{
    "linked-queue",
    "a queue of int nodes, Head to Tail",
    "queue",
    true,
    true,
    false,
    false,
    [](Form form, const Sizes&) -> std::unique_ptr<Playground> {
      // The form is known only at run time, so each branch names its own instantiation.
      if (form == Form::kRecord) {
        return std::make_unique<LinkedQueuePlay<LinkedQueueRec>>();
      }
      return std::make_unique<LinkedQueuePlay<LinkedQueue>>();
    }};

}  // namespace ds::play
