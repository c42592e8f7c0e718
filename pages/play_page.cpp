#include "pages/play_page.h"

#include <span>
#include <string>

namespace ds::pages {
namespace {

PageHeader HeaderOf(const play::Session& session) {
  const play::StructureInfo& info = *play::FindStructure(session.StructureName());
  const std::string_view form = play::FormName(session.ChosenForm());
  PageHeader header;
  header.Title = "dstour play " + std::string(info.Name);
  header.Heading = header.Title;
  header.Summary = std::string(info.Shows) + ", in its " + std::string(form) + " form.";
  header.Guide =
      "Every step shows the line typed, the code it ran, what it gave back and printed, a "
      "picture of the structure after it and the heap the structure holds.";
  if (info.PrintsIn != "en") {
    header.PrintedIn = info.PrintsIn;
  }
  return header;
}

// The line without the mark the terminal transcript gives its kind.
std::string Unmarked(const std::string& text, std::string_view mark) {
  return text.starts_with(mark) ? text.substr(mark.size()) : text;
}

// Adds `text` to the last block when it is of the same kind: the lines of
// one call's printing, or the code of a declaration, read as one block.
void Append(std::vector<Block>& blocks, BlockKind kind, const std::string& text) {
  const bool joined = kind == BlockKind::kCode || kind == BlockKind::kOutput ||
                      kind == BlockKind::kErrors || kind == BlockKind::kComment;
  if (joined && !blocks.empty() && blocks.back().Kind == kind) {
    if (kind == BlockKind::kCode) {
      blocks.back().Text += '\n';
    }
    blocks.back().Text += text;
  } else {
    blocks.push_back({kind, text});
  }
  if (kind != BlockKind::kCode && kind != BlockKind::kResult) {
    blocks.back().Text += '\n';
  }
}

// The call a stepped line made, as its line of code says it.
std::string CallOf(std::span<const play::Line> lines) {
  for (std::size_t at = lines.size(); at-- > 0;) {
    const play::Line& line = lines[at];
    if (line.Kind == play::LineKind::kCode) {
      return line.Text.ends_with(';') ? line.Text.substr(0, line.Text.size() - 1) : line.Text;
    }
  }
  return "";
}

// The lines a stepped call ran, each with the structure drawn at it; as on
// the demonstrations' pages, only the first lines get pictures.
InnerRun InnerRunOf(const play::Step& step, const play::Session& session) {
  const std::span<const play::Line> lines(step.Lines);
  InnerRun run;
  run.Call = CallOf(lines.first(step.Stepped.front()));
  const std::size_t count = step.Stepped.size() - 1;
  for (std::size_t index = 0; index < count; ++index) {
    InnerStep& inner =
        run.Steps.emplace_back(InnerStepOf(session.StepOf(index), session.Steps().Steps[index]));
    if (index < tour::kInsidePictures) {
      inner.Shots.push_back({std::string(session.StructureName()), session.StepPicture(index)});
    }
  }
  if (count > tour::kInsidePictures) {
    run.Note = FirstPicturesNote(tour::kInsidePictures);
  }
  return run;
}

// Adds one line of a call's transcript to its step on the page.
void AddLine(PageStep& page, const play::Line& line, const play::Session& session) {
  switch (line.Kind) {
    case play::LineKind::kCode:
      Append(page.Blocks, BlockKind::kCode, line.Text);
      break;
    case play::LineKind::kReturned:
      Append(page.Blocks, BlockKind::kResult, Unmarked(line.Text, play::kReturnedMark));
      break;
    case play::LineKind::kPrinted:
    case play::LineKind::kHelp:
      Append(page.Blocks, BlockKind::kOutput, line.Text);
      break;
    case play::LineKind::kPrintedOnError:
      Append(page.Blocks, BlockKind::kErrors, line.Text);
      break;
    case play::LineKind::kNote:
      Append(page.Blocks, BlockKind::kComment, Unmarked(line.Text, play::kNoteMark));
      break;
    case play::LineKind::kHeap:
      page.Heap = session.Held();
      break;
    case play::LineKind::kDrawing:
    case play::LineKind::kChanges:  // the picture's words say it
      break;
  }
}

}  // namespace

PlayPage::PlayPage(std::ostream& out, const play::Session& session)
    : prompt_(std::string(session.StructureName()) + "> "), writer_(out, HeaderOf(session)) {}

void PlayPage::Add(std::string_view typed, const play::Step& step, const play::Session& session) {
  if (step.Lines.empty() && step.Error.empty()) {
    return;
  }
  PageStep page;
  if (!typed.empty()) {
    page.Blocks.push_back({BlockKind::kTyped, prompt_ + std::string(typed)});
  }
  if (!step.Error.empty()) {
    Append(page.Blocks, BlockKind::kErrors, "error: " + step.Error);
  }
  // A stepped call's lines fold under it; what it gave back, printed and
  // left on the heap follow as for any call.
  const std::span<const play::Line> lines(step.Lines);
  const std::size_t insideBegin = step.Stepped.empty() ? lines.size() : step.Stepped.front();
  const std::size_t insideEnd = step.Stepped.empty() ? lines.size() : step.Stepped.back();
  if (!step.Stepped.empty()) {
    page.Inside = InnerRunOf(step, session);
  }
  for (const play::Line& line : lines.first(insideBegin)) {
    AddLine(page, line, session);
  }
  for (const play::Line& line : lines.subspan(insideEnd)) {
    AddLine(page, line, session);
  }
  // A line that could not be run changed nothing; after the end there is
  // nothing left to draw.
  if (step.Error.empty() && !session.Ended()) {
    page.Shots.push_back({std::string(session.StructureName()), session.Picture()});
  }
  writer_.Step(page);
}

void PlayPage::Finish(const play::Session& session) {
  writer_.Finish("", "the session", session.Held());
}

}  // namespace ds::pages
