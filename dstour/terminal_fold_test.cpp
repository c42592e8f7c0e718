// The line that names what changed, wrapped to a terminal's width: between
// words where it can, each line after the first indented under its words.

#include "dstour/terminal_fold.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ds::dstour {
namespace {

struct WrapCase {
  const char* Text;
  int Width;
  int Indent;
  std::vector<std::string> Lines;
};

TEST(WrappedTest, BreaksBetweenWordsAndIndentsTheRest) {
  const std::vector<WrapCase> cases{
      {"* changed: a; b", 0, 4, {"* changed: a; b"}},
      {"* changed: a; b", 15, 4, {"* changed: a; b"}},
      {"* changed: node 5 freed; 9.Next now 1",
       20,
       4,
       {"* changed: node 5", "    freed; 9.Next", "    now 1"}},
      // A space at the break is left off, not carried to the next line.
      {"ab cd ef", 5, 2, {"ab cd", "  ef"}},
      // A word longer than a line is cut; a character is one cell.
      {"x \"ééééééé\"", 6, 1, {"x", " \"éééé", " ééé\""}},
      // No room for the indent: the lines start at the left.
      {"aaa bbb", 4, 3, {"aaa", "bbb"}},
  };
  for (const WrapCase& c : cases) {
    EXPECT_EQ(Wrapped(c.Text, c.Width, c.Indent), c.Lines) << c.Text << " in " << c.Width;
  }
}

}  // namespace
}  // namespace ds::dstour
