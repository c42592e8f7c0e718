#ifndef DS_CONTAINERS_ARRAY_CIRCULAR_QUEUE_H_
#define DS_CONTAINERS_ARRAY_CIRCULAR_QUEUE_H_

namespace ds {

// First-in, first-out queues of int values in an array used as a ring, in two
// forms: the record StaticQueue with a fixed array of kStaticQueueCapacity
// slots, and the class ArrayQueue, which allocates its array.
//
// Head is the slot of the oldest element, Tail the slot that the next Enqueue
// writes; both step on from the last slot to slot 0. The elements are the
// slots from Head up to, but not including, Tail. The queue is empty when Head
// equals Tail and full when the slot after Tail is Head: one slot always stays
// free, so a queue of n slots holds at most n - 1 values. Emptying a queue
// resets the indices only; every slot keeps what it last held, and Report
// prints every slot, stale ones included.
//
// The report: "Queue report", a rule, "Head: " and "Tail: " with their
// values, one line per slot (its index, three spaces, its value), a rule and
// an empty line.
//
// Callers test IsFull before Enqueue and IsEmpty before Dequeue and Front.
// Should they not, a refused Enqueue changes nothing, and Dequeue and Front
// on an empty queue give 0 and change nothing.

inline constexpr int kStaticQueueCapacity = 5;

// Declared value-initialised, so that slots never written print as 0, and
// Init-ed before any other operation:
//
//   ds::StaticQueue queue{};
//   ds::Init(&queue);
//   ds::Enqueue(&queue, 10);
struct StaticQueue {
  int Data[kStaticQueueCapacity];
  int Head;
  int Tail;
};

// Init and Clear set Head and Tail to 0; the slots are not cleared.
void Init(StaticQueue* queue);
void Clear(StaticQueue* queue);

// Writes `value` at Tail and moves Tail on.
void Enqueue(StaticQueue* queue, int value);

// Gives the value at Head and moves Head on; the slot keeps the value.
int Dequeue(StaticQueue* queue);

// Gives the value at Head; nothing changes.
int Front(const StaticQueue* queue);

bool IsEmpty(const StaticQueue* queue);
bool IsFull(const StaticQueue* queue);

void Report(const StaticQueue* queue);

// The same queue with its capacity chosen at construction. The fields are
// public so that a learner can look at them; only the operations write them.
//
//   ds::ArrayQueue queue(3);  // holds two values
//   queue.Enqueue(10);
class ArrayQueue {
 public:
  // An empty queue of DefaultSize (5) slots.
  ArrayQueue();

  // An empty queue of `capacity` slots, or of DefaultSize slots when
  // `capacity` is 0 or negative. The slots start at 0. A failed allocation
  // throws std::bad_alloc and no queue exists.
  explicit ArrayQueue(int capacity);

  // Releases Data.
  ~ArrayQueue();

  // A copy would share Data between two owners.
  ArrayQueue(const ArrayQueue&) = delete;
  ArrayQueue& operator=(const ArrayQueue&) = delete;

  // As the record's operations of the same names.
  void Clear();
  void Enqueue(int value);
  int Dequeue();
  int Front() const;
  bool IsEmpty() const;
  bool IsFull() const;
  void Report() const;

  int Size;   // the number of slots in Data; fixed after construction
  int* Data;  // owned by the queue
  int Head;
  int Tail;
  // The capacity taken when none is asked for: 5, kept in every queue as
  // part of its state (both constructors set it before anything else, and
  // nothing changes it after). ArrayStack keeps no such field: its default
  // is a constant of the class.
  int DefaultSize;
};

}  // namespace ds

#endif  // DS_CONTAINERS_ARRAY_CIRCULAR_QUEUE_H_
