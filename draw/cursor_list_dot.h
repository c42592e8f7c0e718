#ifndef DS_DRAW_CURSOR_LIST_DOT_H_
#define DS_DRAW_CURSOR_LIST_DOT_H_

#include "containers/array/cursor_list.h"
#include "draw/picture.h"

namespace ds::draw {

// The five slots side by side, each with its Value, Prev and Next (-1 drawn
// as "none"); the list's chain from Head in blue and the free chain from
// Free in orange, as arrows along Next; Head, Free and Current as labelled
// pointers. A slot on the free chain shows its stale Value and Prev in grey.
// Current on a slot that is not on the list's chain is drawn dangling, with
// the slot it names.
Picture Draw(const CursorList& list);

}  // namespace ds::draw

#endif  // DS_DRAW_CURSOR_LIST_DOT_H_
