#ifndef DS_DRAW_CURSOR_LIST_DOT_H_
#define DS_DRAW_CURSOR_LIST_DOT_H_

#include "containers/array/cursor_list.h"
#include "draw/overlay.h"
#include "draw/picture.h"

namespace ds::draw {

// The five slots side by side, each with its Value, Prev and Next (-1 drawn
// as "none"); the list's chain from Head in blue and the free chain from
// Free in orange, as arrows along Next; Head, Free and Current as labelled
// pointers. A slot on the free chain shows its stale Value and Prev in grey.
// Current on a slot that is not on the list's chain is drawn dangling, with
// the slot it names.
Picture Draw(const CursorList& list);

// At a step of a stepped call (draw/overlay.h): the same picture, to which
// WithOverlay adds the overlay's words and arrows (an array has no node a
// pointer could hold, so only the step's references to its fields show). A
// slot on neither chain is the call's there, unlinked from one and not yet
// on the other: its values are drawn as live, and it says "held by the
// call".
Picture DrawUnder(const CursorList& list, const Overlay& overlay);

}  // namespace ds::draw

#endif  // DS_DRAW_CURSOR_LIST_DOT_H_
