/*
 * Implements both forms of the queue with the same steps; they share only the printing, which
 * takes the two pointers so that either form can call it. Values are linked in at Tail and
 * unlinked at Head, so neither operation walks the nodes. Whether the queue is empty is judged by
 * Head alone, which is what lets Dequeue leave Tail untouched.
 */
#include "containers/linked/linked_queue.h"

#include <iostream>

#include "containers/report.h"

namespace ds {
namespace {

// The report of both forms, from their fields.
void ReportQueue(const QueueNode* head, const QueueNode* tail) {
  report::Title("Queue report");
  report::Rule();
  report::Header("Head: ", static_cast<const void*>(head));
  report::Header("Tail: ", static_cast<const void*>(tail));
  // The walk ends at a null Next rather than at tail, which is printed but not followed: with head
  // null it may be a freed node's address.
  for (const QueueNode* node = head; node != nullptr; node = node->Next) {
    std::cout << static_cast<const void*>(node) << '\t' << node->Value << '\t'
              << static_cast<const void*>(node->Next) << std::endl;
  }
  report::Rule();
  report::EmptyLine();
}

}  // namespace

// The record form.

void Init(LinkedQueueRec* queue) {
  queue->Head = nullptr;
  queue->Tail = nullptr;
}

void Clear(LinkedQueueRec* queue) {
  while (queue->Head != nullptr) {
    QueueNode* taken = queue->Head;
    // Next is read before the delete, since a freed node can't be read.
    queue->Head = taken->Next;
    delete taken;
  }
  // The loop has left Head null; Tail may still hold a freed node's address.
  queue->Tail = nullptr;
}

bool IsEmpty(const LinkedQueueRec* queue) { return queue->Head == nullptr; }

void Enqueue(LinkedQueueRec* queue, int value) {
  // Next starts null because this node becomes the last one.
  QueueNode* node = new QueueNode{value, nullptr};
  if (IsEmpty(queue)) {
    queue->Head = node;
  } else {
    queue->Tail->Next = node;
  }
  queue->Tail = node;
}

int Dequeue(LinkedQueueRec* queue) {
  if (IsEmpty(queue)) {
    return 0;
  }
  QueueNode* taken = queue->Head;
  // The value is copied out before its node is freed.
  const int value = taken->Value;
  queue->Head = taken->Next;
  delete taken;
  return value;
}

int Front(const LinkedQueueRec* queue) { return IsEmpty(queue) ? 0 : queue->Head->Value; }

void Report(const LinkedQueueRec* queue) { ReportQueue(queue->Head, queue->Tail); }

// The class form.

LinkedQueue::LinkedQueue() : Head(nullptr), Tail(nullptr) {}

LinkedQueue::~LinkedQueue() { Clear(); }

void LinkedQueue::Clear() {
  while (Head != nullptr) {
    QueueNode* taken = Head;
    Head = taken->Next;
    delete taken;
  }
  // The loop has left Head null; Tail may still hold a freed node's address.
  Tail = nullptr;
}

bool LinkedQueue::IsEmpty() const { return Head == nullptr; }

void LinkedQueue::Enqueue(int value) {
  QueueNode* node = new QueueNode{value, nullptr};
  if (IsEmpty()) {
    Head = node;
  } else {
    // With 1 queued, enqueuing 2 sets node 1's Next here, then Tail moves to node 2.
    Tail->Next = node;
  }
  Tail = node;
}

int LinkedQueue::Dequeue() {
  if (IsEmpty()) {
    return 0;
  }
  QueueNode* taken = Head;
  const int value = taken->Value;
  Head = taken->Next;
  delete taken;
  return value;
}

int LinkedQueue::Front() const { return IsEmpty() ? 0 : Head->Value; }

void LinkedQueue::Report() const { ReportQueue(Head, Tail); }

}  // namespace ds
