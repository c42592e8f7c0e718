#ifndef DS_VIEW_STACK_VIEW_H_
#define DS_VIEW_STACK_VIEW_H_

#include <algorithm>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "containers/array/array_stack.h"
#include "draw/stack_dot.h"
#include "draw/text_structures.h"
#include "view/names.h"
#include "view/structure_view.h"
#include "view/words.h"

// The array stack, StaticStack and ArrayStack: an array of characters with
// Top, the count of those on it. A step names the record alone; an exercise
// reads Top as the number it holds.

namespace ds::view {

template <typename Stack>
class StackView final : public StructureView {
 public:
  explicit StackView(const Stack& stack) : stack_(stack) {}

  draw::Drawing Draw(draw::Charset charset, draw::Ink ink) const override {
    return draw::DrawText(stack_, charset, ink);
  }
  draw::Picture Picture() const override { return draw::Draw(stack_); }
  draw::Picture PictureUnder(const draw::Overlay& overlay) const override {
    return draw::DrawUnder(stack_, overlay);
  }

  void Name(stepping::Step& step, const Shown& shown) const override {
    Names<Stack>()(step, shown, stack_, "stack");
  }

  std::vector<std::string_view> PointerNames() const override { return {"Top"}; }
  Where Follow(std::string_view /*pointer*/,
               std::span<const std::string> /*links*/) const override {
    return {AnswerWord(stack_.Top), ""};
  }

  // From the top down: the characters in the order Pop gives them.
  std::vector<std::string> Contents() const override {
    int size = kStaticStackCapacity;
    if constexpr (!Record<Stack>) {
      size = stack_.Size;
    }
    std::vector<std::string> characters;
    for (int slot = std::min(stack_.Top, size) - 1; slot >= 0; --slot) {
      characters.push_back(AnswerWord(stack_.Data[slot]));
    }
    return characters;
  }

 private:
  const Stack& stack_;
};

}  // namespace ds::view

#endif  // DS_VIEW_STACK_VIEW_H_
