// A value is written by one renderer wherever it shows: the playground's
// line of code, the tours' results, the DOT picture, the terminal drawing's
// cell and the page. Each case pushes one character and finds the same bytes
// on every path.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "pages/play_page.h"
#include "play/session.h"
#include "tour/narration.h"

namespace ds {
namespace {

std::vector<std::string> LinesOf(const play::Step& step, play::LineKind kind) {
  std::vector<std::string> lines;
  for (const auto& line : step.Lines) {
    if (line.Kind == kind) {
      lines.push_back(line.Text);
    }
  }
  return lines;
}

bool AnyHolds(const std::vector<std::string>& lines, const std::string& part) {
  for (const auto& line : lines) {
    if (line.find(part) != std::string::npos) {
      return true;
    }
  }
  return false;
}

// Text as a DOT label holds it: Graphviz reads a backslash in a label as
// an escape of its own, so the label doubles each one, and the picture
// shows the text as it is.
std::string InDot(std::string_view text) {
  std::string doubled;
  for (const char c : text) {
    doubled += c == '\\' ? std::string("\\\\") : std::string(1, c);
  }
  return doubled;
}

TEST(SameBytesTest, ACharacterIsWrittenAlikeOnEveryPath) {
  const struct {
    const char* typed;    // the playground's argument
    char value;           // the character it stands for
    const char* literal;  // the code line, the tours, the terminal cell
    const char* markup;   // the same literal in the DOT label and the page
  } cases[] = {
      {R"("\0")", '\0', R"('\0')", R"('\0')"},
      {R"("\x01")", '\x01', R"('\x01')", R"('\x01')"},
      {R"("\t")", '\t', R"('\t')", R"('\t')"},
      {R"("'")", '\'', R"('\'')", R"('\'')"},
      {R"("\"")", '"', R"('"')", R"('&quot;')"},
      {R"("\\")", '\\', R"('\\')", R"('\\')"},
      {"<", '<', "'<'", "'&lt;'"},
      {"&", '&', "'&'", "'&amp;'"},
      {R"("\xe9")", '\xe9', R"('\xe9')", R"('\xe9')"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.literal);
    play::Options options;
    options.Structure = "stack";
    options.Draw = true;
    play::Session session(options);
    std::ostringstream page;
    pages::PlayPage playPage(page, session);
    playPage.Add("", session.Start(), session);
    const std::string typed = std::string("push ") + c.typed;
    const play::Step step = session.Run(typed);
    ASSERT_EQ(step.Error, "");
    playPage.Add(typed, step, session);

    const std::string code = std::string("stack.Push(") + c.literal + ");";
    EXPECT_EQ(LinesOf(step, play::LineKind::kCode), std::vector<std::string>{code});
    EXPECT_EQ(tour::Literal(c.value), c.literal);
    EXPECT_TRUE(AnyHolds(LinesOf(step, play::LineKind::kDrawing), c.literal));
    EXPECT_NE(session.Picture().Dot.find(">" + InDot(c.markup) + "<"), std::string::npos);
    EXPECT_NE(session.Picture().Alt.find(c.literal), std::string::npos);

    playPage.Add("", session.Finish(), session);
    playPage.Finish(session);
    const std::string codeMarkup = std::string("stack.Push(") + c.markup + ");";
    EXPECT_NE(page.str().find("<code>" + codeMarkup + "</code>"), std::string::npos);
  }
}

TEST(SameBytesTest, AKeyHoldingATabIsWrittenWithItsEscapeOnEveryPath) {
  play::Options options;
  options.Structure = "search-tree";
  options.Draw = true;
  play::Session session(options);
  session.Start();
  const play::Step step = session.Run(R"(insert "a\tb")");
  EXPECT_EQ(LinesOf(step, play::LineKind::kCode),
            std::vector<std::string>{R"(tree.Insert(tree.Root, "a\tb");)"});
  EXPECT_EQ(tour::Literal(std::string("a\tb")), R"("a\tb")");
  EXPECT_TRUE(AnyHolds(LinesOf(step, play::LineKind::kDrawing), R"(a\tb)"));
  EXPECT_NE(session.Picture().Dot.find(R"(label=<a\\tb>)"), std::string::npos);
  EXPECT_NE(session.Picture().Alt.find(R"("a\tb")"), std::string::npos);
  session.Finish();
}

}  // namespace
}  // namespace ds
