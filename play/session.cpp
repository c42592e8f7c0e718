#include "play/session.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <climits>
#include <cstdint>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "play/lexer.h"
#include "play/playground.h"
#include "play/step_moves.h"
#include "play/step_text.h"
#include "text/literal.h"
#include "view/step_namer.h"

namespace ds::play {
namespace {

// The commands every session knows besides its structure's.
constexpr std::array kGeneralCommands{
    Command{"draw", Takes::kNothing, "the picture of the structure as it is now"},
    Command{"help", Takes::kNothing, "this list"},
    Command{"quit", Takes::kNothing,
            "tears the structure down and ends (so does the end of input)"},
};

Form FormOf(const Options& options) {
  const StructureInfo* info = FindStructure(options.Structure);
  if (options.ChosenForm) {
    return *options.ChosenForm;
  }
  return info->HasClass ? Form::kClass : Form::kRecord;
}

Sizes SizesOf(const Options& options) {
  Sizes sizes;
  sizes.Capacity = options.Capacity;
  sizes.VertexCount = options.VertexCount.value_or(0);
  sizes.TreeHeight = options.TreeHeight;
  return sizes;
}

std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return lower;
}

std::size_t EditDistance(std::string_view a, std::string_view b) {
  std::vector<std::size_t> row(b.size() + 1);
  for (std::size_t j = 0; j <= b.size(); ++j) {
    row[j] = j;
  }
  for (std::size_t i = 1; i <= a.size(); ++i) {
    std::size_t diagonal = row[0];
    row[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t above = row[j];
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
      diagonal = above;
    }
  }
  return row[b.size()];
}

// "; nearest: insert" for a word that may be a mistyped command: the
// commands at the least edit distance from it. A word much longer than
// every command is a mistake of another kind, and is not compared letter by
// letter.
std::string Nearest(const std::string& word, const std::vector<Command>& known) {
  constexpr std::size_t kMostTypos = 3;
  std::size_t longest = 0;
  for (const Command& candidate : known) {
    longest = std::max(longest, candidate.Name.size());
  }
  if (word.size() > longest + kMostTypos) {
    return "";
  }
  std::vector<std::size_t> distances;
  distances.reserve(known.size());
  for (const Command& candidate : known) {
    distances.push_back(EditDistance(word, candidate.Name));
  }
  const std::size_t nearest = *std::min_element(distances.begin(), distances.end());
  std::string names;
  for (std::size_t i = 0; i < known.size(); ++i) {
    if (distances[i] == nearest) {
      names += (names.empty() ? "" : ", ") + std::string(known[i].Name);
    }
  }
  return "; nearest: " + names;
}

std::string_view Syntax(Takes takes) {
  switch (takes) {
    case Takes::kNothing:
      return "";
    case Takes::kValue:
      return " N";
    case Takes::kKey:
      return " KEY";
    case Takes::kCharacter:
      return " C";
    case Takes::kTwoVertices:
      return " A B";
    case Takes::kDepth:
      return " [DEPTH]";
  }
  return "";
}

// What a command takes, in words, with an example: "a whole number, as in: insert 5".
std::string Expected(const Command& command) {
  const std::string name(command.Name);
  switch (command.Argument) {
    case Takes::kNothing:
      return "no argument";
    case Takes::kValue:
      return "a whole number, as in: " + name + " 5";
    case Takes::kKey:
      return "one key, as in: " + name + " m or " + name + " \"two words\"";
    case Takes::kCharacter:
      return "one character, as in: " + name + " a or " + name + " \"\\0\"";
    case Takes::kTwoVertices:
      return "two vertices, as in: " + name + " 1 2";
    case Takes::kDepth:
      return "a depth or nothing, as in: " + name + " or " + name + " 1";
  }
  return "";
}

// A whole number from `low` to `high`, or an error message.
std::string ParseNumber(const Command& command, const Word& word, long long low, long long high,
                        int& number) {
  long long value = 0;
  const char* first = word.Text.data();
  const char* last = first + word.Text.size();
  const auto [end, problem] = std::from_chars(first, last, value);
  if (word.Quoted || word.Text.empty() || end != last ||
      (problem != std::errc() && problem != std::errc::result_out_of_range)) {
    return std::string(command.Name) + " takes " + Expected(command) + "; '" + word.Text +
           "' is not a whole number";
  }
  if (problem == std::errc::result_out_of_range || value < low || value > high) {
    return word.Text + " is out of range: " + std::string(command.Name) +
           " takes a whole number from " + std::to_string(low) + " to " + std::to_string(high);
  }
  number = static_cast<int>(value);
  return "";
}

// The arguments after the command's name, or an error message.
std::string ParseArguments(const Command& command, const std::vector<Word>& words,
                           Arguments& arguments) {
  const std::size_t given = words.size() - 1;
  const auto wrongCount = [&] {
    return std::string(command.Name) + " takes " + Expected(command) + "; got " +
           std::to_string(given) + (given == 1 ? " word" : " words");
  };
  switch (command.Argument) {
    case Takes::kNothing:
      return given == 0 ? "" : wrongCount();
    case Takes::kValue:
      if (given != 1) return wrongCount();
      return ParseNumber(command, words[1], INT_MIN, INT_MAX, arguments.Value);
    case Takes::kKey:
      if (given != 1) return wrongCount();
      arguments.Key = words[1].Text;
      return "";
    case Takes::kCharacter:
      if (given != 1) return wrongCount();
      if (words[1].Text.size() != 1) {
        return std::string(command.Name) + " takes " + Expected(command) + "; got " +
               std::to_string(words[1].Text.size()) + " bytes";
      }
      arguments.Character = words[1].Text[0];
      return "";
    case Takes::kTwoVertices: {
      if (given != 2) return wrongCount();
      std::string problem = ParseNumber(command, words[1], INT_MIN, INT_MAX, arguments.Value);
      if (problem.empty()) {
        problem = ParseNumber(command, words[2], INT_MIN, INT_MAX, arguments.Second);
      }
      return problem;
    }
    case Takes::kDepth:
      if (given > 1) return wrongCount();
      // The outline writes as many tabs as the depth: a bound keeps it short.
      return given == 0 ? "" : ParseNumber(command, words[1], INT_MIN, 100, arguments.Value);
  }
  return "";
}

// A line that ran out of memory, as far as its call got: a call that
// throws leaves the structure as it was (the structures' contract); one
// that ran to its end leaves it as the call left it.
std::string FailureNote(TranscriptWriter::Progress call) {
  switch (call) {
    case TranscriptWriter::Progress::kNotMade:
      return "std::bad_alloc: memory ran out before the call was made; the structure is as it was";
    case TranscriptWriter::Progress::kUnderWay:
      return "std::bad_alloc: the allocation failed, and the structure is as it was";
    case TranscriptWriter::Progress::kRanToEnd:
      break;
  }
  return "std::bad_alloc: the call ran to its end, then memory ran out; the structure is as the "
         "call left it";
}

Step ErrorStep(std::string message) {
  Step step;
  step.Error = std::move(message);
  return step;
}

}  // namespace

