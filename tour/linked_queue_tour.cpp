#include <string>

#include "containers/linked/linked_queue.h"
#include "tour/narration.h"
#include "tour/scenarios.h"

namespace ds::tour {
namespace {

void NarratedEnqueue(LinkedQueueRec* queue, int value) {
  Call("Enqueue(&queue, " + std::to_string(value) + ");");
  Enqueue(queue, value);
}

}  // namespace

// A queue report ends with an empty line of its own, so no Pause follows one.
void LinkedQueueTour() {
  Comment("A queue of singly linked heap nodes: values join behind Tail and leave at Head.");
  Call("LinkedQueueRec queue{};");
  LinkedQueueRec queue{};
  Call("Init(&queue);");
  Init(&queue);
  Pause();
  Comment("The first node is both Head and Tail. A node line shows the node's own");
  Comment("address, its Value and its Next.");
  NarratedEnqueue(&queue, 1);
  Call("Report(&queue);");
  Report(&queue);
  Comment("Each new node is linked behind Tail; each line's Next is the address below it.");
  NarratedEnqueue(&queue, 2);
  NarratedEnqueue(&queue, 3);
  Call("Report(&queue);");
  Report(&queue);
  Comment("Values leave in the order they came.");
  Call("Front(&queue);");
  Returned(Front(&queue));
  for (int left = 3; left > 0; --left) {
    Call("Dequeue(&queue);");
    Returned(Dequeue(&queue));
  }
  Call("IsEmpty(&queue);");
  Returned(IsEmpty(&queue));
  Pause();
  Comment("Head is null, but Tail still holds the address of the node just freed.");
  Comment("Nothing follows it while the queue is empty.");
  Call("Report(&queue);");
  Report(&queue);
  Comment("Enqueue finds the queue empty and sets Head, never touching the old Tail.");
  Comment("The new node may get the freed node's address again: that is the allocator's choice.");
  NarratedEnqueue(&queue, 4);
  Call("Report(&queue);");
  Report(&queue);
  Comment("Clear frees every node; Head and Tail are null.");
  Call("Clear(&queue);");
  Clear(&queue);
  Call("Report(&queue);");
  Report(&queue);
}

}  // namespace ds::tour
