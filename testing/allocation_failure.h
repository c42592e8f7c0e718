#ifndef DS_TESTING_ALLOCATION_FAILURE_H_
#define DS_TESTING_ALLOCATION_FAILURE_H_

#include <cstddef>
#include <functional>

// A test binary linked with ds::testing_allocation has its global operator
// new and operator new[] replaced by counting versions that can be told to
// fail. Keep such tests in a binary of their own: under valgrind it needs
// --soname-synonyms=somalloc=nouserintercepts.

namespace ds::testing {

// Blocks allocated through operator new or new[] and not yet released.
// Equal counts before and after an operation mean it leaked nothing.
long LiveAllocations();

// While it lives, the nth allocation from now throws std::bad_alloc
// (n = 1: the very next one); the allocations after it succeed again.
class FailingAllocation {
 public:
  explicit FailingAllocation(int nth);
  ~FailingAllocation();
  FailingAllocation(const FailingAllocation&) = delete;
  FailingAllocation& operator=(const FailingAllocation&) = delete;

  // Whether the chosen allocation has been reached and failed.
  bool Fired() const;
};

// While it lives, every request of at least `bytes` is served by reserving
// address space (an anonymous mapping whose pages take memory only once
// written to) instead of by malloc. A test can so let a structure ask for a
// table of many gigabytes of which it writes a page at most. Such a block
// counts as a live allocation like any other, and an armed FailingAllocation
// counts it too. Blocks still reserved when it ends are released as usual.
class ReservingLargeAllocations {
 public:
  explicit ReservingLargeAllocations(std::size_t bytes);
  ~ReservingLargeAllocations();
  ReservingLargeAllocations(const ReservingLargeAllocations&) = delete;
  ReservingLargeAllocations& operator=(const ReservingLargeAllocations&) = delete;
};

// Runs `operation` again and again, failing its first allocation, then its
// second, and so on, until a run in which no allocation failed. Each failure
// must reach the caller as std::bad_alloc (the test fails otherwise); after
// each, `afterFailure` checks that it left everything as it was. Returns the
// number of failed runs, that is, how many allocations the operation makes.
int ForEachFailingAllocation(const std::function<void()>& operation,
                             const std::function<void()>& afterFailure);

}  // namespace ds::testing

#endif  // DS_TESTING_ALLOCATION_FAILURE_H_
