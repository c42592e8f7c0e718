#ifndef DS_DRAW_TREE_DOT_H_
#define DS_DRAW_TREE_DOT_H_

#include "draw/overlay.h"
#include "draw/picture.h"
#include "tree/search_tree.h"
#include "tree/tree_iterator.h"

namespace ds::draw {

// Every node reached from Root with its key, the left child below to the
// left and the right child to the right, each child's edge leaving its
// parent by the port of its side (sw, se); a missing child is a short grey
// stroke to a dot on its side, so the side of a lone child shows.
Picture Draw(const SearchTree& tree);

// The iterator's tree, its current node (the top of the stack) shaded, and
// the node stack beside it from top to bottom, each entry pointing at its
// node. An entry that designates no node of the tree is drawn dangling; a walk
// cut short by a tree too high for the stack is labelled so.
Picture Draw(const TreeIterator& iterator);

// At a step of a stepped call (draw/overlay.h): Draw draws the structure as
// the step finds it, Root's word above the root, the nodes the call's
// pointers hold though no link reaches them in a row below the tree, and
// the overlay's words and arrows, fitted clear of the tree (WordRoom); a
// link or pointer to a node the call has freed ends on a "freed" ghost and
// is never followed. In a run of pictures, nodes of one key carry their
// names in the run (draw/sequence.h RenameAlike).
// DrawUnder draws the same without the overlay's own words and arrows: what
// a run of step pictures shares between steps where the structure did not
// change (Draw is WithOverlay of it).
Picture Draw(const SearchTree& tree, const Overlay& overlay);
Picture DrawUnder(const SearchTree& tree, const Overlay& overlay);

}  // namespace ds::draw

#endif  // DS_DRAW_TREE_DOT_H_