std::string CheckOptions(const Options& options) {
  const StructureInfo* info = FindStructure(options.Structure);
  if (info == nullptr) {
    return "unknown structure '" + options.Structure + "'; valid choices: " + StructureNames();
  }
  const std::string name(info->Name);
  if (options.ChosenForm == Form::kRecord && !info->HasRecord) {
    return name + " comes only as a class; valid choices for --form: class";
  }
  if (options.ChosenForm == Form::kClass && !info->HasClass) {
    return name + " comes only as a record; valid choices for --form: record";
  }
  if (options.Capacity) {
    if (!info->TakesCapacity || FormOf(options) != Form::kClass) {
      return "--capacity is for the classes queue and stack (--form class)";
    }
    if (*options.Capacity > kMostCapacity) {
      return "capacity " + std::to_string(*options.Capacity) + " is out of range: at most " +
             std::to_string(kMostCapacity) + " (0 or less gives the class's default)";
    }
  }
  if (info->TakesVertexCount && !options.VertexCount) {
    return name + " needs a vertex count, as in: dstour play graph 9";
  }
  if (!info->TakesVertexCount && options.VertexCount) {
    return name + " takes no vertex count; only graph does";
  }
  if (options.VertexCount && (*options.VertexCount < 0 || *options.VertexCount > kMostVertices)) {
    return "vertex count " + std::to_string(*options.VertexCount) + " is out of range: 0 to " +
           std::to_string(kMostVertices);
  }
  if (options.TreeHeight < 1) {
    return "the tree height limit is at least 1";
  }
  return "";
}

