/*
 * Turns the bytes a runner sent into scripts and calls, then finds where a learner's run first
 * parts from the textbook's and puts it in words. ReadRuns hands one frame at a time to a
 * ScriptReader, which fills the Runs and refuses a frame that comes out of order. FirstDifference
 * works on copies whose printed addresses are numbered, and compares the start, the calls and the
 * teardown in that order. Each pair of transcripts goes to Told, which words only the first kind
 * of line that differs. The textbook's run has to be whole, since its transcripts are read
 * directly, while the learner's may stop anywhere.
 */
#include "check/compare.h"

#include <algorithm>
#include <cctype>

#include "check/channel.h"

namespace ds::check {
namespace {

using play::Line;
using play::LineKind;

// Reads the frames of one script after its S; false when they are not in
// the order a runner sends them.
class ScriptReader {
 public:
  explicit ScriptReader(Runs& runs) : runs_(runs) {}

  bool Take(const Frame& frame) {
    if (frame.Tag == 'S') {
      // Only a finished script may be followed by another. closed_ begins as true, which lets the
      // first S through.
      if (!closed_) {
        return false;
      }
      // Added before anything of it is read, so a run that stops right here still ends with this
      // script, not Started and without calls.
      runs_.Scripts.emplace_back();
      closed_ = false;
      started_ = false;
      return true;
    }
    if (frame.Tag == 'E') {
      // An E inside an open script is refused and leaves Ended false.
      runs_.Ended = closed_;
      return closed_;
    }
    // Past this check a script is open, so back() below has one to give.
    if (closed_ || runs_.Scripts.empty()) {
      return false;
    }
    ScriptRun& run = runs_.Scripts.back();
    // True between a call's L and its T.
    const bool awaitsLines = !run.Calls.empty() && !run.Calls.back().Lines;
    // Taken before ParseTranscript, because the payload of an L is the line as typed and not a
    // list of lines.
    if (frame.Tag == 'L' && started_ && !awaitsLines) {
      // The call is kept without lines until its T comes. If the run stops first, it stays so, and
      // that marks the call it stopped in.
      run.Calls.push_back({frame.Payload, std::nullopt});
      return true;
    }
    // B, T and F all carry a transcript, so it is parsed once for the three; a payload that does
    // not parse is refused whatever its tag.
    auto lines = ParseTranscript(frame.Payload);
    if (!lines) {
      return false;
    }
    if (frame.Tag == 'B' && !started_) {
      run.Start = std::move(*lines);
      run.Started = true;
      started_ = true;
    } else if (frame.Tag == 'T' && awaitsLines) {
      run.Calls.back().Lines = std::move(lines);
    } else if (frame.Tag == 'F' && started_ && !awaitsLines) {
      run.Finish = std::move(lines);
      closed_ = true;
    } else {
      return false;
    }
    return true;
  }

