#ifndef DS_BENCH_BENCH_SUPPORT_H_
#define DS_BENCH_BENCH_SUPPORT_H_

// What every benchmark of dsbench shares: the data it runs on, a place for
// structures built once, the heap figures, and the counters it reports.
//
// A benchmark is named "group/subject/n": the group is the operation and its
// shape ("list_search"), the subject the structure ("LinkedListRec") or its
// standard-library counterpart, whose name starts with "std::", and n the
// number of elements. Every group holds exactly one such counterpart, run on
// the same data in the same shape, so that bench/compare can divide by it.
//
// Every benchmark reports items_per_second, one item being one operation (an
// Insert, one Enqueue with its Dequeue, one step of a walk), and the counter
// allocs_per_op; those that build a structure also report bytes_per_element.

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace ds::bench {

// The heap of the benchmark program, counted by its replaced operator new:
// the blocks handed out since it started, and the bytes held now (as malloc
// counts them: a request rounded up to malloc's granule).
struct HeapFigures {
  long long Allocations = 0;
  long long Bytes = 0;
};
HeapFigures Heap();

// The numbers 0 to n - 1 in an order that is random but the same in every
// run; `seed` picks another order of the same numbers.
const std::vector<int>& Shuffled(int n, unsigned seed);

// n distinct keys of `length` (5 or more) lower-case letters, in random order, or sorted
// ascending; `SearchOrder` gives the same keys in another random order.
const std::vector<std::string>& RandomKeys(int n, int length);
const std::vector<std::string>& SortedKeys(int n, int length);
const std::vector<std::string>& SearchOrder(int n, int length);

// Hands the free blocks back to the system before a structure is built, so
// that its nodes come out of the heap one after another, as in a fresh
// program, whatever earlier benchmarks freed: a structure built from blocks
// freed in a scattered order would be walked through cache misses, ten to a
// hundred times slower, and its counterpart compared with it would not be.
void TidyHeap();

// A structure of type T into which `values` were inserted, one per value, built
// at the first call and kept to the end of the run: the benchmarks that only
// read a structure need not build it again at every repetition.
template <class T, class Value>
T& Built(const std::vector<Value>& values) {
  static std::map<const std::vector<Value>*, std::unique_ptr<T>> built;
  std::unique_ptr<T>& structure = built[&values];
  if (!structure) {
    TidyHeap();
    structure = std::make_unique<T>();
    for (const Value& value : values) {
      structure->Insert(value);
    }
  }
  return *structure;
}

// The heap figures taken just before a benchmark's timed loop. Under
// callgrind it also sets the count of instructions to 0, so that what
// CountOperations hands callgrind are the loop's instructions alone.
HeapFigures LoopStart();

// Reports the operations done by the loop just ended (`per_iteration` each
// time round) and the allocations each made, counted from `start`, taken
// just before the loop. Under callgrind, after a LoopStart, it also has
// callgrind write out the loop's instructions, described as
// "dsbench-loop NAME OPERATIONS" (bench/compare --instructions reads them).
void CountOperations(benchmark::State& state, std::int64_t per_iteration, const HeapFigures& start);

// Reports bytes_per_element: `bytes` held for `n` elements.
void ReportBytes(benchmark::State& state, long long bytes, int n);

// Registers `function` as "group/subject/n" for each n of `sizes`.
void Register(const std::string& group, const std::string& subject,
              void (*function)(benchmark::State&), std::initializer_list<int> sizes);

}  // namespace ds::bench

#endif  // DS_BENCH_BENCH_SUPPORT_H_
