/*
 * Compares the whole printed narration of the stack run with one literal text, so the loops of the
 * run appear here unrolled, one call and one result at a time. Characters are shown in single
 * quotes and truth values as words.
 */
#include <gtest/gtest.h>

#include "testing/capture.h"
#include "tour/scenarios.h"

namespace ds::tour {
namespace {

using testing::StdoutOf;

// Peek and the first Pop both give 'p', which shows that Peek removes nothing. Both forms must
// then yield p, o, t and report empty, and the class form must report full after its third Push.
TEST(StackTourTest, NarratesAWordPushedAndPoppedInBothForms) {
  EXPECT_EQ(StdoutOf(StackTour),
            "// A stack keeps its characters at the bottom of an array: Top counts them and\n"
            "// is the slot that the next Push writes.\n"
            "StaticStack staticStack{};\n"
            "Init(&staticStack);\n"
            "Push(&staticStack, 't');\n"
            "Push(&staticStack, 'o');\n"
            "Push(&staticStack, 'p');\n"
            "Peek(&staticStack);\n"
            "  -> 'p'\n"
            "\n"
            "// Pop gives the characters back last first: \"top\" comes out as \"pot\".\n"
            "Pop(&staticStack);\n"
            "  -> 'p'\n"
            "Pop(&staticStack);\n"
            "  -> 'o'\n"
            "Pop(&staticStack);\n"
            "  -> 't'\n"
            "IsEmpty(&staticStack);\n"
            "  -> true\n"
            "\n"
            "// The class form allocates its array; this one holds exactly three characters.\n"
            "ArrayStack arrayStack(3);\n"
            "arrayStack.Push('t');\n"
            "arrayStack.Push('o');\n"
            "arrayStack.Push('p');\n"
            "arrayStack.IsFull();\n"
            "  -> true\n"
            "arrayStack.Pop();\n"
            "  -> 'p'\n"
            "arrayStack.Pop();\n"
            "  -> 'o'\n"
            "arrayStack.Pop();\n"
            "  -> 't'\n"
            "arrayStack.IsEmpty();\n"
            "  -> true\n");
}

}  // namespace
}  // namespace ds::tour