Session::Session(Options options)
    : options_(std::move(options)),
      transcript_(FormOf(options_), std::string(FindStructure(options_.Structure)->Variable),
                  options_.Heap),
      playground_(FindStructure(options_.Structure)->Make(FormOf(options_), SizesOf(options_))) {}

Session::~Session() {
  if (!ended_) {
    try {
      Finish();
    } catch (const std::bad_alloc&) {
      // The transcript of the teardown is lost; the members still free
      // the structure.
    }
  }
}

Form Session::ChosenForm() const { return FormOf(options_); }

// The drawing of the structure as it is now; a drawing that needs more
// memory than there is leaves a note, and the session goes on.
//
// When every operation is drawn, a line under the drawing names what the
// call changed, in the words of the run's picture. Only then: a drawing
// asked for now and then would be compared with whichever picture was
// asked for last (by a page beside the transcript, say), and the same
// script would give different transcripts.
void Session::AddDrawing() {
  try {
    for (auto& line : playground_->View().Draw(options_.Charset, options_.Ink)) {
      transcript_.Add(LineKind::kDrawing, std::move(line));
    }
    if (options_.Draw) {
      if (const std::string changes = Picture().Changes; !changes.empty()) {
        transcript_.Add(LineKind::kChanges, std::string(kChangesMark) + changes);
      }
    }
  } catch (const std::bad_alloc&) {
    transcript_.Note(
        "std::bad_alloc: the drawing needs more memory than there is and is left out; "
        "drawing changed nothing in the structure");
  }
}

Step Session::Start() {
  playground_->Start(transcript_);
  Step step;
  if (options_.Draw) {
    AddDrawing();
  }
  transcript_.HeapLine();
  step.Lines = transcript_.TakeLines();
  return step;
}

Step Session::Run(std::string_view line) {
  try {
    return RunLine(line);
  } catch (const std::bad_alloc&) {
    // The line could not say so in its own transcript: what it wrote so
    // far goes with it, and the caller tells the failure.
    transcript_.TakeLines();
    throw;
  }
}

Step Session::RunLine(std::string_view line) {
  ++lines_;
  steps_ = {};
  stepPictures_.Clear();
  stepDrawings_.clear();
  transcript_.ForgetCall();
  if (ended_) {
    return ErrorStep("the session is over");
  }
  const SplitLine split = Split(line);
  if (!split.Error.empty()) {
    return ErrorStep(split.Error);
  }
  if (split.Words.empty()) {
    return {};
  }
  const std::string name = Lower(split.Words[0].Text);
  if (name == "step") {
    return RunStepped(split.Words);
  }
  std::vector<Command> known = playground_->Commands();
  known.insert(known.end(), kGeneralCommands.begin(), kGeneralCommands.end());
  const auto typed = std::find_if(known.begin(), known.end(),
                                  [&](const Command& candidate) { return candidate.Name == name; });
  if (typed == known.end()) {
    return ErrorStep("unknown command '" + text::ShortVisible(split.Words[0].Text, "...") + "'" +
                     Nearest(name, known) + " (help lists them all)");
  }
  Arguments arguments;
  if (std::string problem = ParseArguments(*typed, split.Words, arguments); !problem.empty()) {
    return ErrorStep(problem);
  }
  Step step;
  if (name == "help") {
    const std::string help = Help();
    for (std::size_t start = 0; start <= help.size();) {
      const std::size_t end = std::min(help.find('\n', start), help.size());
      step.Lines.push_back({LineKind::kHelp, help.substr(start, end - start)});
      start = end + 1;
    }
    return step;
  }
  if (name == "quit") {
    return Finish();
  }
  if (name != "draw") {
    try {
      playground_->Run(name, arguments, transcript_);
    } catch (const std::bad_alloc&) {
      transcript_.Note(FailureNote(transcript_.LastCall()));
    }
  }
  if (options_.Draw || name == "draw") {
    AddDrawing();
  }
  if (name != "draw") {
    transcript_.HeapLine();
  }
  step.Lines = transcript_.TakeLines();
  step.Listed = transcript_.TakeListed();
  return step;
}

