/*
 * Words calls, returned values and the heap line, and does the accounting around each measured
 * call. Measured reads the heap and starts the capture when it is made; when it goes, it adds the
 * structure's share of the change to held_ and turns the captured output into lines. The caller
 * adds the returned value after that, so it stands below what the call printed.
 */
#include "play/transcript_writer.h"

#include <cstddef>
#include <new>

#include "text/heap_words.h"
#include "text/literal.h"

namespace ds::play {
namespace {

HeapFigure Difference(const HeapFigure& after, const HeapFigure& before) {
  return {after.Blocks - before.Blocks, after.Bytes - before.Bytes};
}

// The captured text as lines; a last line without its end is a line too.
void AddPrinted(std::vector<Line>& lines, LineKind kind, const std::string& text) {
  // "a\n\nb" gives the three lines "a", "" and "b"; "a\n" gives just "a", since `start` then
  // equals the size. Empty text gives no line.
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) {
      end = text.size();
    }
    lines.push_back({kind, text.substr(start, end - start)});
    start = end + 1;
  }
}

}  // namespace

TranscriptWriter::TranscriptWriter(Form form, std::string variable, HeapSource heap)
    : form_(form), variable_(std::move(variable)), heap_(std::move(heap)) {}

std::string TranscriptWriter::CallText(std::string_view operation,
                                       std::initializer_list<std::string> arguments) const {
  std::string text;
  // Empty for a class, whose first argument follows the bracket directly; a record already has its
  // own address as first argument. For a variable `s`, Pop without arguments gives "s.Pop();" or
  // "Pop(&s);".
  std::string separator;
  if (form_ == Form::kRecord) {
    text.append(operation).append("(&").append(variable_);
    separator = ", ";
  } else {
    text.append(variable_).append(".").append(operation).append("(");
  }
  for (const auto& argument : arguments) {
    text += separator + argument;
    separator = ", ";
  }
  return text + ");";
}

void TranscriptWriter::Returned(int value) {
  Add(LineKind::kReturned, std::string(kReturnedMark) + std::to_string(value));
}

// A bare string literal passed to Returned would choose this overload, because pointer to bool
// ranks above the conversion to std::string; pass a std::string for text.
void TranscriptWriter::Returned(bool value) {
  Add(LineKind::kReturned, std::string(kReturnedMark) + (value ? "true" : "false"));
}

void TranscriptWriter::Returned(char value) {
  Add(LineKind::kReturned, std::string(kReturnedMark) + text::CharLiteral(value));
}

void TranscriptWriter::Returned(const std::string& value) {
  Add(LineKind::kReturned, std::string(kReturnedMark) + text::StringLiteral(value));
}

void TranscriptWriter::HeapLine() {
  if (CountsHeap()) {
    Add(LineKind::kHeap, "// live heap: " + text::HeapWords(held_));
  }
}

// The members are set in the order they are declared, so the heap is read before the capture is
// built. What the capture takes then falls inside the measured span, and the destructor subtracts
// it.
TranscriptWriter::Measured::Measured(TranscriptWriter& transcript)
    : transcript_(transcript),
      before_(transcript.heap_ ? transcript.heap_() : HeapFigure{}),
      capture_(transcript.heap_) {}

TranscriptWriter::Measured::~Measured() {
  if (transcript_.heap_) {
    // Read while the capture still holds its text, before Take hands it out. If the heap went from
    // 10 blocks to 15, the capture took 2 and a recording 1, held_ grows by 5 - 2 - 1 = 2. For a
    // stepped call, Kept has already set recorded_, since it is declared after Measured and so
    // destroyed first.
    const HeapFigure change = Difference(Difference(transcript_.heap_(), before_),
                                         {capture_.Out.Taken().Blocks + capture_.Err.Taken().Blocks,
                                          capture_.Out.Taken().Bytes + capture_.Err.Taken().Bytes});
    transcript_.held_ = transcript_.held_ + change - transcript_.recorded_;
  }
  // Cleared so that the next call, if it is not stepped, does not subtract this recording again.
  transcript_.recorded_ = {};
  // Taking the printed text allocates, and a destructor must not throw:
  // what cannot be kept is said, when there is memory left to say it.
  try {
    const std::string out = capture_.Out.Take();
    const std::string err = capture_.Err.Take();
    // All of standard output comes before all of standard error, whatever order the call wrote
    // them in.
    AddPrinted(transcript_.lines_, LineKind::kPrinted, out);
    AddPrinted(transcript_.lines_, LineKind::kPrintedOnError, err);
  } catch (const std::bad_alloc&) {
    try {
      transcript_.Note("std::bad_alloc: what the call printed could not be kept");
    } catch (const std::bad_alloc&) {
      // Not even the note fits: the printed lines are lost unsaid.
    }
  }
}

}  // namespace ds::play
