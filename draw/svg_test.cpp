#include "draw/svg.h"

#include <expat.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <sstream>
#include <stdexcept>
#include <string>

#include "draw/dot_cases.h"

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
// and edge left out.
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
    count += name != "graph" && name != "node" && name != "edge" ? 1U : 0U;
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

TEST(SvgTest, TextThatIsNoDotIsAnErrorNotAPicture) {
  SvgRenderer renderer;
  EXPECT_THROW(renderer.Render("digraph { n1 -> }"), std::runtime_error);
  EXPECT_THROW(renderer.Render(""), std::runtime_error);
  // The renderer is still usable after a refusal.
  EXPECT_NE(renderer.Render("digraph { n1 -> n2 }").find("</svg>"), std::string::npos);
}

}  // namespace
}  // namespace ds::draw
