// The global operator new and delete of dsbench: each counts what it does,
// so that a benchmark can report the allocations an operation makes and the
// bytes a structure holds. No header is put in front of a block, so the
// structures lie in memory as they would in any program: the size of a block
// is asked of malloc itself.

#include <malloc.h>

#include <cstddef>
#include <cstdlib>
#include <new>

#include "bench/bench_support.h"

namespace {

// dsbench runs its benchmarks on one thread.
ds::bench::HeapFigures heap;

void* Allocate(std::size_t size) noexcept {
  void* block = std::malloc(size == 0 ? 1 : size);
  if (block != nullptr) {
    ++heap.Allocations;
    heap.Bytes += static_cast<long long>(malloc_usable_size(block));
  }
  return block;
}

void* AllocateOrThrow(std::size_t size) {
  void* block = Allocate(size);
  if (block == nullptr) {
    throw std::bad_alloc();
  }
  return block;
}

void Release(void* block) noexcept {
  if (block != nullptr) {
    heap.Bytes -= static_cast<long long>(malloc_usable_size(block));
    std::free(block);
  }
}

}  // namespace

ds::bench::HeapFigures ds::bench::Heap() { return heap; }

void* operator new(std::size_t size) { return AllocateOrThrow(size); }
void* operator new[](std::size_t size) { return AllocateOrThrow(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }

void operator delete(void* block) noexcept { Release(block); }
void operator delete[](void* block) noexcept { Release(block); }
void operator delete(void* block, std::size_t) noexcept { Release(block); }
void operator delete[](void* block, std::size_t) noexcept { Release(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { Release(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { Release(block); }
