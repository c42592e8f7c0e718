// The pages as a person sees them: Debian's Chromium, headless, opens each
// page that dstour writes. Its DOM must hold every step with its pictures, a
// screenshot must show something, and a page printed to PDF must keep each
// step whole. Without Chromium (or poppler's pdftotext, for the print) the
// test is skipped and says so; it never installs anything.

#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <numeric>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/live_heap.h"
#include "testing/process.h"
#include "testing/temporary_directory.h"
#include "tour/catalog.h"
#include "tour/recording.h"

namespace ds {
namespace {

using testing::RunProcess;
using testing::TemporaryDirectory;

// The first of the programs `names` found on the PATH, or an empty path.
std::filesystem::path FindOnPath(std::initializer_list<const char*> names) {
  const char* path = std::getenv("PATH");
  std::istringstream directories(path != nullptr ? path : "/usr/bin:/bin");
  std::string directory;
  while (std::getline(directories, directory, ':')) {
    for (const char* name : names) {
      const std::filesystem::path candidate = std::filesystem::path(directory) / name;
      if (std::filesystem::exists(candidate)) {
        return candidate;
      }
    }
  }
  return {};
}

std::size_t Occurrences(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
    ++count;
  }
  return count;
}

std::string Html(const std::string& text) {
  std::string escaped;
  for (const char c : text) {
    escaped += c == '&' ? "&amp;" : c == '<' ? "&lt;" : c == '>' ? "&gt;" : std::string(1, c);
  }
  return escaped;
}

class BrowserTest : public ::testing::Test {
 protected:
  void SetUp() override {
    chromium_ = FindOnPath({"chromium", "chromium-browser"});
    if (chromium_.empty()) {
      GTEST_SKIP() << "chromium is not installed: the pages were not looked at in a browser "
                      "(script/bootstrap test installs it)";
    }
  }

  // Chromium with a home and a profile of its own in the scratch directory;
  // without a sandbox, which it cannot set up when run as root or in a
  // container.
  testing::ProcessResult Chromium(const std::vector<std::string>& arguments) {
    std::vector<std::string> command{
        chromium_.string(), "--headless",
        "--no-sandbox",     "--disable-gpu",
        "--no-first-run",   "--user-data-dir=" + (scratch_.Path() / "profile").string()};
    command.insert(command.end(), arguments.begin(), arguments.end());
    const char* path = std::getenv("PATH");
    return RunProcess(command, {"HOME=" + scratch_.Path().string(),
                                std::string("PATH=") + (path != nullptr ? path : "/usr/bin:/bin")});
  }