 private:
  Runs& runs_;
  // No script is open: true before the first S and again after each F.
  bool closed_ = true;
  // The open script's B has come. Reset by each S.
  bool started_ = false;
};

std::vector<std::string> TextsOf(const std::vector<Line>& lines, LineKind kind) {
  std::vector<std::string> texts;
  for (const Line& line : lines) {
    if (line.Kind == kind) {
      texts.push_back(line.Text);
    }
  }
  return texts;
}

std::string Joined(const std::vector<std::string>& texts, std::string_view between) {
  std::string joined;
  for (const std::string& text : texts) {
    joined += (joined.empty() ? "" : std::string(between)) + text;
  }
  return joined;
}

// "* changed: node 5 freed; 9.Prev now 1": its items.
std::vector<std::string> ChangesOf(const std::vector<Line>& lines) {
  std::vector<std::string> items;
  for (const std::string& text : TextsOf(lines, LineKind::kChanges)) {
    std::string_view rest = text;
    if (rest.starts_with(play::kChangesMark)) {
      rest.remove_prefix(play::kChangesMark.size());
    }
    while (!rest.empty()) {
      // The last item has no "; " after it, so find gives npos and min makes that the end of the
      // text. In "node 5 freed; 9.Prev now 1" the first end is 12 and the next item begins at 14.
      const std::size_t end = std::min(rest.find("; "), rest.size());
      items.emplace_back(rest.substr(0, end));
      // Held to the size, because remove_prefix must not take more than there is.
      rest.remove_prefix(std::min(end + 2, rest.size()));
    }
  }
  return items;
}

std::vector<std::string> Without(const std::vector<std::string>& items,
                                 const std::vector<std::string>& taken) {
  // Keeps the order of `items`. An item found in `taken` is dropped as often as it occurs.
  std::vector<std::string> left;
  for (const std::string& item : items) {
    if (std::find(taken.begin(), taken.end(), item) == taken.end()) {
      left.push_back(item);
    }
  }
  return left;
}

// "9.Prev now 1": what it names and what it now holds; none for a change
// of another kind ("node 5 freed").
std::optional<std::pair<std::string, std::string>> Assignment(const std::string& item) {
  const std::size_t now = item.find(" now ");
  if (now == std::string::npos) {
    return std::nullopt;
  }
  // " now " is five characters long: in "9.Prev now 1" it is found at 6, which gives "9.Prev" and
  // "1".
  return std::pair{item.substr(0, now), item.substr(now + 5)};
}

// A change the textbook's call made and the learner's did not, in words;
// the learner's change to the same field, when there is one, is taken from
// `extra`.
std::string MissingWords(const std::string& item, std::vector<std::string>& extra) {
  if (const auto assignment = Assignment(item)) {
    const auto same = std::find_if(extra.begin(), extra.end(), [&](const std::string& other) {
      const auto theirs = Assignment(other);
      return theirs && theirs->first == assignment->first;
    });
    std::string words = assignment->first + " should be " + assignment->second;
    if (same != extra.end()) {
      // A link into a block the learner's code freed is drawn as one to a
      // freed node, never read.
      const std::string yours = Assignment(*same)->second;
      words += yours == "freed" ? ", yours points at a freed node" : ", yours is " + yours;
      // Taken out so that ChangeWords does not tell the same field again as a change of the
      // learner's own. `yours` is a copy and outlives the erase.
      extra.erase(same);
    }
    return words;
  }
  if (item.starts_with("node ") && item.ends_with(" freed")) {
    // " freed" is six characters, so "node 5 freed" leaves "node 5".
    return item.substr(0, item.size() - 6) + " should be freed, yours still reaches it";
  }
  if (item.starts_with("new node ")) {
    return "yours makes no " + item;
  }
  return "the textbook's call changed " + item + ", yours did not";
}

// A change the learner's call made and the textbook's did not, in words.
std::string ExtraWords(const std::string& item) {
  if (const auto assignment = Assignment(item)) {
    return "yours sets " + assignment->first + " to " + assignment->second;
  }
  if (item.starts_with("node ") && item.ends_with(" freed")) {
    return "yours frees " + item.substr(0, item.size() - 6);
  }
  if (item.starts_with("new node ")) {
    return "yours makes a " + item;
  }
  return "yours changed " + item + ", the textbook's did not";
}

// What the changes lines tell apart, in words: "1.Prev should be null",
// "Tail should be slot 0, yours is null".
std::string ChangeWords(const std::vector<Line>& textbook, const std::vector<Line>& learner) {
  const auto expected = ChangesOf(textbook);
  const auto got = ChangesOf(learner);
  // Starts as every change the textbook's call did not make. MissingWords removes those it has
  // already told, so the loop over `extra` has to come second.
  auto extra = Without(got, expected);
  std::vector<std::string> words;
  for (const std::string& item : Without(expected, got)) {
    words.push_back(MissingWords(item, extra));
  }
  for (const std::string& item : extra) {
    words.push_back(ExtraWords(item));
  }
  // Empty when both sides made the same changes, even in another order; Told then goes on to the
  // drawing.
  return Joined(words, "; ");
}

std::string Quoted(const std::vector<std::string>& texts) {
  // No line at all is nothing, while one empty line is a pair of quotes. Several lines are joined
  // by a written \n, which keeps the message on one line.
  return texts.empty() ? "nothing" : "\"" + Joined(texts, "\\n") + "\"";
}

// "true" of "  -> true".
std::vector<std::string> Values(std::vector<std::string> returned) {
  for (std::string& text : returned) {
    if (text.starts_with(play::kReturnedMark)) {
      text.erase(0, play::kReturnedMark.size());
    }
  }
  return returned;
}

// The first line of two texts that differs, as "line 11 is nothing; the
// textbook's is \"\"".
std::string FirstLineApart(const std::vector<std::string>& expected,
                           const std::vector<std::string>& got) {
  // When one text is the beginning of the other, this stops at the shorter one's end, and that
  // side is shown as nothing.
  std::size_t line = 0;
  while (line < expected.size() && line < got.size() && expected[line] == got[line]) {
    ++line;
  }
  const auto shown = [&](const std::vector<std::string>& texts) {
    return line < texts.size() ? "\"" + texts[line] + "\"" : std::string("nothing");
  };
  return "line " + std::to_string(line + 1) + " is " + shown(got) + "; the textbook's is " +
         shown(expected);
}

// How two transcripts of one call differ, in words; empty when they agree.
std::string Told(const std::vector<Line>& textbook, const std::vector<Line>& learner) {
  if (textbook == learner) {
    return "";
  }
  const auto part = [&](LineKind kind) {
    return std::pair{TextsOf(textbook, kind), TextsOf(learner, kind)};
  };
  // From here the order decides what the learner is told: what the call gave back comes first and
  // the heap last, and the first kind that differs hides the rest.
  if (const auto [expected, got] = part(LineKind::kReturned); expected != got) {
    return "gave back " + Quoted(Values(got)) + "; the textbook's gives back " +
           Quoted(Values(expected));
  }
  if (const auto [expected, got] = part(LineKind::kPrinted); expected != got) {
    return "printed otherwise: " + FirstLineApart(expected, got);
  }
  if (const auto [expected, got] = part(LineKind::kPrintedOnError); expected != got) {
    return "wrote otherwise on standard error: " + FirstLineApart(expected, got);
  }
  if (const auto [expected, got] = part(LineKind::kNote); expected != got) {
    return "the playground explained " + Quoted(got) + "; with the textbook's, " + Quoted(expected);
  }
  if (std::string words = ChangeWords(textbook, learner); !words.empty()) {
    return words;
  }
  if (const auto [expected, got] = part(LineKind::kDrawing); expected != got) {
    // A line of words ("Root: freed") is quoted; a row of boxes is left to
    // the drawings below.
    const auto words = [](const std::vector<std::string>& lines, std::size_t line) {
      // False too when the text has no such line, so a drawing that just ends early is told in the
      // general words.
      return line < lines.size() && lines[line].find_first_of("+|") == std::string::npos &&
             lines[line].find(':') != std::string::npos;
    };
    std::size_t line = 0;
    while (line < expected.size() && line < got.size() && expected[line] == got[line]) {
      ++line;
    }
    if (words(expected, line) && words(got, line)) {
      return "the structure is drawn otherwise: \"" + got[line] + "\" where the textbook's is \"" +
             expected[line] + "\" (see below)";
    }
    return "the structure is not drawn the same (see below)";
  }
  if (const auto [expected, got] = part(LineKind::kHeap); expected != got) {
    const auto heap = [](const std::vector<std::string>& texts) {
      std::string joined = Joined(texts, ", ");
      const std::string_view mark = "// live heap: ";
      return joined.starts_with(mark) ? joined.substr(mark.size()) : joined;
    };
    return "yours holds " + heap(got) + " on the heap; the textbook's " + heap(expected);
  }
  // Reached when the lines differ in a way not looked at above, such as in their code or only in
  // their order.
  return "the transcript differs";
}

// The transcript with what each call printed numbered, in place.
void Number(std::vector<Line>& lines, std::vector<std::string>& numbers) {
  for (Line& line : lines) {
    // Only what the code printed is numbered; lines of other kinds are compared as they were sent.
    if (line.Kind == LineKind::kPrinted || line.Kind == LineKind::kPrintedOnError) {
      line.Text = NumberAddresses(line.Text, numbers);
    }
  }
}

// Both runs with their addresses numbered, each in its own order.
std::pair<ScriptRun, ScriptRun> Numbered(const ScriptRun& textbook, const ScriptRun& learner) {
  std::pair<ScriptRun, ScriptRun> numbered{textbook, learner};
  for (ScriptRun* run : {&numbered.first, &numbered.second}) {
    // One list for each run, shared by its start, calls and teardown in the order they ran, so an
    // address keeps its number for the whole script.
    std::vector<std::string> numbers;
    Number(run->Start, numbers);
    for (Call& call : run->Calls) {
      if (call.Lines) {
        Number(*call.Lines, numbers);
      }
    }
    if (run->Finish) {
      Number(*run->Finish, numbers);
    }
  }
  return numbered;
}

}  // namespace

Runs ReadRuns(std::string_view sent) {
  Runs runs;
  FrameReader reader(sent);
  ScriptReader script(runs);
  while (const auto frame = reader.Next()) {
    // No frame may follow the E. What was read before the bad frame is kept in the result.
    if (runs.Ended || !script.Take(*frame)) {
      runs.Garbled = true;
      return runs;
    }
  }
  // Next gives no frame both at the end of the bytes and at one it cannot read; Broken tells the
  // two apart.
  runs.Garbled = reader.Broken();
  return runs;
}

std::vector<std::string> LinesOf(const ScriptRun& run) {
  std::vector<std::string> lines;
  for (const Call& call : run.Calls) {
    lines.push_back(call.Line);
  }
  return lines;
}

std::optional<Difference> FirstDifference(const ScriptRun& textbookRun,
                                          const ScriptRun& learnerRun) {
  const auto [textbook, learner] = Numbered(textbookRun, learnerRun);
  // The script never told its start, so the run stopped before the first call and there is no
  // index to give.
  if (!learner.Started) {
    return Difference{std::nullopt, true, ""};
  }
  if (std::string words = Told(textbook.Start, learner.Start); !words.empty()) {
    return Difference{std::nullopt, false, words};
  }
  for (std::size_t i = 0; i < textbook.Calls.size(); ++i) {
    // The learner's run may hold fewer calls, or a last one without its transcript; either way it
    // stopped at this call.
    if (i >= learner.Calls.size() || !learner.Calls[i].Lines) {
      return Difference{i, true, ""};
    }
    if (std::string words = Told(*textbook.Calls[i].Lines, *learner.Calls[i].Lines);
        !words.empty()) {
      return Difference{i, false, words};
    }
  }
  // One past the last call stands for the teardown.
  const std::size_t end = textbook.Calls.size();
  if (!learner.Finish) {
    return Difference{end, true, ""};
  }
  if (std::string words = Told(*textbook.Finish, *learner.Finish); !words.empty()) {
    return Difference{end, false, words};
  }
  return std::nullopt;
}

std::string CodeOf(const std::vector<Line>& lines) {
  const auto code = TextsOf(lines, LineKind::kCode);
  return code.empty() ? "" : code.front();
}

std::vector<std::string> DrawingOf(const std::vector<Line>& lines) {
  std::vector<std::string> drawing;
  for (const Line& line : lines) {
    // Both kinds are taken in one pass, so they stay in the order the transcript has them.
    if (line.Kind == LineKind::kDrawing || line.Kind == LineKind::kChanges) {
      drawing.push_back(line.Text);
    }
  }
  return drawing;
}

std::string SideBySide(std::string_view leftTitle, const std::vector<std::string>& left,
                       std::string_view rightTitle, const std::vector<std::string>& right) {
  std::size_t width = leftTitle.size();
  for (const std::string& line : left) {
    width = std::max(width, line.size());
  }
  const auto row = [&](std::string_view a, std::string_view b) {
    std::string text(a);
    if (!b.empty()) {
      // The right column begins four past the widest left line: at 9 when that is five characters
      // wide. A row without a right side gets no trailing spaces.
      text.append(width + 4 - a.size(), ' ').append(b);
    }
    return text + "\n";
  };
  std::string text = row(leftTitle, rightTitle);
  for (std::size_t i = 0; i < std::max(left.size(), right.size()); ++i) {
    text += row(i < left.size() ? left[i] : "", i < right.size() ? right[i] : "");
  }
  return text;
}

std::string NumberAddresses(std::string_view text, std::vector<std::string>& numbers) {
  std::string numbered;
  for (std::size_t at = 0; at < text.size();) {
    // Stays at `at` + 2 unless hex digits follow a "0x", which is how the test below knows an
    // address from a bare "0x".
    std::size_t end = at + 2;
    if (text.substr(at).starts_with("0x")) {
      while (end < text.size() && std::isxdigit(static_cast<unsigned char>(text[end])) != 0) {
        ++end;
      }
    }
    // A letter or digit just before the "0x" makes it part of a longer word, as in "a0x5", and it
    // is copied unchanged.
    if (end > at + 2 && (at == 0 || std::isalnum(static_cast<unsigned char>(text[at - 1])) == 0)) {
      const std::string address(text.substr(at, end - at));
      auto found = std::find(numbers.begin(), numbers.end(), address);
      if (found == numbers.end()) {
        found = numbers.insert(numbers.end(), address);
      }
      // The number is the address's place in the list, counted from 1, whether it was found or has
      // just been added.
      numbered += "@" + std::to_string(found - numbers.begin() + 1);
      at = end;
    } else {
      numbered += text[at++];
    }
  }
  return numbered;
}

}  // namespace ds::check
