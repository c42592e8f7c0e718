#ifndef DS_DRAW_TREE_DOT_H_
#define DS_DRAW_TREE_DOT_H_

#include "draw/picture.h"
#include "tree/search_tree.h"
#include "tree/tree_iterator.h"

namespace ds::draw {

// Every node reached from Root with its key, the left child below to the
// left and the right child to the right; a missing child is a small null
// mark on its side, so the side of a lone child shows.
Picture Draw(const SearchTree& tree);

// The iterator's tree, its current node (the top of the stack) shaded, and
// the node stack beside it from top to bottom, each entry pointing at its
// node. An entry that designates no node of the tree is drawn dangling; a walk
// cut short by a tree too high for the stack is labelled so.
Picture Draw(const TreeIterator& iterator);

}  // namespace ds::draw

#endif  // DS_DRAW_TREE_DOT_H_