  std::filesystem::path chromium_;
  TemporaryDirectory scratch_;
};

TEST_F(BrowserTest, EveryPageShowsEveryStepWithItsPicturesAndHeap) {
  const std::filesystem::path site = scratch_.Path() / "site";
  ASSERT_EQ(RunProcess({DSTOUR_PATH, "--site", site.string()}, testing::SanitizerEnvironment())
                .ExitStatus,
            0);
  for (const tour::Demonstration& demonstration : tour::Demonstrations()) {
    const std::string name(demonstration.Name);
    const tour::Recording recording = tour::Record(demonstration, LiveHeap);
    const auto result = Chromium({"--dump-dom", "file://" + (site / (name + ".html")).string()});
    ASSERT_EQ(result.ExitStatus, 0) << name << ": " << result.Err;
    const std::string& dom = result.Out;

    std::size_t shots = 0;
    std::size_t from = 0;
    for (const tour::RecordedStep& step : recording.Steps) {
      shots += step.Shots.size();
      // and the pictures of its call's lines, folded under it
      if (step.Inside) {
        for (const auto& line : step.Inside->Shots) {
          shots += line.size();
        }
      }
      const std::size_t at = dom.find("<code>" + Html(step.Code) + "</code>", from);
      ASSERT_NE(at, std::string::npos) << name << ": " << step.Code;
      from = at;
    }
    EXPECT_EQ(Occurrences(dom, "<li class=\"step\""), recording.Steps.size()) << name;
    // A figure whose picture is wider than the window scrolls and takes the
    // keyboard's focus: the page's script gives it a tabindex.
    EXPECT_EQ(Occurrences(dom, "<figure class=\"picture"), shots) << name;
    EXPECT_EQ(Occurrences(dom, "<svg aria-hidden=\"true\""), shots) << name;
    EXPECT_EQ(Occurrences(dom, "</svg>"), shots) << name;
    EXPECT_EQ(Occurrences(dom, "<p class=\"heap\">Live heap: "), recording.Steps.size()) << name;
    EXPECT_NE(dom.find("At the end of the run: 0 blocks, 0 bytes live: everything was freed."),
              std::string::npos)
        << name;
  }
}

TEST_F(BrowserTest, APlaySessionsPageShowsEveryStepWithItsPicture) {
  const std::filesystem::path script = scratch_.Path() / "session.play";
  std::ofstream(script) << "insert 5\ninsert 3\nreset\ndelete 5\nread\n";
  const std::filesystem::path page = scratch_.Path() / "session.html";
  ASSERT_EQ(RunProcess({DSTOUR_PATH, "play", "linked-list", "--script", script.string(), "--html",
                        page.string()},
                       testing::SanitizerEnvironment())
                .ExitStatus,
            0);
  const auto result = Chromium({"--dump-dom", "file://" + page.string()});
  ASSERT_EQ(result.ExitStatus, 0) << result.Err;
  const std::string& dom = result.Out;
  // The start, five lines and the end; every step but the end draws the list.
  EXPECT_EQ(Occurrences(dom, "<li class=\"step\""), 7U);
  EXPECT_EQ(Occurrences(dom, "<svg aria-hidden=\"true\""), 6U);
  EXPECT_EQ(Occurrences(dom, "</svg>"), 6U);
  std::size_t from = 0;
  for (const char* shown :
       {"linked-list&gt; insert 5", "<code>list.Insert(5);</code>", "linked-list&gt; delete 5",
        "<code>list.Delete(5);</code>", "<code>list.Read();</code>",
        "At the end of the session: 0 blocks, 0 bytes live"}) {
    const std::size_t at = dom.find(shown, from);
    ASSERT_NE(at, std::string::npos) << shown;
    from = at;
  }
}

// The pixels of a PNG file as RGBA, row after row; empty if it cannot be read.
std::vector<std::uint32_t> Pixels(const std::filesystem::path& file) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_file(&image, file.c_str()) == 0) {
    return {};
  }
  image.format = PNG_FORMAT_RGBA;
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(image.width) * image.height);
  if (png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr) == 0) {
    return {};
  }
  return pixels;
}

TEST_F(BrowserTest, AScreenshotOfAPageIsNotBlank) {
  const std::filesystem::path page = scratch_.Path() / "cursor-list.html";
  ASSERT_EQ(RunProcess({DSTOUR_PATH, "cursor-list", "--html", page.string()},
                       testing::SanitizerEnvironment())
                .ExitStatus,
            0);
  const std::filesystem::path shot = scratch_.Path() / "shot.png";
  const auto result = Chromium({"--screenshot=" + shot.string(), "--window-size=1000,1400",
                                "--hide-scrollbars", "file://" + page.string()});
  ASSERT_EQ(result.ExitStatus, 0) << result.Err;

  const std::vector<std::uint32_t> pixels = Pixels(shot);
  ASSERT_EQ(pixels.size(), 1000U * 1400U);
  std::size_t unlikeBackground = 0;
  std::set<std::uint32_t> colours;
  for (const std::uint32_t pixel : pixels) {
    unlikeBackground += pixel != pixels.front() ? 1U : 0U;
    colours.insert(pixel);
  }
  // Text, boxes and arrows: a few percent of the pixels and many shades.
  EXPECT_GT(unlikeBackground, pixels.size() / 50);
  EXPECT_GT(colours.size(), 20U);
}

// The step numbers that label the steps ("Step N") in a printed sheet's text.
std::vector<int> StepLabels(const std::string& sheet) {
  const std::string label = "Step ";
  std::vector<int> numbers;
  for (std::size_t at = sheet.find(label); at != std::string::npos; at = sheet.find(label, at)) {
    at += label.size();
    const std::size_t digits = sheet.find_first_not_of("0123456789", at);
    if (digits != at) {
      numbers.push_back(std::stoi(sheet.substr(at, digits - at)));
    }
  }
  return numbers;
}

// A page's text as it reads without its markup: tags dropped, the
// entities a page writes read back, every run of blanks one space.
std::string Plain(const std::string& markup) {
  std::string text;
  for (std::size_t at = 0; at < markup.size(); ++at) {
    if (markup[at] == '<') {
      at = markup.find('>', at);
      if (at == std::string::npos) {
        break;
      }
      continue;
    }
    std::string character(1, markup[at]);
    for (const auto& [entity, meaning] : {std::pair{"&amp;", "&"}, std::pair{"&lt;", "<"},
                                          std::pair{"&gt;", ">"}, std::pair{"&quot;", "\""}}) {
      if (markup.compare(at, std::string_view(entity).size(), entity) == 0) {
        character = meaning;
        at += std::string_view(entity).size() - 1;
        break;
      }
    }
    const bool blank = std::isspace(static_cast<unsigned char>(character[0])) != 0;
    if (!blank || (!text.empty() && text.back() != ' ')) {
      text += blank ? " " : character;
    }
  }
  return text;
}

