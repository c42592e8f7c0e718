/*
 * Fills one linked queue, empties it and starts it again, following what Head and Tail hold at
 * each stage. The steps share the queue, so their order matters: three values go in and exactly
 * three Dequeues follow, which leave it empty for the report on the old Tail.
 */
#include "containers/linked/linked_queue.h"
#include "draw/linked_dot.h"
#include "tour/narration.h"
#include "tour/scenarios.h"

namespace ds::tour {

// A queue report ends with an empty line of its own, so no Pause follows one.
void LinkedQueueTour() {
  Comment("A queue of singly linked heap nodes: values join behind Tail and leave at Head.");
  DS_DECLARE(LinkedQueueRec queue{});
  const Watch watchQueue("queue", queue, draw::Draw);
  DS_STEP(Init(&queue));
  Pause();
  Comment("The first node is both Head and Tail. A node line shows the node's own");
  Comment("address, its Value and its Next.");
  DS_STEP(Enqueue(&queue, 1));
  DS_STEP(Report(&queue));
  Comment("Each new node is linked behind Tail; each line's Next is the address below it.");
  DS_STEP(Enqueue(&queue, 2));
  DS_STEP(Enqueue(&queue, 3));
  DS_STEP(Report(&queue));
  Comment("Values leave in the order they came.");
  // Front only reads: it gives 1, and the first Dequeue still returns that 1.
  DS_SHOW(Front(&queue));
  DS_SHOW(Dequeue(&queue));
  DS_SHOW(Dequeue(&queue));
  // This takes the 3, the last value, so Head becomes null here.
  DS_SHOW_INSIDE(Dequeue(&queue));
  DS_SHOW(IsEmpty(&queue));
  Pause();
  Comment("Head is null, but Tail still holds the address of the node just freed.");
  Comment("Nothing follows it while the queue is empty.");
  DS_STEP(Report(&queue));
  Comment("Enqueue finds the queue empty and sets Head, never touching the old Tail.");
  Comment("The new node may get the freed node's address again: that is the allocator's choice.");
  DS_STEP(Enqueue(&queue, 4));
  DS_STEP(Report(&queue));
  Comment("Clear frees every node; Head and Tail are null.");
  // Unlike the Dequeue that took the last value, this resets Tail too.
  DS_STEP(Clear(&queue));
  DS_STEP(Report(&queue));
}

}  // namespace ds::tour