// `step COMMAND`: the same call as COMMAND, through its stepped copy; the
// steps come right after the call's line of code.
Step Session::RunStepped(const std::vector<Word>& words) {
  constexpr const char* kUsage = "step takes an operation, as in: step ";
  const std::vector<Command> known = playground_->Commands();
  const std::string example =
      std::string(known.front().Name) + std::string(Syntax(known.front().Argument));
  if (words.size() < 2) {
    return ErrorStep(kUsage + example);
  }
  const std::string name = Lower(words[1].Text);
  const auto typed = std::find_if(known.begin(), known.end(),
                                  [&](const Command& candidate) { return candidate.Name == name; });
  if (typed == known.end()) {
    return ErrorStep("step takes one of this structure's operations; '" +
                     text::ShortVisible(words[1].Text, "...") + "' is not one" +
                     Nearest(name, known) + " (help lists them all)");
  }
  const std::vector<Word> command(words.begin() + 1, words.end());
  Arguments arguments;
  if (std::string problem = ParseArguments(*typed, command, arguments); !problem.empty()) {
    return ErrorStep(problem);
  }
  view::StepNamer namer([this](stepping::Step& step, const view::Shown& shown) {
    playground_->View().Name(step, shown);
  });
  // The terminal's drawing is made where the picture is, with the overlay
  // that knows which held nodes live; a step that shares the picture before
  // shares its drawing too.
  draw::Drawing lastDrawing;
  const auto observe = [this, &namer, &lastDrawing](stepping::Step& step) {
    namer.Name(step);
    stepPictures_.Add(
        draw::OverlayOf(step), step.Changed,
        [this](const draw::Overlay& overlay, view::PictureState& state, bool unchanged) {
          return playground_->View().SameStepState(overlay, state, unchanged);
        },
        [this, &lastDrawing](const draw::Overlay& overlay) {
          if (options_.Draw) {
            lastDrawing = playground_->View().DrawStep(options_.Charset, options_.Ink, overlay);
          }
          return playground_->View().PictureUnder(overlay);
        });
    if (options_.Draw) {
      stepDrawings_.push_back(lastDrawing);
    }
    if (options_.AtStep) {
      options_.AtStep(step, stepPictures_.Count() - 1);
    }
  };
  bool failed = false;
  {
    const TranscriptWriter::Stepping stepping(transcript_, observe);
    try {
      playground_->Run(name, arguments, transcript_);
    } catch (const std::bad_alloc&) {
      failed = true;
    }
  }
  if (failed) {
    transcript_.Note(FailureNote(transcript_.LastCall()));
  }
  std::vector<Line> lines = transcript_.TakeLines();
  Step step;
  step.Listed = transcript_.TakeListed();
  if (auto steps = transcript_.TakeSteps()) {
    steps_ = std::move(*steps);
    // A step the recording could not keep may have left its picture or
    // drawing behind.
    stepPictures_.KeepFirst(steps_.Steps.size());
    stepDrawings_.resize(std::min(stepDrawings_.size(), steps_.Steps.size()));
    const auto code = std::find_if(lines.begin(), lines.end(),
                                   [](const Line& line) { return line.Kind == LineKind::kCode; });
    std::size_t at =
        code == lines.end() ? lines.size() : static_cast<std::size_t>(code - lines.begin()) + 1;
    std::vector<Line> stepLines;
    const std::size_t count = steps_.Steps.size();
    for (std::size_t index = 0; index < count; ++index) {
      step.Stepped.push_back(at + stepLines.size());
      if (options_.WriteSteps) {
        auto one = StepLinesOf(index);
        stepLines.insert(stepLines.end(), std::make_move_iterator(one.begin()),
                         std::make_move_iterator(one.end()));
      }
    }
    step.Stepped.push_back(at + stepLines.size());
    if (steps_.RanOn) {
      stepLines.push_back(RanOnLine(count));
    }
    if (steps_.MemoryRanOut) {
      stepLines.push_back(
          MemoryRanOutLine(count, transcript_.LastCall() == TranscriptWriter::Progress::kRanToEnd));
    }
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at),
                 std::make_move_iterator(stepLines.begin()),
                 std::make_move_iterator(stepLines.end()));
  } else if (!failed) {  // a failure says whether the call was made
    lines.push_back({LineKind::kNote, std::string(kNoteMark) + std::string(typed->Name) +
                                          " made no call of the structure's stepped code"});
  }
  for (auto& line : lines) {
    transcript_.Add(line.Kind, std::move(line.Text));
  }
  if (options_.Draw) {
    AddDrawing();
  }
  transcript_.HeapLine();
  step.Lines = transcript_.TakeLines();
  return step;
}

