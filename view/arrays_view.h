#ifndef DS_VIEW_ARRAYS_VIEW_H_
#define DS_VIEW_ARRAYS_VIEW_H_

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "draw/array_dot.h"
#include "draw/text_structures.h"
#include "view/names.h"
#include "view/structure_view.h"
#include "view/words.h"

// A plain array of ints, handed to a function by its first element. A step
// names each element by the variable that holds the array, and the address
// one past its end, which a pointer walk reaches last: "source[2]",
// "source[5]". The arrays' view draws them one under another; an exercise
// reads the elements of the first.

namespace ds::view {

template <>
class Names<draw::IntArray> {
 public:
  void operator()(stepping::Step& step, const Shown& shown, const draw::IntArray& array,
                  std::string_view variable) const {
    for (int i = 0; i <= array.Count; ++i) {
      NameIfShown(step, shown, array.Cells + i,
                  [&] { return std::string(variable) + "[" + std::to_string(i) + "]"; });
    }
  }
};

class ArraysView final : public StructureView {
 public:
  explicit ArraysView(std::span<const draw::NamedArray> arrays) : arrays_(arrays) {}

  draw::Drawing Draw(draw::Charset charset, draw::Ink /*ink*/) const override {
    return draw::DrawText(arrays_, charset);
  }
  draw::Picture Picture() const override { return draw::Draw(arrays_); }
  // No call frees an array: the picture under a step is the picture.
  draw::Picture PictureUnder(const draw::Overlay& /*overlay*/) const override { return Picture(); }

  void Name(stepping::Step& step, const Shown& shown) const override {
    for (const draw::NamedArray& array : arrays_) {
      Names<draw::IntArray>()(step, shown, {array.Cells, array.Count}, array.Name);
    }
  }

  std::vector<std::string> Contents() const override {
    const draw::NamedArray& first = arrays_.front();
    const std::span<const int> cells(first.Cells, static_cast<std::size_t>(first.Count));
    std::vector<std::string> values;
    values.reserve(cells.size());
    for (const int value : cells) {
      values.push_back(AnswerWord(value));
    }
    return values;
  }

 private:
  std::span<const draw::NamedArray> arrays_;
};

}  // namespace ds::view

#endif  // DS_VIEW_ARRAYS_VIEW_H_
