#ifndef DS_PAGES_PAGE_LAYOUT_H_
#define DS_PAGES_PAGE_LAYOUT_H_

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "common/live_heap.h"
#include "draw/svg.h"
#include "play/step_text.h"
#include "stepping/recorder.h"
#include "tour/recording.h"

// The layout every page shares, the demonstrations' and the playground's:
// one self-contained HTML file, its style and every picture (SVG) inline, a
// list of steps readable in order with no script, and a small script that
// moves from step to step with the keyboard. A page is written as its steps
// come, each step reaching the file before the next is made, and no earlier
// picture is kept: a long session is never held whole.

namespace ds::pages {

// What a part of a step holds; each kind has its own style.
enum class BlockKind {
  kTyped,    // the line a person typed, with its prompt
  kComment,  // words about the step, each line ended by '\n'
  kCode,     // the C++ it ran
  kResult,   // the literal it gave back
  kOutput,   // what it wrote on standard output, each line ended by '\n'
  kErrors,   // what it wrote on standard error, each line ended by '\n'
};

struct Block {
  BlockKind Kind;
  std::string Text;
};

// One line that a step's call ran, stepped inside: where it was, the
// function's source with that line marked, the variables in scope (or every
// call under way), and the structures drawn at it.
struct InnerStep {
  std::string Where;                // "step 3 of 11: line 51 of Delete, containers/..."
  std::vector<std::string> Source;  // the function's lines: "=>  51 |     found = ..."
  std::size_t Marked = 0;           // the line about to run, in Source
  std::vector<std::string> Notes;   // "found = @2 -> node 1", one a line
  std::vector<tour::Shot> Shots;
  // The helper folded by default that the step is inside ("IsOnChain"),
  // or empty: the page folds its steps as the playground steps over them.
  std::string Helper;
};

// An inner step as the playground shows it: where it is, the source with
// the line about to run marked, then the variables, their addresses written
// by `address`. The terminal's drawing is left out: the step's pictures show
// the same state.
InnerStep InnerStepOf(const play::ShownStep& step, const stepping::Step& recorded,
                      const play::AddressWriter& address = play::HexAddress);

// What an inner run says when only its first `drawn` lines have pictures.
std::string FirstPicturesNote(std::size_t drawn);

// Every line a step's call ran, folded under the step.
struct InnerRun {
  std::string Call;  // "Delete(&list, 5)"
  std::vector<InnerStep> Steps;
  std::string Note;  // what the run left out, if anything
};

struct PageStep {
  std::vector<Block> Blocks;      // in the order they are shown
  std::vector<tour::Shot> Shots;  // the structures after the step
  std::optional<HeapFigure> Heap;
  std::optional<InnerRun> Inside;  // the lines of its call, when it was stepped inside
};

struct PageHeader {
  std::string Title;       // the window's title
  std::string Heading;     // the page's one heading
  std::string Summary;     // a sentence under it
  std::string Guide;       // what every step shows
  bool LinkIndex = false;  // a link back to index.html beside the page
  // The language of what the program printed when it is not the page's
  // English ("cs"), so that a reader's voice says it as written.
  std::string PrintedIn;
};

class PageWriter {
 public:
  // Writes the head of the page and its header.
  PageWriter(std::ostream& out, const PageHeader& header);
  ~PageWriter() = default;
  PageWriter(const PageWriter&) = delete;
  PageWriter& operator=(const PageWriter&) = delete;

  void Step(const PageStep& step);

  // Writes the closing words, if any, the heap still held at the end of
  // `what` ("the run") and the end of the page.
  void Finish(std::string_view closing, std::string_view what, HeapFigure end);

 private:
  void Inside(const InnerRun& run);
  void InnerStepItem(const InnerStep& step);
  void Pictures(const std::vector<tour::Shot>& shots, std::string_view kind);
  void Legend(unsigned marks);

  // A step that changes nothing is drawn as the one before it, without
  // rendering it again; no earlier picture is kept.
  std::string Svg(const draw::Picture& picture);
  static std::string Placeholder(std::string_view reason);

  std::ostream& out_;
  std::string printedIn_;
  draw::SvgRenderer renderer_;
  std::string lastDot_;
  std::string lastSvg_;
  std::size_t steps_ = 0;
  unsigned explained_ = 0;  // the marks (draw/picture.h) the legend has told
};

// The start of any page up to its <body>, the style included.
void WriteHead(std::ostream& out, std::string_view title);

// The file opened for a page; throws std::runtime_error naming it when it
// cannot be opened.
std::ofstream OpenForWriting(const std::filesystem::path& file);

// Closes it; throws std::runtime_error naming it when what was written did
// not all reach it.
void Close(std::ofstream& out, const std::filesystem::path& file);

}  // namespace ds::pages

#endif  // DS_PAGES_PAGE_LAYOUT_H_
