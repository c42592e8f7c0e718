// A step as every front end shows it: each kind of variable with the facts
// the browser reads (what it holds, points to, refers to) and the line the
// transcript writes of them; the calls under way, folded or not; and the
// addresses written as a page numbers them.

#include "play/step_text.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace ds::play {
namespace {

constexpr std::uintptr_t kNode5 = 0x10;
constexpr std::uintptr_t kFreed = 0x20;
constexpr std::uintptr_t kMade = 0x30;
constexpr std::uintptr_t kLeftOfE = 0x40;

// A step of one call whose names are those the namers give: node 5, the
// Left field of "e", a freed node that was named before its free, and one
// made node with no name.
stepping::Step StepWith(std::vector<stepping::Variable> variables) {
  stepping::Step step;
  step.Frames.push_back({"containers/linked/linked_list.cpp", "Delete", 51, std::move(variables)});
  step.Freed = {kFreed};
  step.Names = {{kNode5, "node 5"}, {kLeftOfE, "\"e\".Left"}, {kFreed, "node 9"}};
  return step;
}

stepping::Variable Pointer(std::string_view name, std::uintptr_t to) {
  stepping::Variable variable{name, "Node*", "", true, to};
  return variable;
}

stepping::Variable Reference(std::string_view name, std::uintptr_t refers, std::string value = "") {
  stepping::Variable variable{name, "TreeNode*&", std::move(value)};
  variable.IsReference = true;
  variable.Refers = refers;
  return variable;
}

TEST(StepTextTest, EachKindOfVariableIsShownAndWrittenAsItIs) {
  stepping::Variable linkHoldingNode5 = Reference("link", kLeftOfE);
  linkHoldingNode5.IsPointer = true;
  linkHoldingNode5.Pointer = kNode5;
  stepping::Variable unnamedLink = Reference("link", kMade);
  unnamedLink.IsPointer = true;
  const struct {
    stepping::Variable Variable;
    std::string Held;
    std::string Points;
    std::string Refers;
    std::string Line;
  } cases[] = {
      {Pointer("found", kNode5), "0x10", "node 5", "", "found = 0x10 -> node 5"},
      {Pointer("found", 0), "nullptr", "", "", "found = nullptr"},
      // Freed since the step before named it: the name is not read again.
      {Pointer("found", kFreed), "0x20", "dangling: its node was freed", "",
       "found = 0x20, dangling: its node was freed"},
      {Pointer("made", kMade), "0x30", "", "", "made = 0x30"},
      {{"value", "int", "5"}, "5", "", "", "value = 5"},
      {{"key", "std::string", "\"a; b = c\""}, "\"a; b = c\"", "", "", "key = \"a; b = c\""},
      {linkHoldingNode5, "0x10", "node 5", "\"e\".Left",
       "link = \"e\".Left, which holds 0x10 -> node 5"},
      {unnamedLink, "nullptr", "", "0x30", "link = 0x30, which holds nullptr"},
      // A reference to an object holds no value of its own: it is what it
      // refers to.
      {Reference("removed", kNode5), "", "", "node 5", "removed = node 5"},
  };
  for (const auto& c : cases) {
    const ShownStep step = ShowStep(StepWith({c.Variable}), 3, 11);
    ASSERT_EQ(step.Frames.size(), 1U);
    const ShownVariable& variable = step.Here().Variables.at(0);
    EXPECT_EQ(HeldText(variable), c.Held) << c.Line;
    EXPECT_EQ(PointsText(variable), c.Points) << c.Line;
    EXPECT_EQ(variable.IsReference ? RefersText(variable) : "", c.Refers) << c.Line;
    EXPECT_EQ(VariableNotes(step), std::vector<std::string>{"  " + c.Line});
  }
}

// The transcript's lines of a step of a real stepped function: where it
// is, its source with the line about to run marked, every call under way
// with its variables, then the terminal's drawing.
TEST(StepTextTest, AStepsLinesAreWrittenFromWhatItShows) {
  const stepping::SourceFunction& function = stepping::SourceFunctions().front();
  stepping::Step recorded;
  recorded.Frames.push_back({function.File, function.Function, function.First, {}});
  recorded.Frames.push_back(
      {function.File, function.Function, function.First + 1, {Pointer("found", kNode5)}});
  recorded.Names = {{kNode5, "node 5"}};
  ShownStep step = ShowStep(recorded, 2, 4);
  step.Drawing = {"[5]", "pointers: found on 5"};
  step.Changes = "5.Next now null";

  std::string expected = "// step 2 of 4: line " + std::to_string(function.First + 1) + " of " +
                         std::string(function.Function) + ", " + std::string(function.File) + "\n";
  for (int line = function.First; line <= function.Last; ++line) {
    expected += CodeLine(function.File, line, line == function.First + 1).Text + "\n";
  }
  expected += "// calls under way, the first first:\n";
  expected += "//   1. " + std::string(function.Function) + ", line " +
              std::to_string(function.First) + ": \n";
  expected += "//   2. " + std::string(function.Function) + ", line " +
              std::to_string(function.First + 1) + ": found = 0x10 -> node 5\n";
  expected += "[5]\npointers: found on 5\n* changed: 5.Next now null\n";
  std::string text;
  for (const Line& line : StepLines(step)) {
    text += line.Text + "\n";
  }
  EXPECT_EQ(text, expected);
}

// Eight calls deep, the calls between the outermost and the five innermost
// fold into one line; seven deep hides no single call.
TEST(StepTextTest, DeepCallsFoldBetweenTheOutermostAndTheInnermost) {
  const auto deep = [](std::size_t depth) {
    stepping::Step step;
    for (std::size_t level = 0; level < depth; ++level) {
      step.Frames.push_back({"tree/search_tree.cpp",
                             "SearchTree::Search",
                             static_cast<int>(60 + level),
                             {{"key", "const std::string&", "\"k\""}}});
    }
    return step;
  };
  const ShownStep folded = ShowStep(deep(8), 1, 1, Calls::kFolded);
  std::vector<std::size_t> calls;
  for (const ShownFrame& frame : folded.Frames) {
    calls.push_back(frame.Call);
  }
  EXPECT_EQ(calls, (std::vector<std::size_t>{1, 4, 5, 6, 7, 8}));
  EXPECT_EQ(VariableNotes(folded), (std::vector<std::string>{
                                       "calls under way, the first first:",
                                       "  1. SearchTree::Search, line 60: key = \"k\"",
                                       "  ... calls 2 to 3 folded (2 calls)",
                                       "  4. SearchTree::Search, line 63: key = \"k\"",
                                       "  5. SearchTree::Search, line 64: key = \"k\"",
                                       "  6. SearchTree::Search, line 65: key = \"k\"",
                                       "  7. SearchTree::Search, line 66: key = \"k\"",
                                       "  8. SearchTree::Search, line 67: key = \"k\"",
                                   }));
  EXPECT_EQ(ShowStep(deep(7), 1, 1, Calls::kFolded), ShowStep(deep(7), 1, 1));
  EXPECT_EQ(ShowStep(deep(8), 1, 1).Frames.size(), 8U);
}

// A page numbers the addresses by first sight, in the order the lines
// write them: what a reference refers to before what it holds.
TEST(StepTextTest, AddressesAreWrittenInTheOrderTheLinesReadThem) {
  stepping::Variable link = Reference("link", kMade);
  link.IsPointer = true;
  link.Pointer = kNode5;
  const ShownStep step =
      ShowStep(StepWith({link, Pointer("found", kNode5), Pointer("p", 0)}), 1, 1);
  std::map<std::uintptr_t, int> numbers;
  const AddressWriter numbered = [&](std::uintptr_t address) {
    return "@" + std::to_string(numbers.try_emplace(address, numbers.size() + 1).first->second);
  };
  EXPECT_EQ(VariableNotes(step, numbered),
            (std::vector<std::string>{"  link = @1, which holds @2 -> node 5",
                                      "  found = @2 -> node 5", "  p = nullptr"}));
}

}  // namespace
}  // namespace ds::play
