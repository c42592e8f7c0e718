#ifndef DS_DRAW_LIMITS_H_
#define DS_DRAW_LIMITS_H_

#include <cstddef>

// How much of a large structure a drawing shows. The terminal's drawings and
// the DOT drawings read the same limits, so that where both cut they cut at
// the same size; where a terminal row has less room, its own limit is here
// beside the picture's.

namespace ds::draw {

// A tree is drawn by its levels nearest the root, up to this many nodes:
// where a learner starts reading, and what every walk passes through. The
// terminal draws a larger tree as one line that says so.
inline constexpr std::size_t kMostTreeNodesDrawn = 64;

// A chain of linked nodes is drawn by its first nodes from Head (Nil, Top),
// where every operation starts its walk, up to this many.
inline constexpr std::size_t kMostListNodesDrawn = 200;

// The most slots of a queue's or a stack's array that a picture shows, and
// that a terminal row shows: a slot scene (draw/slot_scene.h) reads which
// slots each drawing shows by them.
inline constexpr int kMostSlotsDrawn = 200;
inline constexpr int kMostSlotsInTerminal = 24;

// A graph of more vertices than this is too large to draw usefully, its
// matrix above all (a million cells for a thousand vertices): a picture shows
// as many; the terminal, whose matrix must fit its width, draws a graph of
// more than kMostVerticesInTerminal as one line that says so.
inline constexpr int kMostVerticesDrawn = 30;
inline constexpr int kMostVerticesInTerminal = 26;

}  // namespace ds::draw

#endif  // DS_DRAW_LIMITS_H_
