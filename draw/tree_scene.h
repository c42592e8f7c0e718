#ifndef DS_DRAW_TREE_SCENE_H_
#define DS_DRAW_TREE_SCENE_H_

#include "draw/overlay.h"
#include "draw/scene.h"
#include "tree/search_tree.h"
#include "tree/tree_iterator.h"

// The search tree read once into a scene (draw/scene.h), for its DOT
// picture and its terminal drawing to be rendered from alike.

namespace ds::draw {

// The nodes breadth first from Root, then, at a step of a call (`overlay`
// not null), the nodes its pointers hold apart from the tree and what hangs
// from them; each node's Left and Right links, a child the call has freed
// kFreed and never read; the pointer Root. With `walk`, its stack too
// (Scene::Stack), each entry looked up among the nodes read, never
// followed. A node's key is its Value where a drawing writes it: for the
// nodes drawn, their children and those the stack holds; the others' are
// left empty, so that a large tree drawn at every step costs a walk of its
// links alone.
Scene SceneOf(const SearchTree& tree, const Overlay* overlay = nullptr,
              const TreeIterator* walk = nullptr);

}  // namespace ds::draw

#endif  // DS_DRAW_TREE_SCENE_H_
