#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "common/live_heap.h"
#include "testing/process.h"
#include "testing/temporary_directory.h"
#include "tour/catalog.h"
#include "tour/recording.h"

namespace ds {
namespace {

using testing::FileText;
using testing::SanitizerEnvironment;

// dstour as a separate process; a sanitized build's child keeps the test's
// sanitizer settings.
testing::ProcessResult RunDstour(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), DSTOUR_PATH);
  return testing::RunProcess(arguments, SanitizerEnvironment());
}
using testing::TemporaryDirectory;

std::size_t Occurrences(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
    ++count;
  }
  return count;
}

TEST(PagesTest, APageHoldsEveryStepWithItsPicturesAndNeedsNoOtherFile) {
  const TemporaryDirectory directory;
  const std::filesystem::path page = directory.Path() / "linked-list.html";
  const auto result = RunDstour({"linked-list", "--html", page.string()});
  EXPECT_EQ(result.Out, "");
  EXPECT_EQ(result.Err, "");
  EXPECT_EQ(result.ExitStatus, 0);

  const tour::Recording recording = tour::Record(*tour::FindDemonstration("linked-list"), LiveHeap);
  const std::string html = FileText(page);
  EXPECT_TRUE(html.starts_with("<!DOCTYPE html>\n<html lang=\"en\">\n")) << html.substr(0, 80);
  EXPECT_TRUE(html.ends_with("</html>\n"));
  EXPECT_EQ(Occurrences(html, "<li class=\"step\""), recording.Steps.size());
  // The list is watched from its declaration on: every step draws it.
  EXPECT_EQ(Occurrences(html, "<figure class=\"picture\">"), recording.Steps.size());
  EXPECT_EQ(Occurrences(html, "<svg role=\"img\" aria-label=\""), recording.Steps.size());
  EXPECT_EQ(Occurrences(html, "<p class=\"heap\">Live heap: "), recording.Steps.size());
  EXPECT_NE(html.find("<pre class=\"code\"><code>Insert(&amp;list, 8);</code></pre>"),
            std::string::npos);
  EXPECT_NE(html.find("At the end of the run: 0 blocks, 0 bytes live: everything was freed."),
            std::string::npos);
  // Self-contained: nothing is fetched, not even from beside the page.
  EXPECT_EQ(html.find(" src="), std::string::npos);
  EXPECT_EQ(html.find("<link"), std::string::npos);
  EXPECT_EQ(html.find("href=\"index.html\""), std::string::npos);
}

TEST(PagesTest, TheSiteIsAnIndexAndAPagePerDemonstration) {
  const TemporaryDirectory directory;
  const std::filesystem::path site = directory.Path() / "site" / "deeper";
  const auto result = RunDstour({"--site", site.string()});
  EXPECT_EQ(result.Out, "");
  EXPECT_EQ(result.Err, "");
  EXPECT_EQ(result.ExitStatus, 0);

  const std::string index = FileText(site / "index.html");
  std::size_t files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(site)) {
    files += entry.is_regular_file() ? 1U : 0U;
  }
  EXPECT_EQ(files, tour::Demonstrations().size() + 1);
  for (const tour::Demonstration& demonstration : tour::Demonstrations()) {
    const std::string name(demonstration.Name);
    EXPECT_NE(index.find("<li><a href=\"" + name + ".html\">" + name + "</a>: "), std::string::npos)
        << name;
    const std::string page = FileText(site / (name + ".html"));
    EXPECT_NE(page.find("<h1>" + name + "</h1>"), std::string::npos) << name;
    EXPECT_NE(page.find("<a href=\"index.html\">"), std::string::npos) << name;
  }
  EXPECT_EQ(index.find("play.html"), std::string::npos);
  EXPECT_EQ(index.find("quiz.html"), std::string::npos);
}

// A site built for the web holds the playground's and the exercises' pages,
// and its index links them.
TEST(PagesTest, TheIndexLinksThePlaygroundAndExercisePagesThatAreThere) {
  const TemporaryDirectory directory;
  std::ofstream(directory.Path() / "play.html") << "<!doctype html>\n";
  std::ofstream(directory.Path() / "quiz.html") << "<!doctype html>\n";
  ASSERT_EQ(RunDstour({"--site", directory.Path().string()}).ExitStatus, 0);
  const std::string index = FileText(directory.Path() / "index.html");
  EXPECT_NE(index.find("<a href=\"play.html\">"), std::string::npos);
  EXPECT_NE(index.find("<a href=\"quiz.html\">"), std::string::npos);
}

TEST(PagesTest, WrongRequestsAreOneLineOnStandardError) {
  const TemporaryDirectory directory;
  const std::string file = (directory.Path() / "page.html").string();
  const std::string missing = (directory.Path() / "no" / "such" / "page.html").string();
  struct Case {
    std::vector<std::string> arguments;
    std::string error;
    int status;
  };
  const std::string choices =
      "; valid choices: graph, arrays, tables, cursor-list, queue, stack, linked-list, "
      "sentinel-list, linked-queue, linked-stack, search-tree, tree-iterator, --list, --help\n";
  const Case cases[] = {
      {{"--html", file}, "dstour: --html needs the demonstration to write" + choices, 2},
      {{"graph", "--html"}, "dstour: --html: 1 required TEXT missing" + choices, 2},
      {{"graph", "--site", file},
       "dstour: --site writes every demonstration and takes no other" + choices,
       2},
      {{"graf", "--html", file}, "dstour: unknown demonstration 'graf'" + choices, 2},
      {{"graph", "--html", missing}, "dstour: cannot write '" + missing + "'\n", 1},
  };
  for (const Case& c : cases) {
    const auto result = RunDstour(c.arguments);
    EXPECT_EQ(result.Out, "");
    EXPECT_EQ(result.Err, c.error);
    EXPECT_EQ(result.ExitStatus, c.status);
  }
  EXPECT_FALSE(std::filesystem::exists(file));
}

}  // namespace
}  // namespace ds
