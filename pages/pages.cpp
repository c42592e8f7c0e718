/*
 * Turns demonstrations into HTML pages, one at a time or as a whole site with an index. WritePage
 * does the main work: it records a demonstration, converts each recorded step to the layout's
 * PageStep and hands it to a PageWriter. For a step that was stepped inside, the conversion also
 * swaps memory addresses for small numbers, shared by the words and the pictures. WritePageFile
 * and WriteSite add the files around it, and both report a file that cannot be written by an
 * exception.
 */
#include "pages/pages.h"

#include <cstdint>
#include <fstream>
#include <string>
#include <unordered_map>

#include "draw/overlay.h"
#include "draw/sequence.h"
#include "pages/page_layout.h"
#include "play/step_text.h"
#include "text/markup.h"

namespace ds::pages {
namespace {

// The addresses of one stepped call numbered by first sight, @1, @2, ...:
// the allocator's addresses differ from run to run, the page must not.
class AddressNumbers {
 public:
  // The size is read before the insertion, so a new address gets the next number, and try_emplace
  // leaves a known one as it was: three calls with addresses A, B, A give @1, @2, @1. The order of
  // calls thus decides the numbers.
  std::string Numbered(std::uintptr_t address) {
    const auto [entry, added] = numbers_.try_emplace(address, numbers_.size() + 1);
    return "@" + std::to_string(entry->second);
  }

  // The number of the address a node's identity (draw::IdentityOf) names,
  // as the words number it: "@4".
  std::string NumberOfIdentity(const std::string& identity) {
    // Uses the same map as the words; an address they have not mentioned takes the next free
    // number.
    return Numbered(draw::AddressOfIdentity(identity));
  }

