#ifndef DS_DRAW_QUEUE_DOT_H_
#define DS_DRAW_QUEUE_DOT_H_

#include "containers/array/circular_queue.h"
#include "draw/overlay.h"
#include "draw/picture.h"

namespace ds::draw {

// The array's slots in a row with their indexes; the values from Head up to
// Tail shaded, the other slots' stale values in grey; Head and Tail as
// labelled pointers at their slots. The slot at Tail is the one the next
// Enqueue writes; on a full queue it is the slot always kept free, marked
// "kept free". When the values run past the last slot to slot 0, an arrow
// from the last slot back to slot 0 shows the wrap.
Picture Draw(const StaticQueue& queue);
Picture Draw(const ArrayQueue& queue);

// At a step of a stepped call (draw/overlay.h): the same picture, to which
// WithOverlay adds the overlay's words and arrows (an array has no node a
// pointer could hold, so only the step's references to its fields show).
Picture DrawUnder(const StaticQueue& queue, const Overlay& overlay);
Picture DrawUnder(const ArrayQueue& queue, const Overlay& overlay);

}  // namespace ds::draw

#endif  // DS_DRAW_QUEUE_DOT_H_
