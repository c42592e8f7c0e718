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
// node, the arrows leaving the stack by the side where none crosses another
// (right for an ascending walk, left for a descending one). An entry that
// designates no node of the tree is drawn dangling; a walk cut short by a
// tree too high for the stack is labelled so.
Picture Draw(const TreeIterator& iterator);

// At a step of a stepped call (draw/overlay.h): the structure as the step
// finds it, Root's word above the root, and the nodes the call's pointers
// hold though no link reaches them in a row below the tree; a link or
// pointer to a node the call has freed ends on a "freed" ghost and is never
// followed. The overlay's own words and arrows are left to WithOverlay,
// which fits them clear of the tree (draw/word_room.h), so that a run of
// step pictures shares this drawing between steps where the structure did
// not change. In a run, nodes of one key carry their names in it
// (draw/sequence.h RenameAlike).
Picture DrawUnder(const SearchTree& tree, const Overlay& overlay);

}  // namespace ds::draw

#endif  // DS_DRAW_TREE_DOT_H_