// The parts of `page` between each `open` and the `close` after it.
std::vector<std::string> Parts(const std::string& page, const std::string& open,
                               const std::string& close) {
  std::vector<std::string> parts;
  for (std::size_t at = page.find(open); at != std::string::npos; at = page.find(open, at + 1)) {
    parts.push_back(page.substr(at, page.find(close, at) - at));
  }
  return parts;
}

// Every step a page shows, printed, is kept whole on one sheet, so no
// picture is ever cut between two. A step of the page starts with its label
// and ends with its live heap; one with the steps inside a call, which print
// open, runs over several sheets, and each step inside it, its label, its
// source and its pictures, is whole on one.
TEST_F(BrowserTest, APrintedPageKeepsEachStepWithItsPicturesWholeOnOneSheet) {
  const std::filesystem::path pdftotext = FindOnPath({"pdftotext"});
  if (pdftotext.empty()) {
    GTEST_SKIP() << "pdftotext is not installed: the printed page was not read "
                    "(script/bootstrap test installs poppler-utils)";
  }
  for (const std::string name : {"linked-list", "search-tree"}) {
    const std::filesystem::path page = scratch_.Path() / (name + ".html");
    ASSERT_EQ(
        RunProcess({DSTOUR_PATH, name, "--html", page.string()}, testing::SanitizerEnvironment())
            .ExitStatus,
        0);
    const std::filesystem::path pdf = scratch_.Path() / (name + ".pdf");
    const auto printed = Chromium(
        {"--no-pdf-header-footer", "--print-to-pdf=" + pdf.string(), "file://" + page.string()});
    ASSERT_EQ(printed.ExitStatus, 0) << printed.Err;
    const auto text = RunProcess({pdftotext.string(), "-layout", pdf.string(), "-"});
    ASSERT_EQ(text.ExitStatus, 0) << text.Err;
    const std::string markup = testing::FileText(page);

    std::vector<std::string> sheets;
    std::istringstream pages(text.Out);  // a form feed ends each sheet
    for (std::string sheet; std::getline(pages, sheet, '\f');) {
      sheets.push_back(Plain(sheet));
    }
    // The page's own steps: each label once, in order, and the live heap
    // on the label's sheet unless the step opens a call.
    const std::vector<std::string> steps = Parts(markup, "<li class=\"step\"", "\n</li>\n");
    std::vector<int> labels;
    for (std::size_t s = 0; s < sheets.size(); ++s) {
      const std::vector<int> onSheet = StepLabels(sheets[s]);
      labels.insert(labels.end(), onSheet.begin(), onSheet.end());
      for (const int label : onSheet) {
        const std::size_t at = sheets[s].find("Step " + std::to_string(label));
        const bool opensACall =
            steps[static_cast<std::size_t>(label) - 1].find("<details") != std::string::npos;
        EXPECT_TRUE(opensACall || sheets[s].find("Live heap: ", at) != std::string::npos)
            << name << ", sheet " << s + 1 << ": step " << label << " runs over\n"
            << sheets[s];
      }
    }
    std::vector<int> everyStep(steps.size());
    std::iota(everyStep.begin(), everyStep.end(), 1);
    EXPECT_EQ(labels, everyStep) << name;

    // The steps inside calls: every one printed, each with the pictures
    // it draws on the sheet of its label.
    const std::vector<std::string> inner = Parts(markup, "<li class=\"inside\">", "\n</li>\n");
    ASSERT_FALSE(inner.empty()) << name;
    for (const std::string& step : inner) {
      const std::string label = Plain(Parts(step, "<p class=\"where\">", "</p>").front());
      const auto sheet = std::find_if(sheets.begin(), sheets.end(), [&](const std::string& text) {
        return text.find(label) != std::string::npos;
      });
      ASSERT_NE(sheet, sheets.end()) << name << ": " << label << " is not printed";
      for (const std::string& caption : Parts(step, "<figcaption>", "</figcaption>")) {
        // The caption's first words: a long one wraps, and a line's end
        // reads as a blank like any other.
        const std::string words = Plain(caption).substr(0, 30);
        EXPECT_NE(sheet->find(words), std::string::npos)
            << name << ": " << label << "'s picture is not on its sheet: " << words;
      }
    }
  }
}

}  // namespace
}  // namespace ds
