#ifndef DS_VIEW_LINKED_QUEUE_VIEW_H_
#define DS_VIEW_LINKED_QUEUE_VIEW_H_

#include <string>
#include <string_view>

#include "containers/linked/linked_queue.h"
#include "view/names.h"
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
    nodes_(step, shown, {queue.Head}, [](const QueueNode& node) { return AnswerWord(node.Value); });
  }

 private:
  NodeNames<QueueNode, 1> nodes_{{{{&QueueNode::Next, "Next"}}}};
};

template <>
class Names<LinkedQueueRec> : public LinkedQueueNames<LinkedQueueRec> {};
template <>
class Names<LinkedQueue> : public LinkedQueueNames<LinkedQueue> {};

}  // namespace ds::view

#endif  // DS_VIEW_LINKED_QUEUE_VIEW_H_
