#ifndef DS_DRAW_TEXT_STRUCTURES_H_
#define DS_DRAW_TEXT_STRUCTURES_H_

#include <cstdint>
#include <string>
#include <vector>

#include "containers/array/array_stack.h"
#include "containers/array/circular_queue.h"
#include "containers/array/cursor_list.h"
#include "containers/linked/linked_list.h"
#include "containers/linked/linked_queue.h"
#include "containers/linked/linked_stack.h"
#include "containers/linked/sentinel_list.h"
#include "draw/array_dot.h"
#include "draw/limits.h"
#include "draw/overlay.h"
#include "draw/text_canvas.h"
#include "graph/graph.h"
#include "tree/search_tree.h"
#include "tree/tree_iterator.h"

// Every structure drawn in terminal cells, as lines of text: nodes as boxes
// linked by arrows with the structure's pointers under the nodes they hold,
// arrays as rows of cells with their indices under the slots they name, the
// tree top-down, the graph as its adjacency matrix. A drawing only reads the
// structure, and a pointer that is not among the nodes reached from the
// structure's own links is drawn as dangling, never followed.

namespace ds::draw {

using Drawing = std::vector<std::string>;

// The arrays' stale values (a free slot's, a slot outside the queue or above
// Top) are set apart in `ink`, with a legend line under the table. A cursor
// list no Init made (its Head and Free on one slot) is not drawn. Each is
// drawn from its slot scene (draw/slot_scene.h), as its DOT picture is
// (text_slots.cpp).
Drawing DrawText(const CursorList& list, Charset charset, Ink ink = Ink::kMarked);
// At a step of a stepped call: the same, where a slot on neither chain is
// the call's, unlinked from one and not yet on the other, not stale.
Drawing DrawText(const CursorList& list, Charset charset, Ink ink, const Overlay& overlay);
Drawing DrawText(const StaticQueue& queue, Charset charset, Ink ink = Ink::kMarked);
Drawing DrawText(const ArrayQueue& queue, Charset charset, Ink ink = Ink::kMarked);
Drawing DrawText(const StaticStack& stack, Charset charset, Ink ink = Ink::kMarked);
Drawing DrawText(const ArrayStack& stack, Charset charset, Ink ink = Ink::kMarked);
// The linked chains, rendered from their scenes (draw/chain_scene.h): the
// row of boxes along Next from Head (round the ring from Nil, from Top), a
// two-way arrow only where the node after points back along Prev, and
// under the row each Prev that does not, with where it points, and any
// node only a Prev reaches ("off the list").
// `currentFreed`: the node Current designated was freed (see linked_dot.h).
Drawing DrawText(const LinkedListRec& list, Charset charset, bool currentFreed = false);
Drawing DrawText(const LinkedList& list, Charset charset, bool currentFreed = false);
Drawing DrawText(const SentinelList& list, Charset charset, bool currentFreed = false);
Drawing DrawText(const LinkedQueueRec& queue, Charset charset);
Drawing DrawText(const LinkedQueue& queue, Charset charset);
Drawing DrawText(const LinkedStackRec& stack, Charset charset);
Drawing DrawText(const LinkedStack& stack, Charset charset);
// At a step of a stepped call: the same as the step finds it, walked along
// Next alone; the walk stops at a node the call has freed (overlay.Freed),
// the row ending on the word "freed", and under it the nodes the call's
// pointers hold apart from it (unlinked, not yet freed), each with its
// links.
Drawing DrawText(const LinkedListRec& list, Charset charset, bool currentFreed,
                 const Overlay& overlay);
Drawing DrawText(const LinkedList& list, Charset charset, bool currentFreed,
                 const Overlay& overlay);
Drawing DrawText(const SentinelList& list, Charset charset, bool currentFreed,
                 const Overlay& overlay);
Drawing DrawText(const LinkedQueueRec& queue, Charset charset, const Overlay& overlay);
Drawing DrawText(const LinkedQueue& queue, Charset charset, const Overlay& overlay);
Drawing DrawText(const LinkedStackRec& stack, Charset charset, const Overlay& overlay);
Drawing DrawText(const LinkedStack& stack, Charset charset, const Overlay& overlay);
Drawing DrawText(const Graph& graph, Charset charset);
// Arrays of one length, a row of cells each, its name before it.
Drawing DrawText(std::span<const NamedArray> arrays, Charset charset);

// The tree, and under it the iterator's stack; the empty key is written "".
// `walkIsCurrent` says whether
// the tree is unchanged since the walk started: only then are the stack's
// pointers followed to their keys.
//
// At a step, as above: the walk stops at a node the call has freed
// (overlay.Freed), drawn as the word "freed", the iterator's stack is not
// followed, and the nodes the call holds apart follow, each with its links.
Drawing DrawText(const SearchTree& tree, const TreeIterator& iterator, bool walkIsCurrent,
                 Charset charset, const Overlay& overlay = {});

}  // namespace ds::draw

#endif  // DS_DRAW_TEXT_STRUCTURES_H_
