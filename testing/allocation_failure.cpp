/*
 * Replaces the global operator new and delete so that tests can count live blocks, make the nth
 * allocation fail, and serve huge requests from reserved address space. The replaced forms all end
 * in Allocate or Release, which share a few globals. FailingAllocation and
 * ReservingLargeAllocations set those globals while they live and put them back to 0, not to an
 * earlier value, so only one of each kind may exist at a time.
 */
#include "testing/allocation_failure.h"

#include <gtest/gtest.h>
#include <sys/mman.h>

#include <array>
#include <cstdlib>
#include <new>

namespace ds::testing {
namespace {

long liveAllocations = 0;
int allocationsUntilFailure = 0;  // 0: nothing is armed
bool failureFired = false;
std::size_t reservationThreshold = 0;  // 0: every request goes to malloc

// The blocks served as reservations, which free() must not see. A test holds
// one or two at a time.
struct Reservation {
  void* block = nullptr;
  std::size_t size = 0;
};
// A fixed array, because this is used inside operator new, where a growing container would call
// operator new again.
std::array<Reservation, 8> reservations;

void* Reserve(std::size_t size) {
  for (Reservation& reservation : reservations) {
    if (reservation.block == nullptr) {
      // MAP_NORESERVE asks for address space without setting swap aside, so a huge request can
      // succeed as long as its pages are not touched.
      void* block = mmap(nullptr, size, PROT_READ | PROT_WRITE,
                         MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
      if (block == MAP_FAILED) {
        return nullptr;
      }
      reservation = {block, size};
      return block;
    }
  }
  return nullptr;
}

// Whether the block was a reservation; if so, it is unmapped.
bool Unreserve(void* block) noexcept {
  for (Reservation& reservation : reservations) {
    if (reservation.block == block) {
      munmap(reservation.block, reservation.size);
      reservation = {};
      return true;
    }
  }
  return false;
}

void* Allocate(std::size_t size) {
  // Armed with 3, two requests pass and the third throws. The count is then 0, so later requests
  // succeed again.
  if (allocationsUntilFailure > 0 && --allocationsUntilFailure == 0) {
    failureFired = true;
    throw std::bad_alloc();
  }
  const bool reserve = reservationThreshold > 0 && size >= reservationThreshold;
  // malloc(0) may return null, which would look like a failure, so one byte is asked for instead.
  void* block = reserve ? Reserve(size) : std::malloc(size == 0 ? 1 : size);
  if (block == nullptr) {
    throw std::bad_alloc();
  }
  ++liveAllocations;
  return block;
}

void Release(void* block) noexcept {
  // A null block must stop here: in Unreserve it would match an unused entry.
  if (block != nullptr) {
    --liveAllocations;
    if (!Unreserve(block)) {
      std::free(block);
    }
  }
}

}  // namespace

long LiveAllocations() { return liveAllocations; }

FailingAllocation::FailingAllocation(int nth) {
  allocationsUntilFailure = nth;
  failureFired = false;
}

FailingAllocation::~FailingAllocation() { allocationsUntilFailure = 0; }

bool FailingAllocation::Fired() const { return failureFired; }

ReservingLargeAllocations::ReservingLargeAllocations(std::size_t bytes) {
  reservationThreshold = bytes;
}

ReservingLargeAllocations::~ReservingLargeAllocations() { reservationThreshold = 0; }

int ForEachFailingAllocation(const std::function<void()>& operation,
                             const std::function<void()>& afterFailure) {
  // An operation with two allocations fails at nth 1 and 2; at 3 nothing fires, and 2 is returned.
  // The inner block disarms the failure before afterFailure runs, so that may allocate freely.
  for (int nth = 1;; ++nth) {
    bool threw = false;
    {
      const FailingAllocation failure(nth);
      try {
        operation();
      } catch (const std::bad_alloc&) {
        threw = true;
      }
      if (!failure.Fired()) {
        return nth - 1;
      }
    }
    if (!threw) {
      ADD_FAILURE() << "allocation " << nth << " failed, yet no std::bad_alloc reached the caller";
      return nth;
    }
    afterFailure();
  }
}

}  // namespace ds::testing

// The replacements. The aligned forms are left to the library: nothing here
// allocates over-aligned types.
void* operator new(std::size_t size) { return ds::testing::Allocate(size); }
void* operator new[](std::size_t size) { return ds::testing::Allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return ds::testing::Allocate(size);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  return operator new(size, std::nothrow);
}
void operator delete(void* block) noexcept { ds::testing::Release(block); }
void operator delete[](void* block) noexcept { ds::testing::Release(block); }
void operator delete(void* block, std::size_t) noexcept { ds::testing::Release(block); }
void operator delete[](void* block, std::size_t) noexcept { ds::testing::Release(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { ds::testing::Release(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { ds::testing::Release(block); }
