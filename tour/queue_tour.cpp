/*
 * Takes two circular queues of five slots through the same enqueues and dequeues, first a record
 * used through free functions, then a class used through its members. Both fill up, give two
 * values back and wrap around.
 */
#include "containers/array/circular_queue.h"
#include "draw/queue_dot.h"
#include "tour/narration.h"
#include "tour/scenarios.h"

namespace ds::tour {

void QueueTour() {
  Comment("A circular queue keeps its values in an array used as a ring: Head is the");
  Comment("slot of the oldest value, Tail the slot that the next Enqueue writes. One slot");
  Comment("always stays free, so five slots hold four values.");
  DS_DECLARE(StaticQueue staticQueue{});
  const Watch watchStaticQueue("staticQueue", staticQueue, draw::Draw);
  DS_STEP(Init(&staticQueue));
  DS_STEP(Enqueue(&staticQueue, 10));
  DS_STEP(Enqueue(&staticQueue, 20));
  DS_STEP(Enqueue(&staticQueue, 30));
  DS_STEP(Enqueue(&staticQueue, 40));
  // The values fill slots 0 to 3 and Tail is 4; the slot after it is 0, where Head is, so the
  // queue is full.
  DS_SHOW(IsFull(&staticQueue));
  DS_STEP(Report(&staticQueue));

  Comment("Dequeue gives the oldest value and moves Head on; the slot keeps the value.");
  DS_SHOW(Dequeue(&staticQueue));
  DS_SHOW(Dequeue(&staticQueue));
  Pause();

  Comment("Tail wraps around: 50 lands in slot 4, 60 in slot 0. Slot 1 still shows the");
  Comment("dequeued 20.");
  // Stepped inside because this call moves Tail from 4 back to 0.
  DS_STEP_INSIDE(Enqueue(&staticQueue, 50));
  DS_STEP(Enqueue(&staticQueue, 60));
  DS_SHOW(IsFull(&staticQueue));
  DS_STEP(Report(&staticQueue));

  Comment("The class form allocates its array, five slots when no capacity is asked");
  Comment("for; the same steps leave the same report.");
  DS_DECLARE(ArrayQueue arrayQueue);
  // The first watch is still alive, so a recording draws both queues from here on.
  const Watch watchArrayQueue("arrayQueue", arrayQueue, draw::Draw);
  DS_STEP(arrayQueue.Enqueue(10));
  DS_STEP(arrayQueue.Enqueue(20));
  DS_STEP(arrayQueue.Enqueue(30));
  DS_STEP(arrayQueue.Enqueue(40));
  DS_SHOW(arrayQueue.Dequeue());
  DS_SHOW(arrayQueue.Dequeue());
  DS_STEP(arrayQueue.Enqueue(50));
  DS_STEP(arrayQueue.Enqueue(60));
  DS_STEP(arrayQueue.Report());
}

}  // namespace ds::tour
