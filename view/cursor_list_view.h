#ifndef DS_VIEW_CURSOR_LIST_VIEW_H_
#define DS_VIEW_CURSOR_LIST_VIEW_H_

#include <string>
#include <string_view>

#include "containers/array/cursor_list.h"
#include "view/names.h"

// The cursor list, a record only. A step names the record and each slot,
// which a reference such as Delete's `removed` refers to: "Data[2]".

namespace ds::view {

template <>
class Names<CursorList> {
 public:
  void operator()(stepping::Step& step, const Shown& shown, const CursorList& list,
                  std::string_view variable) const {
    NameRecord(step, shown, list, variable);
    for (int slot = 0; slot < kCursorListCapacity; ++slot) {
      NameIfShown(step, shown, &list.Data[slot],
                  [&] { return "Data[" + std::to_string(slot) + "]"; });
    }
  }
};

}  // namespace ds::view

#endif  // DS_VIEW_CURSOR_LIST_VIEW_H_
