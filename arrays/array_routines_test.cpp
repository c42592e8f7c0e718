/*
 * Exercises the one-dimensional routines on small fixed arrays and the two-dimensional tables
 * mostly through their printed text. Changes made in place and copies are compared as whole
 * arrays, while printed lines are caught by StdoutOf and compared as strings. The three copy
 * routines run through one parameterised test, since they must leave the same target.
 */
#include "arrays/array_routines.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <string>

#include "testing/capture.h"
#include "testing/largest_request.h"

namespace ds {
namespace {

using testing::StdoutOf;

// The values are 2 * i + 3 for i from 0 to 4; all three print routines are held to this one text.
constexpr const char* kFiveElementLines = "0\t3\n1\t5\n2\t7\n3\t9\n4\t11\n";

TEST(ArrayRoutinesTest, FillThenAddTwo) {
  std::array<int, 5> values{};
  FillArray(values.data(), 5);
  EXPECT_EQ(values, (std::array<int, 5>{3, 5, 7, 9, 11}));
  AddTwo(values.data(), 5);
  EXPECT_EQ(values, (std::array<int, 5>{5, 7, 9, 11, 13}));
}

// Past INT_MAX the sum wraps around as in two's complement; below it nothing
// changes. Printed and copied, the extremes come out whole.
TEST(ArrayRoutinesTest, AddTwoWrapsAroundAtTheTopOfInt) {
  std::array<int, 6> values{INT_MAX, INT_MAX - 1, INT_MAX - 2, INT_MIN, -2, -1};
  AddTwo(values.data(), 6);
  // INT_MAX - 2 is the largest input that does not wrap: it becomes INT_MAX exactly.
  EXPECT_EQ(values, (std::array<int, 6>{INT_MIN + 1, INT_MIN, INT_MAX, INT_MIN + 2, 0, 1}));
  std::array<int, 6> copy{};
  CopyArrayCondensed(values.data(), copy.data(), 6);
  EXPECT_EQ(StdoutOf([&] { PrintArrayPointerWalk(copy.data(), 2); }),
            "0\t-2147483647\n1\t-2147483648\n");
}

TEST(ArrayRoutinesTest, ThreePrintRoutinesWriteTheSameElementLines) {
  std::array<int, 5> values{3, 5, 7, 9, 11};
  EXPECT_EQ(StdoutOf([&] { PrintArray(values.data(), 5); }), kFiveElementLines);
  EXPECT_EQ(StdoutOf([&] { PrintArrayAsArray(values.data(), 5); }), kFiveElementLines);
  EXPECT_EQ(StdoutOf([&] { PrintArrayPointerWalk(values.data(), 5); }), kFiveElementLines);
  std::array<int, 2> negatives{-4, 0};
  EXPECT_EQ(StdoutOf([&] { PrintArray(negatives.data(), 2); }), "0\t-4\n1\t0\n");
}

// The copy routines share one signature, so a plain function pointer can hold each of them.
struct CopyRoutine {
  const char* name;
  void (*copy)(const int*, int*, int);
};

// GoogleTest names a case by this instead of dumping its bytes, padding included.
void PrintTo(const CopyRoutine& routine, std::ostream* os) { *os << routine.name; }

class CopyTest : public ::testing::TestWithParam<CopyRoutine> {};

TEST_P(CopyTest, CopiesExactlyCountElementsAndLeavesTheSource) {
  const std::array<int, 4> source{7, -1, 0, 42};
  // The count of 3 is below both lengths: the nines left at indexes 3 and 4 show that the source's
  // 42 was not copied and nothing was written past the count.
  std::array<int, 5> target{9, 9, 9, 9, 9};
  GetParam().copy(source.data(), target.data(), 3);
  EXPECT_EQ(target, (std::array<int, 5>{7, -1, 0, 9, 9}));
  EXPECT_EQ(source, (std::array<int, 4>{7, -1, 0, 42}));
}

// The name becomes part of the test's name, so it must be unique and hold only characters valid in
// an identifier.
INSTANTIATE_TEST_SUITE_P(AllThree, CopyTest,
                         ::testing::Values(CopyRoutine{"CopyArray", CopyArray},
                                           CopyRoutine{"CopyArrayPointerWalk",
                                                       CopyArrayPointerWalk},
                                           CopyRoutine{"CopyArrayCondensed", CopyArrayCondensed}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// Zero and negative counts touch nothing; the one-element guard arrays let
// the sanitizer build see any step outside them.
TEST(ArrayRoutinesTest, ZeroOrNegativeCountDoesNothing) {
  for (const int count : {0, -1, -5}) {
    // The values differ so that a stray step shows: one FillArray or AddTwo step would turn the 1
    // into 3, and one copied element would replace the 2.
    std::array<int, 1> array{1};
    std::array<int, 1> target{2};
    FillArray(array.data(), count);
    AddTwo(array.data(), count);
    CopyArray(array.data(), target.data(), count);
    CopyArrayPointerWalk(array.data(), target.data(), count);
    CopyArrayCondensed(array.data(), target.data(), count);
    const std::string printed = StdoutOf([&] {
      PrintArray(array.data(), count);
      PrintArrayAsArray(array.data(), count);
      PrintArrayPointerWalk(array.data(), count);
    });
    EXPECT_EQ(printed, "") << "count " << count;
    EXPECT_EQ(array[0], 1);
    EXPECT_EQ(target[0], 2);
  }
}

// Takes a table through its whole life; the same sizes go to each routine because the table does
// not record them.
std::string FilledTable(int rows, int columns) {
  double** table = Allocate2D(rows, columns);
  Fill2D(table, rows, columns);
  std::string printed = StdoutOf([&] { Print2D(table, rows, columns); });
  Free2D(table, rows);
  return printed;
}

TEST(TableTest, FillDividesByTheRowCountAndPrintEndsEveryValueWithTwoSpaces) {
  // Unequal sizes tell the divisor apart: cell [0][3] is 3 % 3 = 0, where dividing by the 4
  // columns would give 3.
  EXPECT_EQ(FilledTable(3, 4), "0  1  2  0  \n1  2  0  1  \n2  0  1  2  \n");
  EXPECT_EQ(FilledTable(2, 3), "0  1  0  \n1  0  1  \n");
  EXPECT_EQ(FilledTable(1, 1), "0  \n");
}

TEST(TableTest, NoRowsPrintsNothingAndNoColumnsPrintsEmptyLines) {
  // With no rows Fill2D's loop body never runs, so no remainder by zero is taken.
  EXPECT_EQ(FilledTable(0, 4), "");
  EXPECT_EQ(FilledTable(2, 0), "\n\n");
}

TEST(TableTest, PrintUsesTheDefaultFloatingPointFormat) {
  // This table lives on the stack, so it must not be passed to Free2D.
  double row[] = {1.0, 0.5, -2.25, 1e20};
  double* table[] = {row};
  EXPECT_EQ(StdoutOf([&] { Print2D(table, 1, 4); }), "1  0.5  -2.25  1e+20  \n");
}

TEST(TableTest, NegativeCountsThrow) {
  DS_SKIP_IF_LARGEST_REQUEST_ENDS_PROCESS();
  EXPECT_THROW(Allocate2D(-1, 3), std::bad_alloc);
  // Here the row table already exists when the first row's allocation throws, so the guard in
  // Allocate2D has to release it.
  EXPECT_THROW(Allocate2D(3, -1), std::bad_alloc);
}

}  // namespace
}  // namespace ds
