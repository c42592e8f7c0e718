/*
 * Writes one HTML page to a stream from front to back, with nothing going back to change what is
 * already out. The PageWriter constructor writes all up to the open list of steps, each call of
 * Step appends one list item, and Finish closes the list and the document, so Finish comes once,
 * after the last Step. Between steps the writer carries the step count, the last picture rendered
 * and the marks already explained, which is why a step's output can depend on the steps before it.
 * Text from callers is escaped on its way out, while the style and the scripts go out as they
 * stand.
 */
#include "pages/page_layout.h"

#include <stdexcept>

#include "draw/legend.h"
#include "pages/lecture.h"
#include "pages/print_style.h"
#include "play/step_moves.h"
#include "text/heap_words.h"
#include "text/literal.h"
#include "text/markup.h"

namespace ds::pages {
namespace {

// "1 line", "11 lines".
std::string LinesWord(std::size_t count) {
  // Zero takes the plural too, so a run with no steps reads "0 lines".
  return std::to_string(count) + (count == 1 ? " line" : " lines");
}

// The class names here are those the functions below put on their elements, and the script also
// looks up li.step, figure.picture and the id fit, so a rename has to reach all three. Order
// matters where selectors weigh the same: the p.end rule follows the one it shares with p.heap,
// and so its larger size wins.
constexpr std::string_view kStyle = R"(
body { font: 16px/1.45 system-ui, sans-serif; margin: 0 auto; max-width: 62rem; padding: 1rem 1.5rem;
       color: #1d1d1f; background: #fafafa; }
h1 { margin-bottom: 0.2rem; }
header p { margin-top: 0; color: #555; }
ol.steps { list-style: none; padding: 0; counter-reset: step; }
li.step { counter-increment: step; background: #fff; border: 1px solid #ddd; border-radius: 6px;
          margin: 0.8rem 0; padding: 0.6rem 1rem; }
li.step::before { content: "Step " counter(step); float: right; color: #666; font-size: 0.8rem; }
li.step.current { border-color: #1f4e8c; box-shadow: 0 0 0 2px #cfe2ff; }
p.comment { white-space: pre-line; color: #2d5f2d; margin: 0.2rem 0; }
pre { margin: 0.3rem 0; padding: 0.3rem 0.6rem; border-radius: 4px; overflow-x: auto; }
pre.typed { background: #fff7e0; }
pre.code { background: #eef3fb; font-weight: bold; }
pre.output { background: #f4f4f4; }
pre.errors { background: #fdecee; color: #b00020; }
p.result { margin: 0.2rem 0; }
div.pictures { display: flex; flex-wrap: wrap; gap: 1rem; align-items: flex-start; }
figure { margin: 0.3rem 0; max-width: 100%; overflow-x: auto; }
figure svg { display: block; }
/* Fitted (the switch on, the default) a picture shrinks to the page's width,
   never grows; at its natural size one wider than the page scrolls in its
   frame. CSS alone reads the switch: it works without the script. */
body:has(#fit:checked) figure svg { max-width: 100%; height: auto; }
.page-controls { display: flex; flex-wrap: wrap; gap: 0.4rem 1.2rem; align-items: center;
                 font-size: 0.9rem; color: #555; }
@media print { .page-controls { display: none; } }
figure:focus-visible { outline: 2px solid #1f4e8c; outline-offset: 2px; }
figcaption { font-size: 0.85rem; color: #555; max-width: 40rem; position: sticky; left: 0; }
.legend { font-size: 0.85rem; color: #444; max-width: 40rem; }
p.heap, p.end { font-size: 0.85rem; color: #555; margin: 0.2rem 0; }
p.end { font-size: 1rem; color: #1d1d1f; }
details.inside { margin: 0.4rem 0; }
details.inside summary { cursor: pointer; color: #1f4e8c; }
ol.inside { list-style: none; padding: 0; margin: 0.3rem 0 0 0.8rem; }
li.inside { border-left: 3px solid #cfe2ff; padding: 0.2rem 0 0.2rem 0.6rem; margin: 0.5rem 0; }
p.where { font-size: 0.85rem; color: #555; margin: 0.2rem 0; }
pre.source { background: #f7f7f7; font-size: 0.85rem; }
pre.source mark { background: #fff3b0; }
pre.variables { background: #f4f8f4; font-size: 0.85rem; }
kbd { border: 1px solid #bbb; border-radius: 3px; padding: 0 0.3rem; font-size: 0.8rem; }
)";

// Two boxes and a link, written into the page so that a page needs no other
// file, not even for its icon (the playground's pages carry the same).
constexpr std::string_view kIcon =
    "data:image/svg+xml,%3Csvg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 16 16'%3E%3Cg "
    "fill='none' stroke='%231f4e8c' stroke-width='1.5'%3E%3Crect x='1' y='5' width='5' "
    "height='6'/%3E%3Crect x='10' y='5' width='5' height='6'/%3E%3Cpath d='M6 "
    "8h4'/%3E%3C/g%3E%3C/svg%3E";

// Moves between steps with the keyboard, lets the keyboard reach a picture
// that scrolls sideways in its frame, and keeps the reader's choice of
// fitted pictures (for every page, as the playground keeps it); the page
// reads the same without it.
constexpr std::string_view kScript = R"(
(function () {
  var steps = document.querySelectorAll("li.step");
  var frames = document.querySelectorAll("figure.picture");
  var fit = document.getElementById("fit");
  var at = -1;
  try {
    fit.checked = localStorage.getItem("dsdemo-fit-pictures") !== "natural";
  } catch (refused) {
    // the default
  }
  fit.addEventListener("change", function () {
    try {
      localStorage.setItem("dsdemo-fit-pictures", fit.checked ? "fit" : "natural");
    } catch (refused) {
      // kept until the page is left
    }
    markScrollable();
  });
  function go(to) {
    if (to < 0 || to >= steps.length) return;
    if (at >= 0) steps[at].classList.remove("current");
    at = to;
    steps[at].classList.add("current");
    steps[at].scrollIntoView({block: "start"});
  }
  function markScrollable() {
    for (var i = 0; i < frames.length; ++i) {
      if (frames[i].scrollWidth > frames[i].clientWidth) frames[i].tabIndex = 0;
      else frames[i].removeAttribute("tabindex");
    }
  }
  document.addEventListener("keydown", function (event) {
    if (event.target === fit) return;
    if (event.key === "j" || event.key === "n") go(at + 1);
    if (event.key === "k" || event.key === "p") go(at - 1);
  });
  window.addEventListener("resize", markScrollable);
  markScrollable();
})();
)";

// Escaping comes last, after VisibleLines, so that the tags around the text are the only markup a
// block adds.
void WriteBlock(std::ostream& out, const Block& block, std::string_view printedIn) {
  // Whatever bytes the text holds (a key typed with a NUL, malformed UTF-8),
  // the page stays valid UTF-8 with no control byte but line breaks and tabs.
  const std::string escaped = text::EscapeMarkup(text::VisibleLines(block.Text));
  // Begins with a space because it follows the class attribute directly: "cs" gives a lang
  // attribute of cs, and an empty language adds nothing. Only output and errors carry it, as they
  // hold what the program itself printed; the other kinds are in the page's own language.
  const std::string language =
      printedIn.empty() ? "" : " lang=\"" + text::EscapeMarkup(printedIn) + "\"";
  // There is no default case: a kind added to BlockKind writes nothing until it gets a case here.
  switch (block.Kind) {
    case BlockKind::kTyped:
      out << "<pre class=\"typed\">" << escaped << "</pre>\n";
      break;
    case BlockKind::kComment:
      out << "<p class=\"comment\">" << escaped << "</p>\n";
      break;
    case BlockKind::kCode:
      out << "<pre class=\"code\"><code>" << escaped << "</code></pre>\n";
      break;
    case BlockKind::kResult:
      out << "<p class=\"result\">gives <code>" << escaped << "</code></p>\n";
      break;
    case BlockKind::kOutput:
      out << "<pre class=\"output\"" << language << ">" << escaped << "</pre>\n";
      break;
    case BlockKind::kErrors:
      out << "<pre class=\"errors\"" << language << ">" << escaped << "</pre>\n";
      break;
  }
}

}  // namespace

// Leaves the body element open, so whoever calls this has to close body and html. The shared style
// goes first and the lecture, projector and print styles after it, so that among rules of equal
// weight the later sheets win; moving kStyle to the end would undo that.
void WriteHead(std::ostream& out, std::string_view title) {
  out << "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
         "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
         "<link rel=\"icon\" href=\""
      << kIcon << "\">\n"
      << "<title>" << text::EscapeMarkup(title) << "</title>\n<style>" << kStyle << kLectureStyle
      << draw::ProjectorMarksStyle() << kPrintStyle << "</style>\n</head>\n<body>\n";
}

// The stream is held by reference and must outlive the writer; the header is needed only during
// construction, since the language is copied.
PageWriter::PageWriter(std::ostream& out, const PageHeader& header)
    : out_(out), printedIn_(header.PrintedIn) {
  WriteHead(out_, header.Title);
  out_ << "<header>\n";
  if (header.LinkIndex) {
    out_ << "<nav><a href=\"index.html\">All demonstrations</a></nav>\n";
  }
  // The box is written checked, so pictures are fitted even with no script. The script uses the
  // element with the id fit without testing that it exists, so the box has to stay on the page.
  // The main element and the list opened at the end stay open until Finish.
  out_ << "<h1>" << text::EscapeMarkup(header.Heading) << "</h1>\n<p>"
       << text::EscapeMarkup(header.Summary) << "</p>\n<p class=\"heap\">"
       << text::EscapeMarkup(header.Guide)
       << " <span class=\"keys\">Keys <kbd>j</kbd> and <kbd>k</kbd> move from step to "
          "step.</span></p>\n"
          "<div class=\"page-controls\"><label><input type=\"checkbox\" id=\"fit\" checked> "
          "Fit each picture to the width (off: its natural size, scrolled in its frame)</label>\n"
          "<button type=\"button\" id=\"lecture\" hidden>Lecture: a step a slide</button></div>\n"
          "</header>\n<main>\n"
          "<ol class=\"steps\">\n";
}

// Writes one complete list item: the blocks in the order given, the folded inner run, the pictures
// after the step, then the heap.
void PageWriter::Step(const PageStep& step) {
  // Counted before it is written, so the first step gets the id step-1, in line with the "Step 1"
  // that the style's counter shows.
  out_ << "<li class=\"step\" id=\"step-" << ++steps_ << "\">\n";
  for (const Block& block : step.Blocks) {
    WriteBlock(out_, block, printedIn_);
  }
  if (step.Inside) {
    Inside(*step.Inside);
  }
  Pictures(step.Shots, "picture");
  // Tests whether there is a figure, not its size: a heap of zero still gets its line.
  if (step.Heap) {
    out_ << "<p class=\"heap\">Live heap: " << text::HeapWords(*step.Heap) << "</p>\n";
  }
  // Each step reaches the file as it is written: a page cut short by a
  // failure still shows every step before it.
  out_ << "</li>\n" << std::flush;
}

std::string FirstPicturesNote(std::size_t drawn) {
  return "Pictures are drawn for the first " + std::to_string(drawn) + " lines only.";
}

InnerStep InnerStepOf(const play::ShownStep& step, const stepping::Step& recorded,
                      const play::AddressWriter& address) {
  InnerStep inner;
  inner.Where = play::WhereText(step);
  inner.Helper = play::FoldedHelperOf(recorded);
  for (play::Line& line : play::SourceLines(step)) {
    inner.Source.push_back(std::move(line.Text));
  }
  if (step.Source != nullptr) {
    inner.Marked = static_cast<std::size_t>(step.Here().Line - step.Source->First);
  }
  inner.Notes = play::VariableNotes(step, address);
  return inner;
}

// Folded, so that the page reads as the steps between calls until a reader
// opens one; a <details> element opens with no script. The lines of a
// helper that the stepper steps over by default (play/step_moves.h) are
// folded again inside, a run of them under one summary.
void PageWriter::Inside(const InnerRun& run) {
  out_ << "<details class=\"inside\">\n<summary>Inside <code>" << text::EscapeMarkup(run.Call)
       << "</code>: " << LinesWord(run.Steps.size()) << "</summary>\n";
  if (!run.Note.empty()) {
    out_ << "<p class=\"where\">" << text::EscapeMarkup(run.Note) << "</p>\n";
  }
  out_ << "<ol class=\"inside\">\n";
  // The header has no increment because both branches move on by themselves: one step for a plain
  // line, a whole run for a helper.
  for (std::size_t at = 0; at < run.Steps.size();) {
    const std::string& helper = run.Steps[at].Helper;
    if (helper.empty()) {
      InnerStepItem(run.Steps[at++]);
      continue;
    }
    // Finds the end of the run of neighbours with the same helper. For the helpers "",
    // "IsOnChain", "IsOnChain", "" the second pass starts at 1 and stops with end at 3, so the
    // summary says 2 lines. The step at the start matches itself, so a run has at least one step
    // and the outer loop advances. Two different helpers in a row get a fold each.
    std::size_t end = at;
    while (end < run.Steps.size() && run.Steps[end].Helper == helper) {
      ++end;
    }
    // The fold is wrapped in a list item of its own because its parent is a list; the helper's
    // steps then form a second list inside it.
    out_ << "<li class=\"helper\">\n<details class=\"inside helper\">\n<summary>Inside <code>"
         << text::EscapeMarkup(helper) << "</code>: " << LinesWord(end - at)
         << ", a helper the stepper steps over</summary>\n<ol class=\"inside\">\n";
    // Uses the outer index, which ends up at end, where the outer loop resumes.
    for (; at < end; ++at) {
      InnerStepItem(run.Steps[at]);
    }
    out_ << "</ol>\n</details>\n</li>\n";
  }
  out_ << "</ol>\n</details>\n";
}

void PageWriter::InnerStepItem(const InnerStep& step) {
  out_ << "<li class=\"inside\">\n<p class=\"where\">" << text::EscapeMarkup(step.Where)
       << "</p>\n<pre class=\"source\">";
  // The mark element is put around text that is already escaped, so it stays markup while the
  // source's own angle brackets do not. The line break is left outside it. If Marked lies past the
  // end of Source, no line is highlighted.
  for (std::size_t line = 0; line < step.Source.size(); ++line) {
    const std::string escaped = text::EscapeMarkup(text::Visible(step.Source[line]));
    out_ << (line == step.Marked ? "<mark>" + escaped + "</mark>" : escaped) << "\n";
  }
  out_ << "</pre>\n";
  if (!step.Notes.empty()) {
    out_ << "<pre class=\"variables\">";
    for (const std::string& note : step.Notes) {
      out_ << text::EscapeMarkup(text::Visible(note)) << "\n";
    }
    out_ << "</pre>\n";
  }
  // The kind holds two classes, so these figures still match figure.picture in the script and can
  // be scrolled by keyboard like the others.
  Pictures(step.Shots, "picture inside");
  out_ << "</li>\n";
}

// Draws the shots side by side, then explains below them the marks that the page has not explained
// yet.
void PageWriter::Pictures(const std::vector<tour::Shot>& shots, std::string_view kind) {
  if (shots.empty()) {
    return;
  }
  // Gathered over all the shots first, since the opening tag below already depends on whether any
  // of them shows a change.
  unsigned marks = 0;
  for (const tour::Shot& shot : shots) {
    marks |= shot.Picture.Model.Marks;
  }
  // What a lecture asks the class to predict before showing it.
  constexpr unsigned kChangeMarks = draw::kMarkNew | draw::kMarkChanged | draw::kMarkGhost;
  out_ << "<div class=\"pictures\"" << ((marks & kChangeMarks) != 0 ? " data-changes" : "")
       << ">\n";
  for (const tour::Shot& shot : shots) {
    out_ << "<figure class=\"" << kind << "\">\n"
         << Svg(shot.Picture) << "<figcaption><code>" << text::EscapeMarkup(shot.Name)
         << "</code>: " << text::EscapeMarkup(shot.Picture.Alt) << "</figcaption>\n</figure>\n";
  }
  out_ << "</div>\n";
  // Passes on only the marks not yet told, and must come before the update below, which would
  // otherwise leave nothing to explain. With explained_ at binary 011 and marks at 110, the legend
  // gets 100 and explained_ becomes 111.
  Legend(marks & ~explained_);
  explained_ |= marks;
}

// What the marks first drawn here mean, once on the page.
void PageWriter::Legend(unsigned marks) {
  const std::vector<draw::LegendEntry> entries = draw::LegendOf(marks);
  if (entries.empty()) {
    return;
  }
  out_ << "<p class=\"legend\">" << (entries.size() == 1 ? "A mark" : "Marks")
       << " first drawn here: ";
  // Entries are split by semicolons because a comma already parts each look from its meaning.
  for (std::size_t i = 0; i < entries.size(); ++i) {
    out_ << (i == 0 ? "" : "; ") << text::EscapeMarkup(entries[i].Look) << ", "
         << text::EscapeMarkup(entries[i].Meaning);
  }
  out_ << ".</p>\n";
}

void PageWriter::Finish(std::string_view closing, std::string_view what, HeapFigure end) {
  out_ << "</ol>\n";
  if (!closing.empty()) {
    out_ << "<p class=\"comment\">" << text::EscapeMarkup(closing) << "</p>\n";
  }
  // Compared with a default HeapFigure, so the closing words say that everything was freed just
  // when the figure equals that default.
  out_ << "<p class=\"end\">At the end of " << text::EscapeMarkup(what) << ": "
       << text::HeapWords(end) << " live"
       << (end == HeapFigure{} ? ": everything was freed." : ", not freed.") << "</p>\n";
  // The scripts stand after the content because kScript looks up the steps, the figures and the
  // box as soon as it runs; in the head it would find none of them.
  out_ << "</main>\n<script>" << kScript << kLectureScript << "</script>\n</body>\n</html>\n";
}

std::string PageWriter::Svg(const draw::Picture& picture) {
  // The Dot text is the key of a cache of one picture: equal text means the SVG at hand is used
  // again. With several pictures in a step, the comparison is with the one drawn just before, not
  // with the same structure in the last step.
  if (picture.Dot != lastDot_) {
    try {
      lastSvg_ = renderer_.Render(picture.Dot);
    } catch (const std::runtime_error& failure) {
      // Key and picture are cleared together, so that the next picture is rendered anew, even if
      // it equals the one drawn before the failure. Exceptions of other types are not caught here
      // and leave through Step.
      lastDot_.clear();
      lastSvg_.clear();
      return Placeholder(failure.what());
    }
    // Set only after Render has returned, so the key does not name a picture that was never drawn.
    lastDot_ = picture.Dot;
  }
  // The element has to begin with the four characters that open an svg tag: they are cut off and
  // written again with the aria-hidden attribute after them. The view is copied into the returned
  // string, which therefore outlasts the next rendering.
  const std::string_view element = draw::SvgElement(lastSvg_);
  // The caption under the picture says in its words what it shows: a screen
  // reader reads them there once, and skips the drawing.
  return "<svg aria-hidden=\"true\"" + std::string(element.substr(4));
}

// A picture Graphviz could not render: said where it would be, with its
// reason, and the page goes on; the caption still tells what it shows.
std::string PageWriter::Placeholder(std::string_view reason) {
  return "<pre class=\"errors\">This picture could not be drawn: " +
         text::EscapeMarkup(text::Visible(reason)) + "</pre>\n";
}

std::ofstream OpenForWriting(const std::filesystem::path& file) {
  // Binary mode keeps line breaks as the single characters written, on Windows too, so a page has
  // the same bytes everywhere. An existing file is emptied.
  std::ofstream out(file, std::ios::binary);
  if (!out) {
    throw std::runtime_error("cannot write '" + file.string() + "'");
  }
  return out;
}

void Close(std::ofstream& out, const std::filesystem::path& file) {
  // Closing flushes what is still buffered, and a failure then sets the stream's state, as do
  // earlier failed writes, so the one test below covers them all. Left to the destructor, the same
  // failure would pass unnoticed.
  out.close();
  if (!out) {
    throw std::runtime_error("cannot write '" + file.string() + "'");
  }
}

}  // namespace ds::pages
