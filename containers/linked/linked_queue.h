#ifndef DS_CONTAINERS_LINKED_LINKED_QUEUE_H_
#define DS_CONTAINERS_LINKED_LINKED_QUEUE_H_

namespace ds {

// One queued value. Nodes are allocated one at a time with new and freed with
// delete by the queue that holds them.
struct QueueNode {
  int Value;
  QueueNode* Next;  // the node queued after this one; null at the last
};

// A first-in, first-out queue of int values in singly linked nodes: values
// are appended behind Tail and removed at Head. No capacity limit.
//
// Invariants: the queue is empty exactly when Head is null. While it is not
// empty, following Next from Head visits the nodes in the order of arrival
// and ends at Tail, whose Next is null. While it is empty Tail is never
// followed: it is null after Init, construction and Clear, but after Dequeue
// has removed the last node it still holds that freed node's address.
//
//   LinkedQueueRec queue{};
//   Init(&queue);
//   Enqueue(&queue, 1);
//   Enqueue(&queue, 2);
//   Dequeue(&queue);  // 1
//   Clear(&queue);
//
// Report prints the state, each line ended by std::endl, links written as
// const void*. Each node line starts with the node's own address, so the
// first equals Head, the last equals Tail, and each line's Next is the
// address on the line below:
//
//   Queue report
//   --------------------------
//   Head: <Head>
//   Tail: <Tail>
//   <node>\t<Value>\t<Next>      one line per node, from Head
//   --------------------------
//   (an empty line)
//
// Both forms below behave alike and print the same report.

// The procedural form: a plain record handed to free functions. Init must
// run on a fresh record first; its owner calls Clear before discarding a
// record that holds nodes.
struct LinkedQueueRec {
  QueueNode* Head;  // the oldest node, removed next; null when empty
  QueueNode* Tail;  // the newest node, behind which the next value goes
};

// Empties a fresh record: Head and Tail null. It frees nothing, so on a
// record that still holds nodes it would lose them.
void Init(LinkedQueueRec* queue);

// Frees every node, from Head; Head and Tail null. The record is ready for
// reuse.
void Clear(LinkedQueueRec* queue);

// Whether Head is null; Tail is not looked at.
bool IsEmpty(const LinkedQueueRec* queue);

// Appends a node holding `value`. On an empty queue the node becomes Head,
// so a Tail left over from the last Dequeue is never followed. The node is
// allocated before any link changes, so when the allocation fails
// std::bad_alloc reaches the caller and the queue is as it was.
void Enqueue(LinkedQueueRec* queue, int value);

// Removes the node at Head and gives its value. Only Head changes: Tail keeps
// its address, also when the last node leaves. Callers dequeue only from a
// queue that is not empty; an empty one gives 0 and is left as it was.
int Dequeue(LinkedQueueRec* queue);

// The value at Head, nothing removed. On an empty queue it gives 0.
int Front(const LinkedQueueRec* queue);

// Prints the report shown above. It changes nothing.
void Report(const LinkedQueueRec* queue);

// The class form: the constructor takes the place of Init and the destructor
// calls Clear. The operations keep the contracts of the record form's.
class LinkedQueue {
 public:
  LinkedQueue();
  ~LinkedQueue();

  // A copy would hand the same nodes to two owners.
  LinkedQueue(const LinkedQueue&) = delete;
  LinkedQueue& operator=(const LinkedQueue&) = delete;

  void Clear();
  bool IsEmpty() const;
  void Enqueue(int value);
  int Dequeue();
  int Front() const;
  void Report() const;

  QueueNode* Head;  // the oldest node, removed next; null when empty
  QueueNode* Tail;  // the newest node, behind which the next value goes
};

}  // namespace ds

#endif  // DS_CONTAINERS_LINKED_LINKED_QUEUE_H_
