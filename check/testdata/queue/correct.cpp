// A learner's circular queue, the record form, written otherwise than the
// textbook's: the ring's next slot by the remainder, Dequeue through Front,
// and the report written out in full.

#include <iostream>

#include "containers/array/circular_queue.h"

namespace ds {

static int Next(int slot) { return (slot + 1) % kStaticQueueCapacity; }

void Init(StaticQueue* queue) {
  queue->Head = 0;
  queue->Tail = 0;
}

void Clear(StaticQueue* queue) { Init(queue); }

bool IsEmpty(const StaticQueue* queue) { return queue->Tail == queue->Head; }

bool IsFull(const StaticQueue* queue) { return Next(queue->Tail) == queue->Head; }

void Enqueue(StaticQueue* queue, int value) {
  if (!IsFull(queue)) {
    queue->Data[queue->Tail] = value;
    queue->Tail = Next(queue->Tail);
  }
}

int Front(const StaticQueue* queue) { return IsEmpty(queue) ? 0 : queue->Data[queue->Head]; }

int Dequeue(StaticQueue* queue) {
  const int value = Front(queue);
  if (!IsEmpty(queue)) {
    queue->Head = Next(queue->Head);
  }
  return value;
}

void Report(const StaticQueue* queue) {
  std::cout << "Queue report" << std::endl;
  std::cout << "--------------------------" << std::endl;
  std::cout << "Head: " << queue->Head << std::endl;
  std::cout << "Tail: " << queue->Tail << std::endl;
  for (int slot = 0; slot < kStaticQueueCapacity; ++slot) {
    std::cout << slot << "   " << queue->Data[slot] << std::endl;
  }
  std::cout << "--------------------------" << std::endl;
  std::cout << std::endl;
}

}  // namespace ds
