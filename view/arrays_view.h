#ifndef DS_VIEW_ARRAYS_VIEW_H_
#define DS_VIEW_ARRAYS_VIEW_H_

#include <string>
#include <string_view>

#include "draw/array_dot.h"
#include "view/names.h"

// A plain array of ints, handed to a function by its first element. A step
// names each element by the variable that holds the array, and the address
// one past its end, which a pointer walk reaches last: "source[2]",
// "source[5]".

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

}  // namespace ds::view

#endif  // DS_VIEW_ARRAYS_VIEW_H_
