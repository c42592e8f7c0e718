#include "containers/array/array_stack.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstddef>
#include <string>

#include "testing/record_form.h"

namespace ds {
namespace {

// The record behind the class's member calls, so that one test body runs on
// both forms.
using RecordStack = testing::RecordForm<StaticStack>;

// Every slot of the array, and Top.
std::string StateOf(const StaticStack& stack) {
  return std::string(stack.Data, kStaticStackCapacity) + std::to_string(stack.Top);
}
std::string StateOf(const ArrayStack& stack) {
  return std::string(stack.Data, static_cast<std::size_t>(stack.Size)) + std::to_string(stack.Top);
}

// Both forms, with 100 characters: the record, and the class built by default.
template <typename Stack>
class StackFormsTest : public ::testing::Test {};

using Forms = ::testing::Types<RecordStack, ArrayStack>;
TYPED_TEST_SUITE(StackFormsTest, Forms);

TYPED_TEST(StackFormsTest, StartsEmptyWithEverySlotAtZero) {
  TypeParam stack;
  EXPECT_TRUE(stack.IsEmpty());
  EXPECT_FALSE(stack.IsFull());
  EXPECT_EQ(StateOf(stack), std::string(100, '\0') + "0");
}

TYPED_TEST(StackFormsTest, GivesCharactersBackLastFirst) {
  TypeParam stack;
  for (const char c : {'a', 'b', 'c'}) {
    stack.Push(c);
  }
  EXPECT_EQ(stack.Peek(), 'c');
  EXPECT_EQ(stack.Peek(), 'c');
  for (const char c : {'c', 'b', 'a'}) {
    EXPECT_FALSE(stack.IsEmpty());
    EXPECT_EQ(stack.Pop(), c);
  }
  EXPECT_TRUE(stack.IsEmpty());
}

TYPED_TEST(StackFormsTest, TakesExactlyAHundredCharacters) {
  TypeParam stack;
  for (int i = 0; i < 100; ++i) {
    EXPECT_FALSE(stack.IsFull()) << "before push " << i + 1;
    stack.Push(static_cast<char>('0' + i % 10));
  }
  EXPECT_TRUE(stack.IsFull());
  EXPECT_EQ(stack.Pop(), '9');
  EXPECT_FALSE(stack.IsFull());
}

TYPED_TEST(StackFormsTest, ClearEmptiesAndTheNextPushWritesSlotZero) {
  TypeParam stack;
  for (const char c : {'x', 'y', 'z'}) {
    stack.Push(c);
  }
  stack.Clear();
  EXPECT_TRUE(stack.IsEmpty());
  stack.Push('q');
  EXPECT_EQ(StateOf(stack), "qyz" + std::string(97, '\0') + "1");
}

// Outside the contract: Push on a full stack, Pop and Peek on an empty one
// whose slots hold stale characters.
TYPED_TEST(StackFormsTest, RefusedCallsChangeNothing) {
  TypeParam stack;
  for (int i = 0; i < 100; ++i) {
    stack.Push('s');
  }
  const std::string full = StateOf(stack);
  stack.Push('!');
  EXPECT_EQ(StateOf(stack), full);

  stack.Clear();
  const std::string empty = StateOf(stack);
  EXPECT_EQ(stack.Peek(), '\0');
  EXPECT_EQ(stack.Pop(), '\0');
  EXPECT_EQ(StateOf(stack), empty);
  EXPECT_TRUE(stack.IsEmpty());
}

TEST(ArrayStackTest, CapacityAsAskedIfPositiveElseAHundred) {
  struct Case {
    int asked;
    int size;
  };
  for (const Case c : {Case{1, 1}, Case{3, 3}, Case{0, 100}, Case{-5, 100}, Case{INT_MIN, 100}}) {
    SCOPED_TRACE(c.asked);
    ArrayStack stack(c.asked);
    EXPECT_EQ(stack.Size, c.size);
    EXPECT_EQ(StateOf(stack), std::string(static_cast<std::size_t>(c.size), '\0') + "0");
    int held = 0;
    while (!stack.IsFull() && held <= c.size) {
      stack.Push('a');
      ++held;
    }
    EXPECT_EQ(held, c.size);
  }
}

}  // namespace
}  // namespace ds
