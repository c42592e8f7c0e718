// The page writer on its own: a picture that Graphviz cannot render stands
// as a line saying so, and the page goes on to its end.

#include "pages/page_layout.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace ds::pages {
namespace {

PageStep StepWith(const std::string& dot, const std::string& alt) {
  PageStep step;
  step.Blocks.push_back({BlockKind::kCode, "Draw();"});
  step.Shots.push_back({"picture", {dot, alt, {}, {}}});
  return step;
}

TEST(PageWriterTest, APictureGraphvizRefusesIsSaidInItsPlaceAndThePageGoesOn) {
  std::ostringstream page;
  PageWriter writer(page, PageHeader{});
  writer.Step(StepWith("digraph picture { a -> }\n", "a broken picture"));
  writer.Step(StepWith("digraph picture { a -> b; }\n", "two nodes"));
  writer.Finish("", "the run", {});
  const std::string html = page.str();

  const std::size_t refused = html.find(
      "<pre class=\"errors\">This picture could not be drawn: Graphviz cannot read the drawing: ");
  ASSERT_NE(refused, std::string::npos) << html;
  EXPECT_NE(html.find("<figcaption><code>picture</code>: a broken picture</figcaption>", refused),
            std::string::npos);
  // The next picture is drawn, its words in its caption alone.
  const std::size_t next = html.find("<svg aria-hidden=\"true\"", refused);
  EXPECT_NE(next, std::string::npos);
  EXPECT_NE(html.find("<figcaption><code>picture</code>: two nodes</figcaption>", next),
            std::string::npos);
  EXPECT_TRUE(html.ends_with("</html>\n"));
}

}  // namespace
}  // namespace ds::pages
