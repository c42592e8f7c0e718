/*
 * Compares LiveHeap figures taken before and after allocating and freeing, so blocks that the test
 * runner already holds cancel out.
 */
#include "common/live_heap.h"

#include <gtest/gtest.h>

#include <memory>
#include <new>
#include <string>
#include <vector>

namespace ds {
namespace {

TEST(LiveHeapTest, CountsBlocksAndBytesUntilTheyAreFreed) {
  const HeapFigure before = LiveHeap();
  auto* one = new int(7);
  auto* many = new double[10];
  EXPECT_EQ(LiveHeap(),
            (HeapFigure{before.Blocks + 2, before.Bytes + static_cast<long long>(sizeof(int)) +
                                               static_cast<long long>(10 * sizeof(double))}));
  delete[] many;
  delete one;
  EXPECT_EQ(LiveHeap(), before);
}

TEST(LiveHeapTest, SeesTheStandardContainersAndTheNothrowForms) {
  const HeapFigure before = LiveHeap();
  {
    std::vector<std::string> words(3, std::string(40, 'x'));
    auto* maybe = new (std::nothrow) int[4];
    // At least five: the vector's array, three strings of 40 characters, too long to sit inside
    // the string object, and the nothrow array.
    EXPECT_GE(LiveHeap().Blocks, before.Blocks + 5);
    delete[] maybe;
  }
  EXPECT_EQ(LiveHeap(), before);
}

TEST(LiveHeapTest, AnImpossibleRequestThrowsAndCountsNothing) {
  const HeapFigure before = LiveHeap();
  // Read through a volatile, so that the compiler does not refuse a size it
  // can see is impossible.
  const volatile std::size_t impossible = static_cast<std::size_t>(-8);
  // The size is 7 below the largest std::size_t, so adding a 16-byte header would wrap round to 8;
  // Allocate refuses it before malloc.
  EXPECT_THROW(static_cast<void>(::operator new(impossible)), std::bad_alloc);
  EXPECT_EQ(::operator new(impossible, std::nothrow), nullptr);
  EXPECT_EQ(LiveHeap(), before);
}

}  // namespace
}  // namespace ds
