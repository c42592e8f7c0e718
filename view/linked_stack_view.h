#ifndef DS_VIEW_LINKED_STACK_VIEW_H_
#define DS_VIEW_LINKED_STACK_VIEW_H_

#include <string>
#include <string_view>

#include "containers/linked/linked_stack.h"
#include "view/names.h"
#include "view/words.h"

// The linked stack, LinkedStackRec and LinkedStack. A step names the
// record, Top, and each node reached from Top with its Next: "node a",
// "a.Next".

namespace ds::view {

template <typename Stack>
class LinkedStackNames {
 public:
  void operator()(stepping::Step& step, const Shown& shown, const Stack& stack,
                  std::string_view variable) const {
    NameRecord(step, shown, stack, variable);
    NameIfShown(step, shown, &stack.Top, [] { return std::string("Top"); });
    nodes_(step, shown, {stack.Top}, [](const StackNode& node) { return AnswerWord(node.Value); });
  }

 private:
  NodeNames<StackNode, 1> nodes_{{{{&StackNode::Next, "Next"}}}};
};

template <>
class Names<LinkedStackRec> : public LinkedStackNames<LinkedStackRec> {};
template <>
class Names<LinkedStack> : public LinkedStackNames<LinkedStack> {};

}  // namespace ds::view

#endif  // DS_VIEW_LINKED_STACK_VIEW_H_