ShownStep Session::StepOf(std::size_t index, Calls calls) const {
  ShownStep step = ShowStep(steps_.Steps.at(index), index + 1, steps_.Steps.size(), calls);
  if (options_.Draw) {
    AddStepDrawing(index, step);
  }
  return step;
}

std::vector<Line> Session::StepLinesOf(std::size_t index, Calls calls) const {
  return StepLines(StepOf(index, calls));
}

// The terminal's drawing at a step of the stepped call, the words of its
// variables under it, and what its line changed, as a plain command's.
void Session::AddStepDrawing(std::size_t index, ShownStep& step) const {
  step.Drawing = stepDrawings_.at(index);
  const draw::Picture picture = StepPicture(index);
  if (const std::string variables = stepPictures_.Variables(index, picture); !variables.empty()) {
    step.Drawing.push_back("pointers: " + variables);
  }
  step.Changes = picture.Changes;
}

Step Session::Finish() {
  if (ended_) {
    return {};
  }
  playground_->Finish(transcript_);
  // Torn down: a heap line that runs out of memory must not tear it down
  // twice.
  ended_ = true;
  transcript_.HeapLine();
  Step step;
  step.Lines = transcript_.TakeLines();
  step.Ended = true;
  return step;
}

draw::Picture Session::Picture() const {
  if (shownAfter_ != lines_ || !shown_.has_value()) {
    shown_ = pictures_.Next(playground_->View().Picture());
    shownAfter_ = lines_;
  }
  return *shown_;
}

namespace {

// `text` after `first`, its words in lines of at most kHelpWidth columns,
// each line after the first indented as far as `first` reaches.
std::string Wrapped(std::string_view first, std::string_view text) {
  constexpr std::size_t kHelpWidth = 96;
  std::string lines(first);
  std::size_t column = first.size();
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = std::min(text.find(' ', at), text.size());
    const std::string_view word = text.substr(at, end - at);
    if (column > first.size() && column + 1 + word.size() > kHelpWidth) {
      lines += "\n" + std::string(first.size(), ' ');
      column = first.size();
    } else if (column > first.size()) {
      lines += ' ';
      ++column;
    }
    lines += word;
    column += word.size();
    at = end + 1;
  }
  return lines + "\n";
}

}  // namespace

std::string Session::Help() const {
  const StructureInfo& info = *FindStructure(options_.Structure);
  std::string help = std::string(info.Name) + ": " + std::string(info.Shows) +
                     ". One operation a line, in any case:\n";
  const auto lineOf = [](const Command& command) {
    std::string usage = "  " + std::string(command.Name) + std::string(Syntax(command.Argument));
    usage.resize(std::max<std::size_t>(usage.size() + 1, 25), ' ');
    return usage + std::string(command.Help) + "\n";
  };
  for (const auto& command : playground_->Commands()) {
    help += lineOf(command);
  }
  for (const auto& command : kGeneralCommands) {
    help += lineOf(command);
  }
  help += Wrapped("  step COMMAND           ", StepHelp());
  help +=
      "N is a whole number that fits an int; a KEY is a word, or a text in double quotes\n"
      "with \\\" \\\\ \\n \\t \\xHH or \\ooo; C is one character, \"\\0\" the zero character.\n";
  help += playground_->HelpNote();
  help.pop_back();
  return help;
}

std::string Session::Synopsis() const {
  std::string synopsis;
  for (const auto& command : playground_->Commands()) {
    synopsis += (synopsis.empty() ? "" : ", ") + std::string(command.Name) +
                std::string(Syntax(command.Argument));
  }
  return synopsis;
}

std::string Text(const Step& step) {
  std::string text;
  for (const auto& line : step.Lines) {
    text += line.Text + "\n";
  }
  return text;
}

}  // namespace ds::play
