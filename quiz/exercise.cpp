#include "quiz/exercise.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <utility>

#include "play/lexer.h"
#include "play/script.h"
#include "play/step_text.h"
#include "stepping/sources.h"
#include "text/literal.h"
#include "view/structure_view.h"
#include "view/words.h"

namespace ds::quiz {
namespace {

// The blanks on both sides are part of the match, so a word that only contains "after" does not
// split a question.
constexpr std::string_view kAfter = " after ";
// A call that begins with this makes the question one about a local variable; ParseLocal cuts it
// off by its length.
constexpr std::string_view kLine = "line ";
constexpr std::string_view kOf = " of ";
// ParseLocal puts this before the command so that the session steps it; ReadLocal and Prompt cut
// off the same number of characters to get the command back.
constexpr std::string_view kStep = "step ";
// The most stops a chain answer names: a longer chain, or a ring the walk
// did not see close, is named by its first stops and kCut.
constexpr std::size_t kLongestChain = 1000;
constexpr std::string_view kCut = "and more";

// The carriage return counts as a blank, so lines saved with CRLF ends parse like others. The
// result is a view into `text`, empty when there is nothing but blanks.
std::string_view Trim(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) {
    return {};
  }
  const auto last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

// Where the first byte of `line` that is no part of a well-formed UTF-8
// character stands, from 1; 0 when there is none.
std::size_t FirstMalformedByte(std::string_view line) {
  for (std::size_t at = 0; at < line.size();) {
    if (static_cast<unsigned char>(line[at]) < 0x80) {
      ++at;
    } else if (const std::size_t length = text::Utf8Length(line, at); length != 0) {
      at += length;
    } else {
      // Counting from 1 leaves 0 free to mean that nothing is malformed: in "ab" followed by a
      // stray byte FF, the answer is 3.
      return at + 1;
    }
  }
  return 0;
}

// The views point into `text`, which must outlive them. Blank lines are kept, so that Load's line
// numbers stay right, but a newline at the very end opens no further line: "a\n" is one line,
// "a\n\n" two.
std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  for (std::size_t start = 0; start < text.size();) {
    // With no newline left, find gives npos, and min turns that into the end of the text.
    const std::size_t end = std::min(text.find('\n', start), text.size());
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

// `play STRUCTURE [VERTICES] [--form F] [--capacity N]` into `options`, or
// why it cannot be.
std::string ParsePlayLine(std::string_view line, play::Options& options) {
  constexpr std::string_view kExpected =
      "an exercise starts by naming its structure, as in: play queue --form record";
  const play::SplitLine split = play::Split(line);
  const auto& words = split.Words;
  if (!split.Error.empty() || words.size() < 2 || words[0].Text != "play") {
    return std::string(kExpected);
  }
  options.Structure = words[1].Text;
  // Words after the structure may come in any order. A flag takes the next word as its value by
  // moving `at` on; a flag that ends the line has no value and falls through to the later
  // branches.
  for (std::size_t at = 2; at < words.size(); ++at) {
    const std::string& word = words[at].Text;
    const bool hasValue = at + 1 < words.size();
    if (word == "--form" && hasValue) {
      options.ChosenForm = play::ParseForm(words[++at].Text);
      if (!options.ChosenForm) {
        return "--form takes record or class, not '" + words[at].Text + "'";
      }
    } else if (word == "--capacity" && hasValue) {
      options.Capacity = play::WholeNumber(words[++at].Text);
      if (!options.Capacity) {
        return "--capacity takes a whole number, not '" + words[at].Text + "'";
      }
    } else if (const auto vertices = play::WholeNumber(word); vertices && !options.VertexCount) {
      // Only the first bare number is taken as the vertex count. In "play graph 5 6" the 5 is
      // stored and the 6 is refused as no option.
      options.VertexCount = vertices;
    } else {
      return "'" + word + "' is no option of the play line; it takes --form F and --capacity N";
    }
  }
  // Checked once all words are read, since the options are judged together.
  return play::CheckOptions(options);
}

// The cast matters: std::isupper is undefined for a negative char, which a byte of a non-ASCII
// character can be.
bool StartsUpper(std::string_view text) {
  return !text.empty() && std::isupper(static_cast<unsigned char>(text[0])) != 0;
}

// Emptiness is tested first because the next test reads name[0]. A path such as "p->next" fails on
// its '-'.
bool IsIdentifier(std::string_view name) {
  const auto isWordCharacter = [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
  };
  return !name.empty() && std::isdigit(static_cast<unsigned char>(name[0])) == 0 &&
         std::all_of(name.begin(), name.end(), isWordCharacter);
}

// `subject` and the `line N of COMMAND` after it into a question on a local
// variable of COMMAND's stepped call, or why they are not one.
std::string ParseLocal(std::string_view subject, Question& question) {
  const std::string example = "as in: ? found after line 51 of delete 5";
  const std::string_view rest = std::string_view(question.Call).substr(kLine.size());
  const auto of = rest.find(kOf);
  const auto line =
      of == std::string_view::npos ? std::nullopt : play::WholeNumber(Trim(rest.substr(0, of)));
  const std::string_view command =
      of == std::string_view::npos ? std::string_view{} : Trim(rest.substr(of + kOf.size()));
  // Without an " of ", both the line and the command are empty, so this one test covers that case
  // as well as a bad number and a missing command.
  if (!line || *line < 1 || command.empty()) {
    return "a line is named by its number and the call it runs in, " + example;
  }
  if (!IsIdentifier(subject)) {
    return "a local variable is asked by its name alone, " + example;
  }
  question.Kind = Asks::kLocal;
  question.Pointer = std::string(subject);
  question.AfterLine = *line;
  question.Call = std::string(kStep) + std::string(command);
  return "";
}

// Where " after " stands in a question, outside a key in double quotes
// (`? search "a after b"` asks a call); npos when nowhere.
std::size_t AfterAt(std::string_view typed) {
  // Backslashes count only inside quotes, so an escaped quote does not close the key. A quote left
  // open hides the rest of the text, and npos is returned.
  bool quoted = false;
  for (std::size_t at = 0; at < typed.size(); ++at) {
    if (quoted && typed[at] == '\\') {
      ++at;  // an escaped character, a quote perhaps
    } else if (typed[at] == '"') {
      quoted = !quoted;
    } else if (!quoted && typed.substr(at).starts_with(kAfter)) {
      // The leftmost match wins; a second " after " stays in the text of the call.
      return at;
    }
  }
  return std::string_view::npos;
}

// Whether `subject` asks about a pointer or what the structure holds: only
// such a question is asked after a call.
bool AsksAboutTheStructure(std::string_view subject) {
  // The case of the first letter tells a pointer's name from a call: "Head" asks where a pointer
  // stands, "dequeue" asks a call. "chain" needs its blank and so a name after it.
  return subject == "contents" || subject.starts_with("chain ") || StartsUpper(subject);
}

// "? ..." into a question, or why it is not one. Names of pointers and
// links are checked against the structure when the exercise is run.
std::string ParseQuestion(std::string_view typed, Question& question) {
  // Kept as typed, for Mistakes quotes it to the learner.
  question.Typed = std::string(typed);
  if (typed.empty()) {
    return "a question needs what it asks, as in: ? dequeue, ? Head, ? contents";
  }
  std::string_view subject = typed;
  // `? search after` asks a call of the key "after"; `? Head after` lacks its call.
  const std::string_view trailing = kAfter.substr(0, kAfter.size() - 1);
  // The question comes in trimmed, so a missing call leaves "Head after" with no blank at its end,
  // which AfterAt cannot match. The subject decides: "Head" is about the structure and lacks its
  // call, while "search after" goes on to be read as a call.
  if (typed.ends_with(trailing) && AfterAt(typed) == std::string_view::npos &&
      AsksAboutTheStructure(Trim(typed.substr(0, typed.size() - trailing.size())))) {
    return "'after' needs the call to run first, as in: ? Head after dequeue";
  }
  // "Head after dequeue" splits into the subject "Head" and the call "dequeue". Without an
  // "after", Call stays empty and the whole text is the subject.
  if (const auto after = AfterAt(typed); after != std::string_view::npos) {
    subject = Trim(typed.substr(0, after));
    question.Call = std::string(Trim(typed.substr(after + kAfter.size())));
    if (question.Call.empty()) {
      return "'after' needs the call to run first, as in: ? Head after dequeue";
    }
  }
  // Tested before the subject is looked at: a local's name may start with either case, and the
  // branches below would take it for a pointer or refuse it.
  if (question.Call.starts_with(kLine)) {
    return ParseLocal(subject, question);
  }
  if (subject == "contents") {
    question.Kind = Asks::kContents;
  } else if (subject.starts_with("chain ")) {
    question.Kind = Asks::kChain;
    question.Pointer = std::string(Trim(subject.substr(6)));
  } else if (StartsUpper(subject)) {
    question.Kind = Asks::kWhere;
    // "Head->Next->Next" gives the pointer "Head" and the links "Next", "Next". Each piece goes to
    // Pointer while that is empty and to a new link afterwards; the piece behind the last arrow is
    // stored after the loop.
    std::size_t start = 0;
    for (std::size_t arrow = subject.find("->"); arrow != std::string_view::npos;
         arrow = subject.find("->", start)) {
      (question.Pointer.empty() ? question.Pointer : question.Links.emplace_back()) =
          std::string(Trim(subject.substr(start, arrow - start)));
      start = arrow + 2;
    }
    (question.Pointer.empty() ? question.Pointer : question.Links.emplace_back()) =
        std::string(Trim(subject.substr(start)));
  } else if (!question.Call.empty()) {
    return "only a pointer, a chain or the contents is asked after a call, as in: ? Head after " +
           question.Call + "; ? " + std::string(subject) + " asks what a call gives back";
  } else {
    // The question is itself the call to run. Whether it gives back or prints is known only after
    // the run, when Load replaces this kind with the one CallAnswer found.
    question.Call = std::string(subject);
    question.Kind = Asks::kGivesBack;
  }
  return "";
}

// No words give an empty text, which is a valid answer: it is the key for the contents of an empty
// structure or for a chain with no stops.
std::string Joined(const std::vector<std::string>& words, std::string_view between) {
  std::string text;
  for (const auto& word : words) {
    text += (text.empty() ? "" : std::string(between)) + word;
  }
  return text;
}

bool Names(const std::vector<std::string_view>& names, std::string_view name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

std::string Choices(const std::vector<std::string_view>& names) {
  std::string text;
  for (const auto name : names) {
    text += (text.empty() ? "" : ", ") + std::string(name);
  }
  return text.empty() ? "none" : text;
}

// Whether the structure has the pointer and the links the question names.
std::string CheckNames(const Question& question, const play::Session& session) {
  const view::StructureView& viewed = session.Played().View();
  const std::string structure(session.StructureName());
  if (!Names(viewed.PointerNames(), question.Pointer)) {
    return structure + " has no pointer '" + question.Pointer +
           "'; its pointers: " + Choices(viewed.PointerNames());
  }
  for (const auto& link : question.Links) {
    if (!Names(viewed.LinkNames(), link)) {
      return structure + "'s nodes have no link '" + link +
             "'; their links: " + Choices(viewed.LinkNames());
    }
  }
  if (question.Kind == Asks::kChain && viewed.LinkNames().empty()) {
    return structure + " has no links to follow from " + question.Pointer;
  }
  return "";
}

// Whether a stop ends a chain: the end of a list or of a cursor chain, a
// dangling link, or the sentinel come round again.
bool EndsChain(view::Stands stop, bool first) {
  return stop == view::Stands::kAtEnd || stop == view::Stands::kDangling ||
         (stop == view::Stands::kOnSentinel && !first);
}

Truth ChainOf(const Question& question, const view::StructureView& viewed) {
  std::vector<std::string> stops;
  std::vector<std::string> links;
  const std::string link(viewed.LinkNames().front());
  for (;;) {
    const view::Where where = viewed.Follow(question.Pointer, links);
    if (!where.Problem.empty()) {
      return {"", where.Problem};
    }
    if (EndsChain(where.On, stops.empty())) {
      return {Joined(stops, ", "), "", Asks::kChain};
    }
    if (stops.size() == kLongestChain) {
      return {Joined(stops, ", ") + ", " + std::string(kCut), "", Asks::kChain};
    }
    stops.push_back(where.Value);
    links.push_back(link);
  }
}

Truth CallAnswer(const Question& question, const play::Step& step) {
  std::vector<std::string> returned;
  std::vector<std::string> printed;
  std::string note;
  for (const auto& line : step.Lines) {
    if (line.Kind == play::LineKind::kReturned) {
      returned.push_back(line.Text.substr(play::kReturnedMark.size()));
    } else if (line.Kind == play::LineKind::kPrinted ||
               line.Kind == play::LineKind::kPrintedOnError) {
      printed.push_back(line.Text);
    } else if (line.Kind == play::LineKind::kNote && note.empty()) {
      note = line.Text;
    }
  }
  if (!returned.empty()) {
    return {Joined(returned, " "), "", Asks::kGivesBack};
  }
  if (!step.Listed.empty()) {
    return {Joined(step.Listed, ", "), "", Asks::kPrintsList};
  }
  if (!printed.empty()) {
    return {Joined(printed, " "), "", Asks::kPrints};
  }
  std::string problem = "'" + question.Call + "' gives back nothing and prints nothing here";
  if (!note.empty()) {
    problem += " (" + note + ")";
  }
  return {"", problem + "; ask where a pointer stands after it: ? Head after " + question.Call};
}

// What the stepper names an address, as a learner answers it: "node 5"
// is 5, "node \"two words\"" the key "two words"; "Nil", "list" or
// "5.Next" as they are.
std::string AnswerForName(std::string_view name) {
  constexpr std::string_view kNode = "node ";
  if (!name.starts_with(kNode)) {
    return std::string(name);
  }
  const std::string_view held = name.substr(kNode.size());
  const play::SplitLine split = play::Split(held);
  if (split.Error.empty() && split.Words.size() == 1) {
    return view::AnswerWord(split.Words.front().Text);
  }
  return std::string(held);
}

// What `variable` holds, as the stepper shows it and a learner answers it,
// or why it cannot be said.
Truth LocalValue(const play::ShownVariable& variable) {
  if (!variable.IsPointer) {
    if (variable.Value.empty()) {
      return {"", std::string(variable.Name) + " is a whole object, not a value or a pointer"};
    }
    return {variable.Value, "", Asks::kLocal};
  }
  if (variable.Pointer.At == 0) {
    return {"null", "", Asks::kLocal};
  }
  if (variable.Pointer.Freed) {
    return {"dangling", "", Asks::kLocal};
  }
  if (!variable.Pointer.Name.empty()) {
    return {AnswerForName(variable.Pointer.Name), "", Asks::kLocal};
  }
  return {"", std::string(variable.Name) +
                  " points to a node the structure does not reach at that moment, and no "
                  "earlier line showed it (a node just made): ask after a line that links it in"};
}

// Whether `line` of `file` is a for loop's head whose increment names
// `variable`: "for (int* p = array; p != end; ++p)" and p. The increment
// runs after the body's last line and before the next step, so what that
// line left in the variable is never seen.
bool ForIncrementChanges(std::string_view file, int line, const std::string& variable) {
  std::string_view text = stepping::SourceLine(file, line);
  // A line with nothing but blanks gives npos, which min turns into removing all of it.
  text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
  // The increment is what follows the last semicolon. A range-based for has none and so is no
  // match.
  const std::size_t lastSemicolon = text.rfind(';');
  if (!text.starts_with("for (") || lastSemicolon == std::string_view::npos) {
    return false;
  }
  const std::string_view increment = text.substr(lastSemicolon + 1);
  const auto isWordCharacter = [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
  };
  for (std::size_t at = increment.find(variable); at != std::string_view::npos;
       at = increment.find(variable, at + 1)) {
    // Only a whole word counts: for the variable p, "++p)" matches, while the p in "++prev)" is
    // passed over because a word character follows it.
    const std::size_t end = at + variable.size();
    if ((at == 0 || !isWordCharacter(increment[at - 1])) &&
        (end == increment.size() || !isWordCharacter(increment[end]))) {
      return true;
    }
  }
  return false;
}

std::string VariableNames(const play::ShownFrame& frame) {
  std::vector<std::string> names;
  for (const auto& variable : frame.Variables) {
    names.emplace_back(variable.Name);
  }
  return names.empty() ? "none" : Joined(names, ", ");
}

}  // namespace

LocalReading ReadLocal(const Question& question, const stepping::StepList& steps) {
  const std::vector<stepping::Step>& recorded = steps.Steps;
  const std::string command = question.Call.substr(kStep.size());
  const std::string line = std::to_string(question.AfterLine);
  const std::string limit =
      steps.RanOn ? " within the " + std::to_string(recorded.size()) + " steps a call records" : "";
  const auto unreadable = [](std::string problem) {
    return LocalReading{"", std::move(problem), {}};
  };
  if (recorded.empty()) {
    return unreadable("'" + command +
                      "' runs none of the structure's stepped code: it has no locals");
  }
  const std::string_view file = recorded.front().Here().File;
  const auto at = std::find_if(recorded.begin(), recorded.end(), [&](const stepping::Step& step) {
    return step.Here().File == file && step.Here().Line == question.AfterLine;
  });
  if (at == recorded.end()) {
    int first = recorded.front().Here().Line;
    int last = first;
    for (const auto& step : recorded) {
      if (step.Here().File == file) {
        first = std::min(first, step.Here().Line);
        last = std::max(last, step.Here().Line);
      }
    }
    return unreadable("'" + command + "' never runs line " + line + " of " + std::string(file) +
                      limit + "; the lines it runs there are " + std::to_string(first) + " to " +
                      std::to_string(last));
  }
  // The call that ran the line is back at its own level once the line is
  // done; a step at a lower level, or none, means the line ended it.
  const std::size_t depth = at->Frames.size();
  const std::string function(at->Here().Function);
  const auto after = std::find_if(at + 1, recorded.end(), [&](const stepping::Step& step) {
    return step.Frames.size() <= depth;
  });
  if (after == recorded.end() && steps.RanOn) {
    return unreadable("'" + command + "' records no step after line " + line +
                      ": it ran on past the " + std::to_string(recorded.size()) +
                      " steps a call records");
  }
  if (after == recorded.end() || after->Frames.size() < depth) {
    return unreadable("line " + line + " ends " + function + ": after it, " + question.Pointer +
                      " is gone; ask after an earlier line");
  }
  if (after->Here().Line < question.AfterLine &&
      ForIncrementChanges(file, after->Here().Line, question.Pointer)) {
    return unreadable("line " + line + " ends the body of the for loop on line " +
                      std::to_string(after->Here().Line) + ", whose increment changes " +
                      question.Pointer + " before the next step: what line " + line +
                      " left in it is never seen; ask after another line");
  }
  // The step as the stepper shows it; only the call about to run is read,
  // so those under it may fold.
  const play::ShownStep shown =
      play::ShowStep(*after, static_cast<std::size_t>(after - recorded.begin()) + 1,
                     recorded.size(), play::Calls::kFolded);
  const play::ShownVariable* variable = shown.Here().Find(question.Pointer);
  if (variable == nullptr) {
    return unreadable(function + " has no variable '" + question.Pointer +
                      "' in scope after line " + line + "; there: " + VariableNames(shown.Here()));
  }
  const Truth truth = LocalValue(*variable);
  LocalReading reading{truth.Answer, truth.Problem, {}};
  reading.Lines.push_back({play::LineKind::kNote, std::string(play::kNoteMark) + "the lines " +
                                                      function + " ran, up to line " + line +
                                                      " the first time:"});
  // The call began after the last step at a lower level; of the steps
  // since, those at its own level are its lines, the deeper ones its calls'.
  auto start = at;
  while (start != recorded.begin() && (start - 1)->Frames.size() >= depth) {
    --start;
  }
  for (auto step = start; step <= at; ++step) {
    if (step->Frames.size() == depth) {
      reading.Lines.push_back(play::CodeLine(file, step->Here().Line));
    }
  }
  return reading;
}

std::string NameOf(std::string_view path) {
  // Without a slash, npos + 1 wraps to 0 and the whole path is the name. "a/queue-wrap.quiz"
  // becomes "queue-wrap".
  std::string_view name = path.substr(path.find_last_of('/') + 1);
  if (name.ends_with(".quiz")) {
    name.remove_suffix(5);
  }
  return std::string(name);
}

// Hand-ins carry this text and CheckHandIn compares it letter by letter, so a change to the
// computation makes existing hand-ins fail.
std::string Checksum(std::string_view text) {
  std::uint64_t hash = 14695981039346656037ULL;
  for (const char c : text) {
    // The byte is mixed in before the multiplication, as in FNV-1a. The cast keeps bytes above 7F
    // from being sign-extended where char is signed, which would give another sum; the
    // multiplication wraps at 64 bits.
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ULL;
  }
  constexpr std::string_view kDigits = "0123456789abcdef";
  std::string hex(16, '0');
  // Digits are filled from the right, four bits at a time, and all 16 are written, so leading
  // zeros stay: a hash of 2f ends in "2f" after fourteen zeros.
  for (int at = 15; at >= 0; --at, hash >>= 4) {
    hex[static_cast<std::size_t>(at)] = kDigits[hash & 15];
  }
  return hex;
}

std::string Prompt(const Question& question, std::string_view variable) {
  switch (question.Kind) {
    case Asks::kGivesBack:
      return "What does it give back?";
    case Asks::kPrints:
      return "What does it print?";
    case Asks::kPrintsList:
      return "What does it print? (each key apart, in order: a b c)";
    case Asks::kWhere: {
      std::string path = question.Pointer;
      for (const auto& link : question.Links) {
        path += "->" + link;
      }
      return "Where does " + path + " stand? (a value, a key, a slot, null or dangling)";
    }
    case Asks::kChain:
      return "Which stops does the chain from " + question.Pointer + " go through, in order?";
    case Asks::kContents:
      return "What does " + std::string(variable) + " hold, in its own order?";
    case Asks::kLocal:
      return "What does " + question.Pointer + " hold just after line " +
             std::to_string(question.AfterLine) + " first runs in " +
             question.Call.substr(kStep.size()) + "? (a value, a key, null, Nil or dangling)";
  }
  return "";
}

Truth AnswerOf(const Question& question, const play::Session& session, const play::Step& step) {
  const view::StructureView& viewed = session.Played().View();
  switch (question.Kind) {
    case Asks::kGivesBack:
    case Asks::kPrints:
    case Asks::kPrintsList:
      return CallAnswer(question, step);
    case Asks::kWhere: {
      if (std::string problem = CheckNames(question, session); !problem.empty()) {
        return {"", problem};
      }
      const view::Where where = viewed.Follow(question.Pointer, question.Links);
      return {where.Value, where.Problem, Asks::kWhere};
    }
    case Asks::kChain:
      if (std::string problem = CheckNames(question, session); !problem.empty()) {
        return {"", problem};
      }
      return ChainOf(question, viewed);
    case Asks::kContents:
      return {Joined(viewed.Contents(), ", "), "", Asks::kContents};
    case Asks::kLocal: {
      LocalReading reading = ReadLocal(question, session.Steps());
      return {std::move(reading.Answer), std::move(reading.Problem), Asks::kLocal};
    }
  }
  return {};
}

Loaded Load(std::string_view name, std::string_view text, const play::Options& base,
            const play::StopAsked& stop) {
  Loaded loaded;
  Exercise& exercise = loaded.Parsed;
  exercise.Name = NameOf(name);
  exercise.Checksum = Checksum(text);
  exercise.Options.Heap = base.Heap;
  exercise.Options.TreeHeight = base.TreeHeight;
  bool named = false;
  long number = 0;
  for (const std::string_view raw : Lines(text)) {
    ++number;
    // Text in another encoding would be read one way here and another in a
    // browser, which gives what it cannot decode as U+FFFD: the checksums
    // of a hand-in would differ. It is refused at both.
    if (const std::size_t malformed = FirstMalformedByte(raw); malformed != 0) {
      loaded.Broken = Problem{number, "byte " + std::to_string(malformed) +
                                          " of the line is not UTF-8: an exercise is written "
                                          "in UTF-8"};
      return loaded;
    }
    const std::string_view line = Trim(raw);
    if (line.empty()) {
      continue;
    }
    Entry entry{number, std::string(line), line.starts_with('#'), std::nullopt};
    if (entry.Comment) {
      entry.Text = std::string(Trim(line.substr(1)));
      if (!named) {
        exercise.Intro.push_back(entry.Text);
        continue;
      }
    } else if (!named) {
      if (std::string problem = ParsePlayLine(line, exercise.Options); !problem.empty()) {
        loaded.Broken = Problem{number, problem};
        return loaded;
      }
      named = true;
      continue;
    } else if (line.starts_with('?')) {
      entry.Asked.emplace();
      if (std::string problem = ParseQuestion(Trim(line.substr(1)), *entry.Asked);
          !problem.empty()) {
        loaded.Broken = Problem{number, problem};
        return loaded;
      }
    }
    exercise.Entries.push_back(std::move(entry));
  }
  if (!named) {
    loaded.Broken = Problem{number + 1,
                            "the exercise names no structure: start it with a line "
                            "such as: play queue --form record"};
    return loaded;
  }

  // The run that finds the key, and any line the structure cannot take.
  play::Options options = exercise.Options;
  options.Heap = nullptr;
  options.WriteSteps = false;  // a question reads a call's steps as data
  play::Session session(options);
  session.Start();
  for (Entry& entry : exercise.Entries) {
    if (entry.Comment) {
      continue;
    }
    if (stop && stop()) {
      loaded.Stopped = entry.Line;
      return loaded;
    }
    const std::string& line = entry.Asked ? entry.Asked->Call : entry.Text;
    play::Step step;
    if (!line.empty()) {
      step = session.Run(line);
      if (step.Error.empty() && step.Ended) {
        step.Error = "quit ends the session: an exercise ends after its last line";
      }
      if (!step.Error.empty()) {
        loaded.Broken = Problem{entry.Line, step.Error};
        return loaded;
      }
    }
    if (entry.Asked) {
      const Truth truth = AnswerOf(*entry.Asked, session, step);
      if (!truth.Problem.empty()) {
        loaded.Broken = Problem{entry.Line, truth.Problem};
        return loaded;
      }
      entry.Asked->Kind = truth.Kind;
      exercise.Key.push_back(truth.Answer);
    }
  }
  if (exercise.Key.empty()) {
    loaded.Broken = Problem{number,
                            "the exercise asks nothing: a question is a line such as "
                            "? dequeue"};
  }
  return loaded;
}

}  // namespace ds::quiz
