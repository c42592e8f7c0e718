#ifndef DS_TESTING_ALLOCATION_FAILURE_H_
#define DS_TESTING_ALLOCATION_FAILURE_H_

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

// Runs `operation` again and again, failing its first allocation, then its
// second, and so on, until a run in which no allocation failed. Each failure
// must reach the caller as std::bad_alloc (the test fails otherwise); after
// each, `afterFailure` checks that it left everything as it was. Returns the
// number of failed runs, that is, how many allocations the operation makes.
int ForEachFailingAllocation(const std::function<void()>& operation,
                             const std::function<void()>& afterFailure);

}  // namespace ds::testing

#endif  // DS_TESTING_ALLOCATION_FAILURE_H_
