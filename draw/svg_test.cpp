#include "draw/svg.h"

#include <expat.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <regex>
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

std::size_t Count(const std::string& text, const std::regex& pattern) {
  return static_cast<std::size_t>(std::distance(
      std::sregex_iterator(text.begin(), text.end(), pattern), std::sregex_iterator()));
}

TEST(SvgTest, EveryDrawingRendersAsWellFormedSvgWithOneShapePerNode) {
  // A node statement: a name and its attributes, not the defaults of graph,
  // node and edge.
  const std::regex nodeStatement(R"(\n  (?!graph |node |edge )\w+ \[)");
  const std::regex nodeShape(R"(<g id="node\d+" class="node">)");
  SvgRenderer renderer;
  for (const DotCase& c : DotCases()) {
    const Picture picture = c.Draw();
    const std::string svg = renderer.Render(picture.Dot);
    std::string error;
    EXPECT_TRUE(IsWellFormed(svg, error)) << c.Name << ": " << error;
    EXPECT_EQ(Count(svg, nodeShape), Count(picture.Dot, nodeStatement)) << c.Name;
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
