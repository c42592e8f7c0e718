#ifndef DS_DRAW_LINKED_DOT_H_
#define DS_DRAW_LINKED_DOT_H_

#include "containers/linked/linked_list.h"
#include "containers/linked/linked_queue.h"
#include "containers/linked/linked_stack.h"
#include "containers/linked/sentinel_list.h"
#include "draw/overlay.h"
#include "draw/picture.h"

// The linked containers: one box per node reached from the structure's own
// links, with its fields; an arrow for every link (Prev in grey, Next in
// black), a null link ending on the word null; the structure's pointers
// (Head, Tail, Top, Current) as labelled arrows. A pointer to no node reached
// from the links is drawn dangling and never read through.

namespace ds::draw {

// Nodes from Head, each box Prev | Value | Next; Head and Current.
Picture Draw(const LinkedListRec& list);
Picture Draw(const LinkedList& list);

// The ring from Nil, which is drawn apart (grey, no Value, its two links
// only); Current.
Picture Draw(const SentinelList& list);

// The same, told that the node Current designated has been freed
// (`currentFreed`): Current dangles then, even when a new node has since been
// given the freed node's address.
Picture Draw(const LinkedListRec& list, bool currentFreed);
Picture Draw(const LinkedList& list, bool currentFreed);
Picture Draw(const SentinelList& list, bool currentFreed);

// Nodes from Head, each box Value | Next; Head and Tail.
Picture Draw(const LinkedQueueRec& queue);
Picture Draw(const LinkedQueue& queue);

// Nodes from Top, each box Value | Next, the values as character literals.
Picture Draw(const LinkedStackRec& stack);
Picture Draw(const LinkedStack& stack);

// At a step of a stepped call (draw/overlay.h): the structure as the step
// finds it, with the nodes the call's pointers hold though no link reaches
// them; a link or pointer to a node the call has freed ends on a "freed"
// ghost and is never followed. The overlay's own words and arrows are left
// to WithOverlay, so that a run of step pictures shares this drawing
// between steps where the structure did not change.
// For the lists, `currentFreed` is as above.
Picture DrawUnder(const LinkedListRec& list, const Overlay& overlay, bool currentFreed = false);
Picture DrawUnder(const LinkedList& list, const Overlay& overlay, bool currentFreed = false);
Picture DrawUnder(const SentinelList& list, const Overlay& overlay, bool currentFreed = false);
Picture DrawUnder(const LinkedQueueRec& queue, const Overlay& overlay);
Picture DrawUnder(const LinkedQueue& queue, const Overlay& overlay);
Picture DrawUnder(const LinkedStackRec& stack, const Overlay& overlay);
Picture DrawUnder(const LinkedStack& stack, const Overlay& overlay);

}  // namespace ds::draw

#endif  // DS_DRAW_LINKED_DOT_H_
