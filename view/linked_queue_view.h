/*
 * Presents a linked queue for drawing, for naming a step's addresses and for pointer exercises.
 * Drawing is handed to the draw functions, while Follow and Contents first collect the nodes
 * reachable from Head and read no node outside that set. Naming keeps its own walk between steps
 * and redoes it when a step reports a change or a different number of made nodes. The view holds
 * only a reference, so the queue has to outlive it.
 */
#ifndef DS_VIEW_LINKED_QUEUE_VIEW_H_
#define DS_VIEW_LINKED_QUEUE_VIEW_H_

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "containers/linked/linked_queue.h"
#include "draw/linked_dot.h"
#include "draw/reach.h"
#include "draw/text_structures.h"
#include "draw/walks.h"
#include "view/follow.h"
#include "view/names.h"
#include "view/step_pictures.h"
#include "view/structure_view.h"
#include "view/words.h"

// The linked queue, LinkedQueueRec and LinkedQueue. A step names the
// record, Head and Tail, and each node reached from Head with its Next:
// "node 5", "5.Next". Tail may hold a freed node's address while the queue
// is empty: it is named as a node only where the walk from Head reaches it.

namespace ds::view {

template <typename Queue>
class LinkedQueueNames {
 public:
  void operator()(stepping::Step& step, const Shown& shown, const Queue& queue,
                  std::string_view variable) const {
    NameRecord(step, shown, queue, variable);
    NameIfShown(step, shown, &queue.Head, [] { return std::string("Head"); });
    NameIfShown(step, shown, &queue.Tail, [] { return std::string("Tail"); });
    // Only Head is given as a start, so Tail's address is never read through here. A node holding
    // 5 gives the label "5", from which NodeNames builds "node 5" and "5.Next".
    nodes_(step, shown, {queue.Head}, [](const QueueNode& node) { return AnswerWord(node.Value); });
  }

 private:
  NodeNames<QueueNode, 1> nodes_{{{{&QueueNode::Next, "Next"}}}};
};

// Without these specializations the primary Names template would be used, which names the record
// alone and none of the pointers or nodes.
template <>
class Names<LinkedQueueRec> : public LinkedQueueNames<LinkedQueueRec> {};
template <>
class Names<LinkedQueue> : public LinkedQueueNames<LinkedQueue> {};

template <typename Queue>
class LinkedQueueView final : public StructureView {
 public:
  explicit LinkedQueueView(const Queue& queue) : queue_(queue) {}

  draw::Drawing Draw(draw::Charset charset, draw::Ink /*ink*/) const override {
    return draw::DrawText(queue_, charset);
  }
  draw::Picture Picture() const override { return draw::Draw(queue_); }
  draw::Picture PictureUnder(const draw::Overlay& overlay) const override {
    return draw::DrawUnder(queue_, overlay);
  }
  bool SameStepState(const draw::Overlay& overlay, PictureState& state,
                     bool unchanged) const override {
    return StateOf<QueueNode>(
        {queue_.Head}, "QueueNode*",
        [](const QueueNode& node) { return std::array<const QueueNode*, 1>{node.Next}; },
        [](const QueueNode& node) {
          // A negative Value wraps to a large unsigned number, but equal values still give equal
          // words.
          return std::array<std::uintptr_t, 2>{static_cast<std::uintptr_t>(node.Value),
                                               stepping::AddressOf(node.Next)};
        },
        overlay, {stepping::AddressOf(queue_.Head), stepping::AddressOf(queue_.Tail)}, state,
        unchanged);
  }
  draw::Drawing DrawStep(draw::Charset charset, draw::Ink /*ink*/,
                         const draw::Overlay& overlay) const override {
    return draw::DrawText(queue_, charset, overlay);
  }

  void Name(stepping::Step& step, const Shown& shown) const override {
    names_(step, shown, queue_, "queue");
  }

  std::vector<std::string_view> PointerNames() const override { return {"Head", "Tail"}; }
  std::vector<std::string_view> LinkNames() const override { return {"Next"}; }
  Where Follow(std::string_view pointer, std::span<const std::string> links) const override {
    // With 5 then 7 queued, "Head->Next" answers 7 and "Tail->Next" answers null. No start is
    // marked as dangling by hand: a stale Tail is recognised because the walk from Head does not
    // hold it, so it answers "dangling", and following a link from it gives a refusal instead of a
    // read.
    return FollowNodes(
        Reached(), pointer, pointer == "Head" ? queue_.Head : queue_.Tail, false, links,
        [](const QueueNode& node, const std::string&) { return node.Next; },
        [](const QueueNode& node) { return AnswerWord(node.Value); });
  }
  std::vector<std::string> Contents() const override {
    std::vector<std::string> values;
    // Kept in a named variable so that the set lives through the loop; before C++23 a range-for
    // over Reached().Nodes() would destroy the temporary first.
    const auto reached = Reached();
    for (const QueueNode* node : reached.Nodes()) {
      values.push_back(AnswerWord(node->Value));
    }
    return values;
  }

 private:
  draw::Reached<QueueNode> Reached() const {
    return draw::ReachedAlongNext<QueueNode>(queue_.Head);
  }

  const Queue& queue_;
  // Holds the cached walk, which changes even though Name is const.
  Names<Queue> names_;
};

}  // namespace ds::view

#endif  // DS_VIEW_LINKED_QUEUE_VIEW_H_
