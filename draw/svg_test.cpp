#include "draw/svg.h"

#include <expat.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "containers/linked/linked_list.h"
#include "containers/linked/sentinel_list.h"
#include "draw/dot_cases.h"
#include "draw/dot_writer.h"
#include "draw/linked_dot.h"
#include "draw/overlay.h"
#include "draw/tree_dot.h"
#include "stepping/recorder.h"
#include "tree/search_tree.h"

namespace ds::draw {
namespace {

// Whether an XML parser reads the whole document without an error.
bool IsWellFormed(const std::string& document, std::string& error) {
  XML_Parser parser = XML_ParserCreate(nullptr);
  const bool parsed = XML_Parse(parser, document.data(), static_cast<int>(document.size()),
                                XML_TRUE) == XML_STATUS_OK;
  if (!parsed) {
    error = std::string(XML_ErrorString(XML_GetErrorCode(parser))) + " at line " +
            std::to_string(XML_GetCurrentLineNumber(parser));
  }
  XML_ParserFree(parser);
  return parsed;
}

// The node statements of DOT text as the drawings write it, one a line: a
// name and its attributes ("  n1 [shape=..."), the defaults of graph, node
// and edge left out, and so are the unseen nodes that keep room in a
// picture (style=invis), which Graphviz draws no shape for.
std::size_t NodeStatements(const std::string& dot) {
  std::istringstream lines(dot);
  std::size_t count = 0;
  for (std::string line; std::getline(lines, line);) {
    const std::size_t nameEnd = line.find(' ', 2);
    if (!line.starts_with("  ") || nameEnd == std::string::npos ||
        line.compare(nameEnd, 2, " [") != 0) {
      continue;
    }
    const std::string name = line.substr(2, nameEnd - 2);
    const bool unseen = line.find(" style=invis ") != std::string::npos;
    count += name != "graph" && name != "node" && name != "edge" && !unseen ? 1U : 0U;
  }
  return count;
}

// The shapes Graphviz drew for nodes: one group each.
std::size_t NodeShapes(const std::string& svg) {
  std::size_t count = 0;
  for (std::size_t at = svg.find("class=\"node\""); at != std::string::npos;
       at = svg.find("class=\"node\"", at + 1)) {
    ++count;
  }
  return count;
}

// The texts Graphviz drew, one for each <text> element, as a reader of the
// SVG reads them.
std::vector<std::string> DrawnTexts(const std::string& svg) {
  struct Reading {
    std::vector<std::string> Texts;
    bool InText = false;
  } reading;
  XML_Parser parser = XML_ParserCreate(nullptr);
  XML_SetUserData(parser, &reading);
  XML_SetElementHandler(
      parser,
      [](void* data, const XML_Char* name, const XML_Char** /*attributes*/) {
        auto& read = *static_cast<Reading*>(data);
        if (std::string_view(name) == "text") {
          read.InText = true;
          read.Texts.emplace_back();
        }
      },
      [](void* data, const XML_Char* /*name*/) { static_cast<Reading*>(data)->InText = false; });
  XML_SetCharacterDataHandler(parser, [](void* data, const XML_Char* text, int length) {
    auto& read = *static_cast<Reading*>(data);
    if (read.InText) {
      read.Texts.back().append(text, static_cast<std::size_t>(length));
    }
  });
  const bool parsed =
      XML_Parse(parser, svg.data(), static_cast<int>(svg.size()), XML_TRUE) == XML_STATUS_OK;
  XML_ParserFree(parser);
  EXPECT_TRUE(parsed);
  return reading.Texts;
}

// Graphviz reads a backslash in a label as an escape of its own (\N the
// node's name, \G the graph's, \n a line break): each kind of label the
// drawings write draws a value's backslashes as they are.
// Where Graphviz drew each ellipse, by its node's name, from the picture's
// top left corner, in points: as a page shows it.
std::map<std::string, std::pair<double, double>> EllipseCentres(const std::string& svg) {
  const auto number = [&](std::size_t from, const std::string& before) {
    return std::stod(svg.substr(svg.find(before, from) + before.size()));
  };
  const std::size_t graph = svg.find("translate(");
  const double left = number(graph, "translate(");
  const double top = number(svg.find(' ', graph), " ");
  std::map<std::string, std::pair<double, double>> centres;
  for (std::size_t at = svg.find("<title>"); at != std::string::npos;
       at = svg.find("<title>", at + 1)) {
    const std::size_t end = svg.find("</title>", at);
    const std::size_t next = svg.find("<title>", end);
    const std::size_t ellipse = svg.find("<ellipse", end);
    if (ellipse != std::string::npos && ellipse < next) {
      // In hundredths, as Graphviz writes them.
      const auto hundredths = [](double points) { return std::round(points * 100) / 100; };
      centres[svg.substr(at + 7, end - at - 7)] = {hundredths(left + number(ellipse, "cx=\"")),
                                                   hundredths(top + number(ellipse, "cy=\""))};
    }
  }
  return centres;
}

// A variable's word comes, goes and moves from one step to the next; the
// tree's nodes stay where they were on the page, whatever words stand
// about them, the leftmost and the root's among them.
TEST(SvgTest, AStepsWordsMoveNoNodeOfTheTree) {
  SearchTree tree;
  for (const char* key : {"m", "c", "x", "a", "e", "d"}) {
    tree.Insert(tree.Root, key);
  }
  const auto address = [](const void* at) { return stepping::AddressOf(at); };
  const TreeNode* a = tree.Root->Left->Left;
  std::vector<Overlay> steps(4);
  steps[1].References = {{"link", address(&tree.Root), "Root"}};
  steps[2].Pointers = {{"walker", "TreeNode*", address(a)},
                       {"nodeToFree", "TreeNode*", address(tree.Root)}};
  steps[2].References = {{"link#1", address(&tree.Root), "Root"},
                         {"link", address(&tree.Root->Left->Left), "\"c\".Left"}};
  steps[3].Pointers = {{"previous", "TreeNode*", 0, true}, {"walker", "TreeNode*", address(a)}};
  SvgRenderer renderer;
  const auto first =
      EllipseCentres(renderer.Render(WithOverlay(DrawUnder(tree, steps[0]), steps[0]).Dot));
  ASSERT_EQ(first.size(), 13U);  // six nodes and the marks of their seven missing children
  for (std::size_t step = 1; step < steps.size(); ++step) {
    EXPECT_EQ(
        EllipseCentres(renderer.Render(WithOverlay(DrawUnder(tree, steps[step]), steps[step]).Dot)),
        first)
        << step;
  }
}

TEST(SvgTest, ALabelDrawsItsTextAsItIsWhateverBackslashesItHolds) {
  SvgRenderer renderer;
  for (const std::string_view text :
       {"a\\Nb", "a\\Gb", "a\\Eb", "a\\Hb", "a\\Tb", "a\\Lb", "a\\nb", "a\\lb", "a\\\\b", "x\\",
        "\\", "say \"\\\"\\", "<&\\>", "'\\0'"}) {
    const std::vector<std::string> drawn{std::string(text)};
    EXPECT_EQ(DrawnTexts(renderer.Render("digraph { n1 [label=<" + LabelMarkup(text) + ">]; }")),
              drawn)
        << text;
    EXPECT_EQ(DrawnTexts(renderer.Render("digraph { n1 [label=" + QuotedLabel(text) + "]; }")),
              drawn)
        << text;
  }
}

TEST(SvgTest, KeysAndCharactersWithBackslashesAreDrawnAsTheyAre) {
  SvgRenderer renderer;
  const std::vector<std::pair<std::string, std::vector<std::string>>> expected = {
      {"search-tree-keys-with-backslashes", {"a\\Nb", "a\\Gb", "a\\\\b", "a\\Eb", "x\\"}},
      {"linked-stack-backslash-and-quote", {"'\"'", "Next", "'\\\\'", "Next", "null", "Top"}},
  };
  const std::vector<DotCase> cases = DotCases();
  for (const auto& [name, texts] : expected) {
    const auto drawing = std::ranges::find(cases, name, &DotCase::Name);
    ASSERT_NE(drawing, cases.end()) << name;
    EXPECT_EQ(DrawnTexts(renderer.Render(drawing->Draw().Dot)), texts) << name;
  }
}

TEST(SvgTest, EveryDrawingRendersAsWellFormedSvgWithOneShapePerNode) {
  SvgRenderer renderer;
  for (const DotCase& c : DotCases()) {
    const Picture picture = c.Draw();
    const std::string svg = renderer.Render(picture.Dot);
    std::string error;
    EXPECT_TRUE(IsWellFormed(svg, error)) << c.Name << ": " << error;
    EXPECT_EQ(NodeShapes(svg), NodeStatements(picture.Dot)) << c.Name;
    EXPECT_EQ(SvgElement(svg).substr(0, 4), "<svg") << c.Name;
  }
}

// What Graphviz drew for the node `name`: its shapes and words, with their
// places in the picture.
std::string NodeGroup(const std::string& svg, const std::string& name) {
  const std::size_t title = svg.find("<title>" + name + "</title>");
  if (title == std::string::npos) {
    return "";
  }
  return svg.substr(title, svg.find("</g>", title) - title);
}

// The SVG of the nodes of `List` holding 9, 5, 1, before and after Reset,
// which moves Current alone, from null onto the first node.
template <typename List>
std::pair<std::string, std::string> NodesBeforeAndAfterReset(SvgRenderer& renderer) {
  const auto nodes = [&](const List& list) {
    const std::string svg = renderer.Render(Draw(list).Dot);
    return NodeGroup(svg, "n1") + NodeGroup(svg, "n2") + NodeGroup(svg, "n3");
  };
  List list;
  for (const int value : {1, 5, 9}) {
    list.Insert(value);
  }
  std::string before = nodes(list);
  list.Reset();
  return {std::move(before), nodes(list)};
}

// No node of the picture moves when a pointer alone does, whatever the
// room Current's word took before.
TEST(SvgTest, APointerThatMovesAloneMovesNoNode) {
  SvgRenderer renderer;
  for (const auto& [name, pictures] :
       {std::pair{"linked list", NodesBeforeAndAfterReset<LinkedList>(renderer)},
        std::pair{"sentinel list", NodesBeforeAndAfterReset<SentinelList>(renderer)}}) {
    ASSERT_NE(pictures.first.find("points="), std::string::npos) << name;
    EXPECT_EQ(pictures.first, pictures.second) << name;
  }
}

TEST(SvgTest, TextThatIsNoDotIsAnErrorNotAPicture) {
  SvgRenderer renderer;
  EXPECT_THROW(renderer.Render("digraph { n1 -> }"), std::runtime_error);
  EXPECT_THROW(renderer.Render(""), std::runtime_error);
  // The renderer is still usable after a refusal.
  EXPECT_NE(renderer.Render("digraph { n1 -> n2 }").find("</svg>"), std::string::npos);
}

}  // namespace
}  // namespace ds::draw
