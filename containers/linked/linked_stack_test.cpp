#include "containers/linked/linked_stack.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>

#include "testing/record_form.h"

namespace ds {
namespace {

// The record form behind the member calls of the class form, so that one
// set of cases drives both; its field stays reachable as stack.Top.
using RecordStack = testing::RecordForm<LinkedStackRec>;

struct StackNames {
  template <typename Stack>
  static std::string GetName(int) {
    return std::is_same_v<Stack, RecordStack> ? "Record" : "Class";
  }
};

template <typename Stack>
class LinkedStackTest : public ::testing::Test {};
using StackForms = ::testing::Types<RecordStack, LinkedStack>;
TYPED_TEST_SUITE(LinkedStackTest, StackForms, StackNames);

TYPED_TEST(LinkedStackTest, ValuesLeaveNewestFirstAndPeekRemovesNothing) {
  TypeParam stack;
  for (const char value : {'a', 'b', 'c'}) {
    stack.Push(value);
  }
  for (const char expected : {'c', 'b', 'a'}) {
    const StackNode* top = stack.Top;
    EXPECT_EQ(stack.Peek(), expected);
    EXPECT_EQ(stack.Top, top);
    EXPECT_EQ(stack.Pop(), expected);
  }
  EXPECT_TRUE(stack.IsEmpty());
  EXPECT_EQ(stack.Top, nullptr);
}

TYPED_TEST(LinkedStackTest, EveryCharIsGivenBackUnchanged) {
  TypeParam stack;
  const std::string values("\0x\x7f\xff", 4);
  for (const char value : values) {
    stack.Push(value);
  }
  for (auto value = values.rbegin(); value != values.rend(); ++value) {
    EXPECT_EQ(stack.Pop(), *value);
  }
}

// Callers never take from an empty stack; doing so gives the zero character
// and changes nothing.
TYPED_TEST(LinkedStackTest, PopAndPeekOnAnEmptyStackGiveTheZeroCharacter) {
  TypeParam stack;
  stack.Push('a');
  stack.Pop();
  EXPECT_EQ(stack.Peek(), '\0');
  EXPECT_EQ(stack.Pop(), '\0');
  EXPECT_EQ(stack.Top, nullptr);
}

TYPED_TEST(LinkedStackTest, ClearEmptiesTheStackForReuse) {
  TypeParam stack;
  stack.Clear();
  EXPECT_TRUE(stack.IsEmpty());
  for (const char value : {'x', 'y', 'z'}) {
    stack.Push(value);
  }
  stack.Clear();
  EXPECT_TRUE(stack.IsEmpty());
  EXPECT_EQ(stack.Top, nullptr);
  stack.Push('q');
  EXPECT_EQ(stack.Peek(), 'q');
}

}  // namespace
}  // namespace ds
