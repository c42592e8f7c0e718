#include "containers/array/circular_queue.h"

#include <iostream>

#include "common/array_length.h"
#include "containers/report.h"

namespace ds {
namespace {

// The report of both forms: `size` slot lines, whether a slot holds an
// element or not.
void QueueReport(const int* data, int size, int head, int tail) {
  report::Title("Queue report");
  report::Rule();
  report::Header("Head: ", head);
  report::Header("Tail: ", tail);
  for (int i = 0; i < size; ++i) {
    std::cout << i << "   " << data[i] << std::endl;
  }
  report::Rule();
  report::EmptyLine();
}
// The slot after `slot` in a ring of `slots` slots, 0 after the last: (slot + 1) % slots without
// the division. The wrap is marked rare: a predicted branch, not a cmov chaining index to index.
int SlotAfter(int slot, int slots) {
  // NOLINTNEXTLINE(readability-implicit-bool-conversion): the builtin takes the test as a long
  return __builtin_expect_with_probability(slot + 1 < slots, 1, 0.999) != 0 ? slot + 1 : 0;
}
}  // namespace

// The record.

void Init(StaticQueue* queue) { Clear(queue); }

void Clear(StaticQueue* queue) {
  queue->Head = 0;
  queue->Tail = 0;
}

// Tail moves on before the value is written: once an int is written into
// Data, the compiler must assume it may have been Tail and read Tail again.
void Enqueue(StaticQueue* queue, int value) {
  if (IsFull(queue)) {
    return;
  }
  const int slot = queue->Tail;
  queue->Tail = SlotAfter(slot, kStaticQueueCapacity);
  queue->Data[slot] = value;
}

int Dequeue(StaticQueue* queue) {
  if (IsEmpty(queue)) {
    return 0;
  }
  const int value = queue->Data[queue->Head];
  queue->Head = SlotAfter(queue->Head, kStaticQueueCapacity);
  return value;
}

int Front(const StaticQueue* queue) {
  if (IsEmpty(queue)) {
    return 0;
  }
  return queue->Data[queue->Head];
}

bool IsEmpty(const StaticQueue* queue) { return queue->Head == queue->Tail; }

bool IsFull(const StaticQueue* queue) {
  return SlotAfter(queue->Tail, kStaticQueueCapacity) == queue->Head;
}

void Report(const StaticQueue* queue) {
  QueueReport(queue->Data, kStaticQueueCapacity, queue->Head, queue->Tail);
}

// The class.

ArrayQueue::ArrayQueue() : ArrayQueue(0) {}  // no capacity asked for: DefaultSize

ArrayQueue::ArrayQueue(int capacity) {
  DefaultSize = 5;
  Size = capacity > 0 ? capacity : DefaultSize;
  Data = new int[ArrayLength<int>(Size)]();  // () sets every slot to 0
  Head = 0;
  Tail = 0;
}

ArrayQueue::~ArrayQueue() { delete[] Data; }

void ArrayQueue::Clear() {
  Head = 0;
  Tail = 0;
}

// As the record's: Tail moves on before the value is written.
void ArrayQueue::Enqueue(int value) {
  if (IsFull()) {
    return;
  }
  const int slot = Tail;
  Tail = SlotAfter(slot, Size);
  Data[slot] = value;
}

int ArrayQueue::Dequeue() {
  if (IsEmpty()) {
    return 0;
  }
  const int value = Data[Head];
  Head = SlotAfter(Head, Size);
  return value;
}

int ArrayQueue::Front() const {
  if (IsEmpty()) {
    return 0;
  }
  return Data[Head];
}

bool ArrayQueue::IsEmpty() const { return Head == Tail; }

bool ArrayQueue::IsFull() const { return SlotAfter(Tail, Size) == Head; }

void ArrayQueue::Report() const { QueueReport(Data, Size, Head, Tail); }

}  // namespace ds
