/*
 * Presents a linked stack for drawing, for naming a step's addresses and for pointer exercises.
 * All node access starts at Top: Follow and Contents gather the reachable nodes afresh on each
 * call, so they see pushes and pops made in between. Naming instead reuses a stored walk until a
 * step reports a change or a different number of made nodes. The stack is held by reference and
 * has to outlive the view.
 */
#ifndef DS_VIEW_LINKED_STACK_VIEW_H_
#define DS_VIEW_LINKED_STACK_VIEW_H_

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "containers/linked/linked_stack.h"
#include "draw/linked_dot.h"
#include "draw/reach.h"
#include "draw/text_structures.h"
#include "draw/walks.h"
#include "view/follow.h"
#include "view/names.h"
#include "view/step_pictures.h"
#include "view/structure_view.h"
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
    // The record is named before its field because an address keeps its first name, which matters
    // if the record and Top share one.
    NameRecord(step, shown, stack, variable);
    NameIfShown(step, shown, &stack.Top, [] { return std::string("Top"); });
    nodes_(step, shown, {stack.Top}, [](const StackNode& node) { return AnswerWord(node.Value); });
  }

 private:
  NodeNames<StackNode, 1> nodes_{{{{&StackNode::Next, "Next"}}}};
};

// The view's names_ member picks these up by the stack's type; the primary template would name no
// more than the record.
template <>
class Names<LinkedStackRec> : public LinkedStackNames<LinkedStackRec> {};
template <>
class Names<LinkedStack> : public LinkedStackNames<LinkedStack> {};

template <typename Stack>
class LinkedStackView final : public StructureView {
 public:
  explicit LinkedStackView(const Stack& stack) : stack_(stack) {}

  draw::Drawing Draw(draw::Charset charset, draw::Ink /*ink*/) const override {
    return draw::DrawText(stack_, charset);
  }
  draw::Picture Picture() const override { return draw::Draw(stack_); }
  draw::Picture PictureUnder(const draw::Overlay& overlay) const override {
    return draw::DrawUnder(stack_, overlay);
  }
  bool SameStepState(const draw::Overlay& overlay, PictureState& state,
                     bool unchanged) const override {
    return StateOf<StackNode>(
        {stack_.Top}, "StackNode*",
        [](const StackNode& node) { return std::array<const StackNode*, 1>{node.Next}; },
        [](const StackNode& node) {
          // Going through unsigned char first keeps the word between 0 and 255 where char is
          // signed and 8 bits wide: a Value of -1 becomes 255 instead of being sign-extended to
          // the largest uintptr_t.
          return std::array<std::uintptr_t, 2>{
              static_cast<std::uintptr_t>(static_cast<unsigned char>(node.Value)),
              stepping::AddressOf(node.Next)};
        },
        overlay, {stepping::AddressOf(stack_.Top)}, state, unchanged);
  }
  draw::Drawing DrawStep(draw::Charset charset, draw::Ink /*ink*/,
                         const draw::Overlay& overlay) const override {
    return draw::DrawText(stack_, charset, overlay);
  }

  void Name(stepping::Step& step, const Shown& shown) const override {
    names_(step, shown, stack_, "stack");
  }

  std::vector<std::string_view> PointerNames() const override { return {"Top"}; }
  std::vector<std::string_view> LinkNames() const override { return {"Next"}; }
  Where Follow(std::string_view pointer, std::span<const std::string> links) const override {
    // The pointer's name serves only to word the path in a refusal, as the start is Top whatever
    // name is passed. With b pushed on a, "Top->Next" answers with a, "Top->Next->Next" is null,
    // and one link more returns the message that it would read through null.
    return FollowNodes(
        Reached(), pointer, stack_.Top, false, links,
        [](const StackNode& node, const std::string&) { return node.Next; },
        [](const StackNode& node) { return AnswerWord(node.Value); });
  }
  std::vector<std::string> Contents() const override {
    std::vector<std::string> characters;
    const auto reached = Reached();
    // Values come out in Next order, from the top of the stack down; an empty stack gives an empty
    // list.
    for (const StackNode* node : reached.Nodes()) {
      characters.push_back(AnswerWord(node->Value));
    }
    return characters;
  }

 private:
  draw::Reached<StackNode> Reached() const { return draw::ReachedAlongNext<StackNode>(stack_.Top); }

  const Stack& stack_;
  Names<Stack> names_;
};

}  // namespace ds::view

#endif  // DS_VIEW_LINKED_STACK_VIEW_H_
