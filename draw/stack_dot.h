#ifndef DS_DRAW_STACK_DOT_H_
#define DS_DRAW_STACK_DOT_H_

#include "containers/array/array_stack.h"
#include "draw/overlay.h"
#include "draw/picture.h"

namespace ds::draw {

// The array's slots in a row from the bottom, characters written as C++
// writes them ('a', '\0'); the slots below Top shaded, the stale ones above
// in grey; Top as a labelled pointer at the slot the next Push writes (past
// the last slot when the stack is full). A long array is cut after a few
// slots past Top, the rest counted in one cell.
Picture Draw(const StaticStack& stack);
Picture Draw(const ArrayStack& stack);

// At a step of a stepped call (draw/overlay.h): the same picture, to which
// WithOverlay adds the overlay's words and arrows (an array has no node a
// pointer could hold, so only the step's references to its fields show).
Picture DrawUnder(const StaticStack& stack, const Overlay& overlay);
Picture DrawUnder(const ArrayStack& stack, const Overlay& overlay);

}  // namespace ds::draw

#endif  // DS_DRAW_STACK_DOT_H_