 private:
  std::unordered_map<std::uintptr_t, std::size_t> numbers_;
};

// Every line the step's call ran, each with the pictures drawn at it.
InnerRun InnerRunOf(const std::string& code, const tour::InsideRun& inside) {
  InnerRun run;
  // Drops one closing semicolon, so "Delete(&list, 5);" is titled "Delete(&list, 5)".
  run.Call = code.ends_with(';') ? code.substr(0, code.size() - 1) : code;
  // One numbering serves the whole run, so a node keeps its number from line to line; the next run
  // starts again at @1.
  AddressNumbers addresses;
  const std::vector<stepping::Step>& steps = inside.Lines.Steps;
  for (std::size_t index = 0; index < steps.size(); ++index) {
    // The notes are made here, before the pictures are renamed below, so the words hand out
    // numbers first. The reference is good until the next emplace_back, which may move the steps.
    InnerStep& inner = run.Steps.emplace_back(
        InnerStepOf(play::ShowStep(steps[index], index + 1, steps.size()), steps[index],
                    [&](std::uintptr_t address) { return addresses.Numbered(address); }));
    // There may be fewer sets of pictures than lines; the lines beyond them keep their words
    // alone.
    if (index < inside.Shots.size()) {
      inner.Shots = inside.Shots[index];
      // Nodes of one key carry the numbers the words give their addresses.
      for (tour::Shot& shot : inner.Shots) {
        draw::RenameAlike(shot.Picture, [&](const std::string& identity) {
          return addresses.NumberOfIdentity(identity);
        });
      }
    }
  }
  // The text is taken to begin with kNoteMark, which is cut off to leave a plain sentence.
  if (inside.Lines.RanOn) {
    run.Note = play::RanOnLine(steps.size()).Text.substr(play::kNoteMark.size()) + ".";
  }
  // With pictures for 3 of 11 lines, the note says so after any earlier note. With none at all,
  // nothing is said.
  if (!inside.Shots.empty() && inside.Shots.size() < steps.size()) {
    run.Note += (run.Note.empty() ? "" : " ") + FirstPicturesNote(inside.Shots.size());
  }
  return run;
}

// A recorded step in the page's order: its comment, code, result and
// printing, then its pictures and heap.
PageStep PageStepOf(const tour::RecordedStep& recorded) {
  PageStep step;
  const auto add = [&](BlockKind kind, const std::string& text) {
    if (!text.empty()) {
      step.Blocks.push_back({kind, text});
    }
  };
  add(BlockKind::kComment, recorded.Comment);
  // Added without the test for empty text, so each step has a code block.
  step.Blocks.push_back({BlockKind::kCode, recorded.Code});
  add(BlockKind::kResult, recorded.Result);
  add(BlockKind::kOutput, recorded.Output);
  add(BlockKind::kErrors, recorded.Errors);
  step.Shots = recorded.Shots;
  step.Heap = recorded.Heap;
  if (recorded.Inside) {
    step.Inside = InnerRunOf(recorded.Code, *recorded.Inside);
  }
  return step;
}

}  // namespace

void WritePage(std::ostream& out, const tour::Demonstration& demonstration, const HeapSource& gauge,
               bool linkIndex) {
  // The recording is complete before the first byte is written, so a failure in it leaves the
  // stream untouched.
  const tour::Recording recording = tour::Record(demonstration, gauge);
  PageHeader header;
  header.Title = "dstour: " + std::string(demonstration.Name);
  header.Heading = demonstration.Name;
  header.Summary = std::string(demonstration.Shows) + ".";
  header.Guide =
      "Every step shows its code, what it printed, a picture of each structure it watches and "
      "the heap the run holds.";
  header.LinkIndex = linkIndex;
  // An empty PrintedIn means the page's own language, so "en" is not passed on.
  if (demonstration.PrintsIn != "en") {
    header.PrintedIn = demonstration.PrintsIn;
  }
  PageWriter page(out, header);
  for (const tour::RecordedStep& step : recording.Steps) {
    page.Step(PageStepOf(step));
  }
  page.Finish(recording.Closing, "the run", recording.End);
}

void WriteIndex(std::ostream& out, bool linkPlayground, bool linkExercises) {
  WriteHead(out, "dstour: every demonstration");
  out << "<header>\n<h1>Every demonstration</h1>\n<p>Each page runs one demonstration step by "
         "step and draws its structures after every step.</p>\n</header>\n<main>\n";
  if (linkPlayground) {
    out << "<p><a href=\"play.html\">The playground</a>: type operations on any structure "
           "and watch it change, in this page's browser.</p>\n";
  }
  if (linkExercises) {
    out << "<p><a href=\"quiz.html\">Exercises</a>: predict what an operation will do, "
           "then see it, graded in this page's browser.</p>\n";
  }
  out << "<ul>\n";
  for (const tour::Demonstration& demonstration : tour::Demonstrations()) {
    // The link has to match the file name that WriteSite builds, the name followed by .html.
    out << "<li><a href=\"" << text::EscapeMarkup(demonstration.Name) << ".html\">"
        << text::EscapeMarkup(demonstration.Name)
        << "</a>: " << text::EscapeMarkup(demonstration.Shows) << "</li>\n";
  }
  out << "</ul>\n</main>\n</body>\n</html>\n";
}

void WritePageFile(const std::filesystem::path& file, const tour::Demonstration& demonstration,
                   const HeapSource& gauge) {
  std::ofstream out = OpenForWriting(file);
  // No link to an index, since none is written beside a single page.
  WritePage(out, demonstration, gauge, false);
  Close(out, file);
}

void WriteSite(const std::filesystem::path& directory, const HeapSource& gauge) {
  std::error_code error;
  // This overload reports through the error code instead of throwing; a directory that could not
  // be made shows when opening index.html fails.
  std::filesystem::create_directories(directory, error);
  const std::filesystem::path index = directory / "index.html";
  std::ofstream out = OpenForWriting(index);
  // A site built for the web holds the playground's and the exercises'
  // pages already.
  WriteIndex(out, std::filesystem::exists(directory / "play.html"),
             std::filesystem::exists(directory / "quiz.html"));
  Close(out, index);
  // Each page is closed before the next is opened, so an exception leaves the earlier pages whole.
  for (const tour::Demonstration& demonstration : tour::Demonstrations()) {
    const std::filesystem::path page = directory / (std::string(demonstration.Name) + ".html");
    std::ofstream pageOut = OpenForWriting(page);
    WritePage(pageOut, demonstration, gauge, true);
    Close(pageOut, page);
  }
}

}  // namespace ds::pages
