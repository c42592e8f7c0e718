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

}  // namespace

// The record.

void Init(StaticQueue* queue) { Clear(queue); }

void Clear(StaticQueue* queue) {
  queue->Head = 0;
  queue->Tail = 0;
}

void Enqueue(StaticQueue* queue, int value) {
  if (IsFull(queue)) {
    return;
  }
  queue->Data[queue->Tail] = value;
  queue->Tail = (queue->Tail + 1) % kStaticQueueCapacity;
}

int Dequeue(StaticQueue* queue) {
  if (IsEmpty(queue)) {
    return 0;
  }
  const int value = queue->Data[queue->Head];
  queue->Head = (queue->Head + 1) % kStaticQueueCapacity;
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
  return (queue->Tail + 1) % kStaticQueueCapacity == queue->Head;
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

void ArrayQueue::Enqueue(int value) {
  if (IsFull()) {
    return;
  }
  Data[Tail] = value;
  Tail = (Tail + 1) % Size;
}

int ArrayQueue::Dequeue() {
  if (IsEmpty()) {
    return 0;
  }
  const int value = Data[Head];
  Head = (Head + 1) % Size;
  return value;
}

int ArrayQueue::Front() const {
  if (IsEmpty()) {
    return 0;
  }
  return Data[Head];
}

bool ArrayQueue::IsEmpty() const { return Head == Tail; }

bool ArrayQueue::IsFull() const { return (Tail + 1) % Size == Head; }

void ArrayQueue::Report() const { QueueReport(Data, Size, Head, Tail); }

}  // namespace ds
