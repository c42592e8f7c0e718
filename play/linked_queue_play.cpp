// The linked queue: LinkedQueueRec, a record, and LinkedQueue, a class.

#include <array>
#include <span>
#include <string>

#include "containers/linked/linked_queue.h"
#include "draw/linked_dot.h"
#include "draw/text_structures.h"
#include "draw/walks.h"
#include "play/operation.h"
#include "play/pointers.h"
#include "play/step_text.h"
#include "view/linked_queue_view.h"
#include "view/step_pictures.h"

namespace ds::play {
namespace {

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

  void Name(stepping::Step& step, const view::Shown& shown) const override {
    names_(step, shown, *queue_, "queue");
  }

  void Start(TranscriptWriter& transcript) override {
    if constexpr (Record<Queue>) {
      transcript.Code("LinkedQueueRec queue{};");
      queue_.Make(transcript);
      transcript.Call("Init(&queue);", [&] { Init(queue_.get()); });
    } else {
      transcript.Code("LinkedQueue queue;");
      queue_.Make(transcript);
    }
  }

  draw::Drawing Draw(draw::Charset charset, draw::Ink /*ink*/) const override {
    return draw::DrawText(*queue_, charset);
  }
  bool SameStepState(const draw::Overlay& overlay, PictureState& state,
                     bool unchanged) const override {
    return view::StateOf<QueueNode>(
        {queue_->Head}, "QueueNode*",
        [](const QueueNode& node) { return std::array<const QueueNode*, 1>{node.Next}; },
        [](const QueueNode& node) {
          return std::array<std::uintptr_t, 2>{static_cast<std::uintptr_t>(node.Value),
                                               stepping::AddressOf(node.Next)};
        },
        overlay, {stepping::AddressOf(queue_->Head), stepping::AddressOf(queue_->Tail)}, state,
        unchanged);
  }
  draw::Drawing DrawStep(draw::Charset charset, draw::Ink /*ink*/,
                         const draw::Overlay& overlay) const override {
    return draw::DrawText(*queue_, charset, overlay);
  }
  draw::Picture Picture() const override { return draw::Draw(*queue_); }
  draw::Picture PictureUnder(const draw::Overlay& overlay) const override {
    return draw::DrawUnder(*queue_, overlay);
  }

  void Finish(TranscriptWriter& transcript) override {
    if constexpr (Record<Queue>) {
      transcript.Call("Clear(&queue);", [&] { Clear(queue_.get()); });
      transcript.Code("}  // the end of queue's scope");
    } else {
      transcript.Code("}  // the end of queue's scope: ~LinkedQueue() frees every node");
    }
    queue_.Unmake(transcript);
  }

  std::vector<std::string_view> PointerNames() const override { return {"Head", "Tail"}; }
  std::vector<std::string_view> LinkNames() const override { return {"Next"}; }

  Where Follow(std::string_view pointer, std::span<const std::string> links) const override {
    return FollowNodes(
        Reached(), pointer, pointer == "Head" ? queue_->Head : queue_->Tail, false, links,
        [](const QueueNode& node, const std::string&) { return node.Next; },
        [](const QueueNode& node) { return AnswerWord(node.Value); });
  }

  std::vector<std::string> Contents() const override {
    std::vector<std::string> values;
    const auto reached = Reached();
    for (const QueueNode* node : reached.Nodes()) {
      values.push_back(AnswerWord(node->Value));
    }
    return values;
  }

 private:
  void ExplainEmpty(const Arguments&, TranscriptWriter& transcript, Proceed call) {
    if (queue_->Head == nullptr) {
      transcript.Note(std::string("the queue is empty: ") + std::string(call.Function()) +
                      " is outside its contract; this queue gives 0 and changes nothing");
    }
    call();
  }

  void ExplainDequeue(const Arguments& arguments, TranscriptWriter& transcript, Proceed call) {
    const bool lastNode = queue_->Head != nullptr && queue_->Head == queue_->Tail;
    ExplainEmpty(arguments, transcript, call);
    if (lastNode) {
      transcript.Note(
          "Tail still holds the address of the node just freed; Enqueue on an empty "
          "queue sets Head and never follows it");
    }
  }

  draw::Reached<QueueNode> Reached() const {
    return draw::ReachedAlongNext<QueueNode>(queue_->Head);
  }

  Held<Queue> queue_;
  view::Names<Queue> names_;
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
      if (form == Form::kRecord) {
        return std::make_unique<LinkedQueuePlay<LinkedQueueRec>>();
      }
      return std::make_unique<LinkedQueuePlay<LinkedQueue>>();
    }};

}  // namespace ds::play
