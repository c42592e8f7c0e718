#include "draw/text_shapes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ds::draw {
namespace {

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& line : lines) {
    text += line + "\n";
  }
  return text;
}

TEST(TextShapesTest, AChainLinkedBothWaysWithItsPointersBelowAndElsewhere) {
  Chain chain;
  chain.Boxes = {"8", "12", "5"};
  chain.BothWays = true;
  chain.BeforeFirst = "null";
  chain.AfterLast = "null";
  chain.Markers = {{"Head", 0, ""}, {"Current", 2, ""}, {"Spare", -1, "a freed node"}};
  EXPECT_EQ(Joined(DrawChain(chain, Charset::kUnicode)),
            "        ┌───┐    ┌────┐    ┌───┐\n"
            "null ◀──│ 8 │◀──▶│ 12 │◀──▶│ 5 │──▶ null\n"
            "        └───┘    └────┘    └───┘\n"
            "          ▲                  ▲\n"
            "         Head             Current\n"
            "Spare ──▶ a freed node\n");
  EXPECT_EQ(Joined(DrawChain(chain, Charset::kAscii)),
            "        +---+    +----+    +---+\n"
            "null <--| 8 |<-->| 12 |<-->| 5 |--> null\n"
            "        +---+    +----+    +---+\n"
            "          ^                  ^\n"
            "         Head             Current\n"
            "Spare --> a freed node\n");
}

TEST(TextShapesTest, AnEmptyChainShowsOnlyWhereItsPointersGo) {
  Chain chain;
  chain.AfterLast = "null";
  chain.Markers = {{"Top", -1, "null"}};
  EXPECT_EQ(Joined(DrawChain(chain, Charset::kUnicode)), "Top ──▶ null\n");
}

TEST(TextShapesTest, TableMarkersShareAColumnMoveDownWhenCloseAndMayPointPastTheEnd) {
  CellGrid table;
  table.ColumnHeads = {"0", "1", "2"};
  table.RowLabels = {"Value", "Next"};
  table.Rows = {{"10", "2", "-7"}, {"1", "-1", "0"}};
  table.Markers = {{"Head", 0, ""}, {"Current", 0, ""}, {"Free", 1, ""}, {"Top", 3, ""}};
  EXPECT_EQ(Joined(DrawTable(table, Charset::kUnicode)),
            "         0    1    2\n"
            "      ┌────┬────┬────┐\n"
            "Value │ 10 │  2 │ -7 │\n"
            "Next  │  1 │ -1 │  0 │\n"
            "      └────┴────┴────┘\n"
            "         ▲    ▲        ▲\n"
            "   Head, Current      Top\n"
            "             Free\n");
}

TEST(TextShapesTest, ATreeTopDownWithLoneChildrenOnTheirSide) {
  // m with children c and x; c with a and e; e with a left child d; x with a right child z.
  TreeShape tree;
  tree.Vertices = {{"m", 1, 2},  {"c", 3, 4},   {"x", -1, 6},  {"a", -1, -1},
                   {"e", 5, -1}, {"d", -1, -1}, {"zz", -1, -1}};
  tree.Root = 0;
  EXPECT_EQ(Joined(DrawTree(tree, Charset::kUnicode)),
            "        m\n"
            "  ┌─────┴─┐\n"
            "  c       x\n"
            "┌─┴───┐   └─┐\n"
            "a     e     zz\n"
            "    ┌─┘\n"
            "    d\n");
  EXPECT_EQ(Joined(DrawTree(tree, Charset::kAscii)),
            "        m\n"
            "  +-----+-+\n"
            "  c       x\n"
            "+-+---+   +-+\n"
            "a     e     zz\n"
            "    +-+\n"
            "    d\n");
}

TEST(TextShapesTest, CellWidthCountsUtf8CharactersAndNotEscapes) {
  EXPECT_EQ(CellWidth("žluť"), 4);
  EXPECT_EQ(CellWidth("\033[2m(7)\033[22m"), 3);
}

TEST(TextShapesTest, FoldsWideLinesIntoBandsBetweenWords) {
  using Lines = std::vector<std::string>;
  const struct {
    Lines lines;
    int width;
    Lines expected;
  } cases[] = {
      {{"alpha beta", "gamma"}, 10, {"alpha beta", "gamma"}},  // fits
      {{"alpha beta gamma"}, 0, {"alpha beta gamma"}},         // no width: never folded
      // The band ends before "gamma" rather than inside it; a box edge may be cut.
      {{"alpha beta gamma", "+---------------+"},
       12,
       {"alpha beta", "+----------", "... continued, part 2 of 2", "gamma", "-----+"}},
      // No place cuts no word: the band is as wide as allowed.
      {{"abcdefgh"},
       3,
       {"abc", "... continued, part 2 of 3", "def", "... continued, part 3 of 3", "gh"}},
      // A faint run cut by a band's start is made faint again there.
      {{"\033[2mabcdef\033[22m"},
       3,
       {"\033[2mabc", "... continued, part 2 of 2", "\033[2mdef\033[22m"}},
      // Blank lines at a band's ends are left out; a run inside is one line.
      {{"a", "", "", "b", "", "           c"},
       8,
       {"a", "", "b", "... continued, part 2 of 2", "   c"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FoldLines(c.lines, c.width, Charset::kAscii), c.expected) << c.lines.front();
  }
}

}  // namespace
}  // namespace ds::draw
