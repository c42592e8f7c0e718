#ifndef DS_DRAW_CHAIN_SCENE_H_
#define DS_DRAW_CHAIN_SCENE_H_

#include "containers/linked/linked_list.h"
#include "containers/linked/linked_queue.h"
#include "containers/linked/linked_stack.h"
#include "containers/linked/sentinel_list.h"
#include "draw/overlay.h"
#include "draw/scene.h"

// The linked chains read into their scenes (draw/scene.h): the nodes along
// Next from Head (round the ring from Nil, Nil first; from Top), each with
// its value and its links, Next first; the structure's pointers, the first
// of them the one the walk starts from: Head, Current; Nil, Current; Head,
// Tail; Top.
//
// Outside a call a list's nodes are walked along Prev too, so that a Prev
// that does not point back still shows where it points; the nodes only Prev
// reaches follow the chain. In the middle of a call (`overlay` not null) a
// node may be linked in before all its links are set (the sentinel list's
// Insert sets Prev last): the lists are then walked along Next alone, the
// way the call itself walks them, a Prev onto no node reached is a link not
// followed, and the nodes the call's pointers hold apart from the chain
// follow, each walked along Next. A walk stops at a node the call has freed
// without reading it.
//
// `currentFreed`: the node Current designated was freed; Current dangles
// then, even when a new node has since been given the freed node's address.

namespace ds::draw {

Scene SceneOf(const LinkedListRec& list, bool currentFreed, const Overlay* overlay = nullptr);
Scene SceneOf(const LinkedList& list, bool currentFreed, const Overlay* overlay = nullptr);
Scene SceneOf(const SentinelList& list, bool currentFreed, const Overlay* overlay = nullptr);
Scene SceneOf(const LinkedQueueRec& queue, const Overlay* overlay = nullptr);
Scene SceneOf(const LinkedQueue& queue, const Overlay* overlay = nullptr);
Scene SceneOf(const LinkedStackRec& stack, const Overlay* overlay = nullptr);
Scene SceneOf(const LinkedStack& stack, const Overlay* overlay = nullptr);

}  // namespace ds::draw

#endif  // DS_DRAW_CHAIN_SCENE_H_
