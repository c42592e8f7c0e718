/*
 * Turns demonstrations into HTML, as single page files or as a whole site with an index. WritePage
 * records a run to its end, then converts each recorded step into blocks and hands them to the
 * page writer in order. WriteSite writes the index first, then runs every demonstration in the
 * catalog for its page.
 */
#include "tour/pages.h"

#include <fstream>
#include <string>

#include "tour/page_layout.h"

namespace ds::tour {
namespace {

// A recorded step in the page's order: its comment, code, result and
// printing, then its pictures and heap.
PageStep PageStepOf(const RecordedStep& recorded) {
  PageStep step;
  // Empty text adds no block, so a step that returned and printed nothing gets no blank result or
  // output.
  const auto add = [&](BlockKind kind, const std::string& text) {
    if (!text.empty()) {
      step.Blocks.push_back({kind, text});
    }
  };
  add(BlockKind::kComment, recorded.Comment);
  // Added without the check, so every step has a code block, placed between its comment and its
  // result.
  step.Blocks.push_back({BlockKind::kCode, recorded.Code});
  add(BlockKind::kResult, recorded.Result);
  add(BlockKind::kOutput, recorded.Output);
  add(BlockKind::kErrors, recorded.Errors);
  step.Shots = recorded.Shots;
  step.Heap = recorded.Heap;
  return step;
}

}  // namespace

void WritePage(std::ostream& out, const Demonstration& demonstration, HeapGauge gauge,
               bool linkIndex) {
  // Record captures standard output while the demonstration runs, so nothing is written to `out`
  // until it has returned.
  const Recording recording = Record(demonstration, gauge);
  PageHeader header;
  header.Title = "dstour: " + std::string(demonstration.Name);
  header.Heading = demonstration.Name;
  header.Summary = std::string(demonstration.Shows) + ".";
  header.Guide =
      "Every step shows its code, what it printed, a picture of each structure it watches and "
      "the heap the run holds.";
  header.LinkIndex = linkIndex;
  PageWriter page(out, header);
  for (const RecordedStep& step : recording.Steps) {
    page.Step(PageStepOf(step));
  }
  // Comments narrated after the last step belong to no step, so they go in here with the final
  // heap figure.
  page.Finish(recording.Closing, "the run", recording.End);
}

void WriteIndex(std::ostream& out, bool linkPlayground) {
  WriteHead(out, "dstour: every demonstration");
  out << "<header>\n<h1>Every demonstration</h1>\n<p>Each page runs one demonstration step by "
         "step and draws its structures after every step.</p>\n</header>\n<main>\n";
  if (linkPlayground) {
    out << "<p><a href=\"play.html\">The playground</a>: type operations on any structure "
           "and watch it change, in this page's browser.</p>\n";
  }
  out << "<ul>\n";
  for (const Demonstration& demonstration : Demonstrations()) {
    // The link must match the file name that WriteSite builds, the demonstration's Name followed
    // by ".html".
    out << "<li><a href=\"" << Html(demonstration.Name) << ".html\">" << Html(demonstration.Name)
        << "</a>: " << Html(demonstration.Shows) << "</li>\n";
  }
  out << "</ul>\n</main>\n</body>\n</html>\n";
}

void WritePageFile(const std::filesystem::path& file, const Demonstration& demonstration,
                   HeapGauge gauge) {
  std::ofstream out = OpenForWriting(file);
  // A page written alone gets no link to an index, since none is written with it.
  WritePage(out, demonstration, gauge, false);
  Close(out, file);
}

void WriteSite(const std::filesystem::path& directory, HeapGauge gauge) {
  std::error_code error;
  // This overload does not throw, and a directory that already exists is not an error.
  std::filesystem::create_directories(directory, error);
  const std::filesystem::path index = directory / "index.html";
  std::ofstream out = OpenForWriting(index);
  // A site built for the web holds the playground page already.
  WriteIndex(out, std::filesystem::exists(directory / "play.html"));
  Close(out, index);
  for (const Demonstration& demonstration : Demonstrations()) {
    const std::filesystem::path page = directory / (std::string(demonstration.Name) + ".html");
    std::ofstream pageOut = OpenForWriting(page);
    WritePage(pageOut, demonstration, gauge, true);
    Close(pageOut, page);
  }
}

}  // namespace ds::tour
