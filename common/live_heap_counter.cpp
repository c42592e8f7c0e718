// The global operator new and delete of a program that counts its heap.
//
// Each block carries its size in a header in front of what the caller gets,
// so that an unsized delete knows how many bytes it gives back. The header is
// as large as the strictest fundamental alignment, so the caller's part keeps
// the alignment malloc gives.

#include <cstddef>
#include <cstdlib>
#include <new>

#include "common/live_heap.h"

// The counter stands on malloc and free, keeps its figures in a global and
// writes each block's size header through a cast: what a replaced operator
// new is made of.
// NOLINTBEGIN(cppcoreguidelines-no-malloc,cppcoreguidelines-pro-type-reinterpret-cast,cppcoreguidelines-avoid-non-const-global-variables)
namespace {

constexpr std::size_t kHeader = alignof(std::max_align_t);
static_assert(kHeader >= sizeof(std::size_t));

// A single-threaded program's figures: the programs that count run one thread.
ds::HeapFigure live;

void* Allocate(std::size_t size) noexcept {
  if (size > static_cast<std::size_t>(-1) - kHeader) {
    return nullptr;
  }
  auto* block = static_cast<unsigned char*>(std::malloc(kHeader + size));
  if (block == nullptr) {
    return nullptr;
  }
  *reinterpret_cast<std::size_t*>(block) = size;
  ++live.Blocks;
  live.Bytes += static_cast<long long>(size);
  return block + kHeader;
}

void* AllocateOrThrow(std::size_t size) {
  void* block = Allocate(size);
  if (block == nullptr) {
    throw std::bad_alloc();
  }
  return block;
}

void Release(void* pointer) noexcept {
  if (pointer == nullptr) {
    return;
  }
  auto* block = static_cast<unsigned char*>(pointer) - kHeader;
  --live.Blocks;
  live.Bytes -= static_cast<long long>(*reinterpret_cast<std::size_t*>(block));
  std::free(block);
}

}  // namespace
// NOLINTEND(cppcoreguidelines-no-malloc,cppcoreguidelines-pro-type-reinterpret-cast,cppcoreguidelines-avoid-non-const-global-variables)

ds::HeapFigure ds::LiveHeap() { return live; }

void* operator new(std::size_t size) { return AllocateOrThrow(size); }
void* operator new[](std::size_t size) { return AllocateOrThrow(size); }
void* operator new(std::size_t size, const std::nothrow_t& /*tag*/) noexcept {
  return Allocate(size);
}
void* operator new[](std::size_t size, const std::nothrow_t& /*tag*/) noexcept {
  return Allocate(size);
}

void operator delete(void* pointer) noexcept { Release(pointer); }
void operator delete[](void* pointer) noexcept { Release(pointer); }
void operator delete(void* pointer, std::size_t /*size*/) noexcept { Release(pointer); }
void operator delete[](void* pointer, std::size_t /*size*/) noexcept { Release(pointer); }
void operator delete(void* pointer, const std::nothrow_t& /*tag*/) noexcept { Release(pointer); }
void operator delete[](void* pointer, const std::nothrow_t& /*tag*/) noexcept { Release(pointer); }
