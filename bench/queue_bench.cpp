// The queues beside std::queue: the circular queues and the linked queue in
// a steady state, one Enqueue and one Dequeue at a time while the queue holds
// n values, and the circular queues in bursts, n Enqueues and then n
// Dequeues. The linked queue, a node per value, is set beside a queue of list
// nodes as well.

#include <list>
#include <queue>

#include "bench/bench_support.h"
#include "containers/array/circular_queue.h"
#include "containers/linked/linked_queue.h"

namespace ds::bench {
namespace {

// Each form behind the same calls, constructed for n values. A ring holds
// one value fewer than its slots, and the steady state takes one more than
// n: StaticQueue's 5 slots hold n = 3 values, an ArrayQueue has n + 2 slots.
class StaticQueueForm {
 public:
  explicit StaticQueueForm(int /*n*/) { Init(&queue_); }
  void Enqueue(int value) { ds::Enqueue(&queue_, value); }
  int Dequeue() { return ds::Dequeue(&queue_); }

 private:
  StaticQueue queue_{};
};

class ArrayQueueForm {
 public:
  explicit ArrayQueueForm(int n) : queue_(n + 2) {}
  void Enqueue(int value) { queue_.Enqueue(value); }
  int Dequeue() { return queue_.Dequeue(); }

 private:
  ArrayQueue queue_;
};

class LinkedQueueRecForm {
 public:
  explicit LinkedQueueRecForm(int /*n*/) { Init(&queue_); }
  ~LinkedQueueRecForm() { Clear(&queue_); }
  LinkedQueueRecForm(const LinkedQueueRecForm&) = delete;
  LinkedQueueRecForm& operator=(const LinkedQueueRecForm&) = delete;

  void Enqueue(int value) { ds::Enqueue(&queue_, value); }
  int Dequeue() { return ds::Dequeue(&queue_); }

 private:
  LinkedQueueRec queue_;
};

class LinkedQueueForm {
 public:
  explicit LinkedQueueForm(int /*n*/) {}
  void Enqueue(int value) { queue_.Enqueue(value); }
  int Dequeue() { return queue_.Dequeue(); }

 private:
  LinkedQueue queue_;
};

template <class Container>
class StdQueue {
 public:
  explicit StdQueue(int /*n*/) {}
  void Enqueue(int value) { queue_.push(value); }
  int Dequeue() {
    const int value = queue_.front();
    queue_.pop();
    return value;
  }

 private:
  std::queue<int, Container> queue_;
};

// n values in, then one Enqueue and one Dequeue per operation.
//
// The benchmarks are noexcept, as a caller's loop that cannot fail would be:
// no exception leaves them, so no path unwinds through them to destroy the
// queue. On such a path the queue's address would be handed to its
// destructor, and once its address has gone out, the compiler must assume
// that a value stored through Data may land on Head, Tail or Size, and read
// them again after every store.
template <class Queue>
void QueueSteady(benchmark::State& state) noexcept {
  const int n = static_cast<int>(state.range(0));
  TidyHeap();
  const long long before = Heap().Bytes;
  Queue queue(n);
  int value = 0;
  for (; value < n; ++value) {
    queue.Enqueue(value);
  }
  ReportBytes(state, Heap().Bytes - before + static_cast<long long>(sizeof queue), n);
  const HeapFigures start = LoopStart();
  for (auto _ : state) {
    queue.Enqueue(value);
    benchmark::DoNotOptimize(queue.Dequeue());
    ++value;
  }
  CountOperations(state, 1, start);
}

// n Enqueues, then n Dequeues: one Enqueue and one Dequeue per operation.
// The queue is made for n values, so that it fills, and the indices go round
// the ring at every burst.
template <class Queue>
void QueueBurst(benchmark::State& state) noexcept {
  const int n = static_cast<int>(state.range(0));
  TidyHeap();
  Queue queue(n);
  const HeapFigures start = LoopStart();
  for (auto _ : state) {
    for (int value = 0; value < n; ++value) {
      queue.Enqueue(value);
    }
    int sum = 0;
    for (int i = 0; i < n; ++i) {
      sum += queue.Dequeue();
    }
    benchmark::DoNotOptimize(sum);
  }
  CountOperations(state, n, start);
}

[[maybe_unused]] const bool registered = [] {
  Register("queue_steady", "std::queue<int>", QueueSteady<StdQueue<std::deque<int>>>,
           {3, 1000, 1000000});
  Register("queue_steady", "StaticQueue", QueueSteady<StaticQueueForm>, {3});
  Register("queue_steady", "ArrayQueue", QueueSteady<ArrayQueueForm>, {3, 1000, 1000000});

  // A StaticQueue holds 4 values.
  Register("queue_burst", "std::queue<int>", QueueBurst<StdQueue<std::deque<int>>>,
           {4, 1000, 1000000});
  Register("queue_burst", "StaticQueue", QueueBurst<StaticQueueForm>, {4});
  Register("queue_burst", "ArrayQueue", QueueBurst<ArrayQueueForm>, {4, 1000, 1000000});

  Register("queue_steady_linked", "std::queue<int,std::list<int>>",
           QueueSteady<StdQueue<std::list<int>>>, {3, 1000, 1000000});
  Register("queue_steady_linked", "LinkedQueueRec", QueueSteady<LinkedQueueRecForm>,
           {3, 1000, 1000000});
  Register("queue_steady_linked", "LinkedQueue", QueueSteady<LinkedQueueForm>, {3, 1000, 1000000});
  return true;
}();

}  // namespace
}  // namespace ds::bench
