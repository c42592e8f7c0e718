#include <string>

#include "containers/array/circular_queue.h"
#include "tour/narration.h"
#include "tour/scenarios.h"

namespace ds::tour {

void QueueTour() {
  Comment("A circular queue keeps its values in an array used as a ring: Head is the");
  Comment("slot of the oldest value, Tail the slot that the next Enqueue writes. One slot");
  Comment("always stays free, so five slots hold four values.");
  Call("StaticQueue staticQueue{};");
  StaticQueue staticQueue{};
  Call("Init(&staticQueue);");
  Init(&staticQueue);
  for (const int value : {10, 20, 30, 40}) {
    Call("Enqueue(&staticQueue, " + std::to_string(value) + ");");
    Enqueue(&staticQueue, value);
  }
  Call("IsFull(&staticQueue);");
  Returned(IsFull(&staticQueue));
  Call("Report(&staticQueue);");
  Report(&staticQueue);

  Comment("Dequeue gives the oldest value and moves Head on; the slot keeps the value.");
  Call("Dequeue(&staticQueue);");
  Returned(Dequeue(&staticQueue));
  Call("Dequeue(&staticQueue);");
  Returned(Dequeue(&staticQueue));
  Pause();

  Comment("Tail wraps around: 50 lands in slot 4, 60 in slot 0. Slot 1 still shows the");
  Comment("dequeued 20.");
  Call("Enqueue(&staticQueue, 50);");
  Enqueue(&staticQueue, 50);
  Call("Enqueue(&staticQueue, 60);");
  Enqueue(&staticQueue, 60);
  Call("IsFull(&staticQueue);");
  Returned(IsFull(&staticQueue));
  Call("Report(&staticQueue);");
  Report(&staticQueue);

  Comment("The class form allocates its array, five slots when no capacity is asked");
  Comment("for; the same steps leave the same report.");
  Call("ArrayQueue arrayQueue;");
  ArrayQueue arrayQueue;
  for (const int value : {10, 20, 30, 40}) {
    Call("arrayQueue.Enqueue(" + std::to_string(value) + ");");
    arrayQueue.Enqueue(value);
  }
  Call("arrayQueue.Dequeue();");
  Returned(arrayQueue.Dequeue());
  Call("arrayQueue.Dequeue();");
  Returned(arrayQueue.Dequeue());
  Call("arrayQueue.Enqueue(50);");
  arrayQueue.Enqueue(50);
  Call("arrayQueue.Enqueue(60);");
  arrayQueue.Enqueue(60);
  Call("arrayQueue.Report();");
  arrayQueue.Report();
}

}  // namespace ds::tour
