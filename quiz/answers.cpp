#include "quiz/answers.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "play/lexer.h"
#include "text/literal.h"
#include "view/words.h"

namespace ds::quiz {
namespace {

constexpr std::string_view kHandInTitle = "dstour quiz hand-in";

std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return lower;
}

// A value written in quotes: the key or character it holds, kept apart
// from the word that the same text is bare ("null" is a key, null no node).
std::string QuotedValue(std::string_view text) {
  return view::MarkWord(text).empty() ? std::string(text) : "\"" + std::string(text) + "\"";
}

// One value as the comparison sees it; `booleans` where the answer may be
// a bool, whose words are read in any case (a key TRUE is not true).
std::string Normal(std::string_view word, bool booleans) {
  if (const std::string_view mark = view::MarkWord(word); !mark.empty()) {
    return std::string(mark);
  }
  if (std::string lower = Lower(word); booleans && (lower == "true" || lower == "false")) {
    return lower;
  }
  if (word.size() >= 3 && word.front() == '\'' && word.back() == '\'') {
    return QuotedValue(word.substr(1, word.size() - 2));
  }
  return std::string(word);
}

// The answer with each comma outside quotes read as a blank, so that a
// quoted key may be followed by a comma as a bare one is: "a b", c.
std::string CommasOutsideQuotesAsBlanks(std::string_view text) {
  std::string blanked(text);
  bool quoted = false;
  for (std::size_t at = 0; at < blanked.size(); ++at) {
    if (quoted && blanked[at] == '\\') {
      ++at;  // an escape: the character after it is part of the key
    } else if (blanked[at] == '"') {
      quoted = !quoted;
    } else if (!quoted && blanked[at] == ',') {
      blanked[at] = ' ';
    }
  }
  return blanked;
}

// The values of an answer: its words, unquoted, split at commas.
std::vector<std::string> Values(std::string_view text, bool booleans) {
  const play::SplitLine split = play::Split(CommasOutsideQuotesAsBlanks(text));
  if (!split.Error.empty() || (split.Words.empty() && !text.empty())) {
    return {std::string(text)};
  }
  std::vector<std::string> values;
  for (const auto& word : split.Words) {
    if (word.Quoted) {
      values.push_back(QuotedValue(word.Text));
      continue;
    }
    std::size_t start = 0;
    for (std::size_t comma = 0; comma != std::string::npos; start = comma + 1) {
      comma = word.Text.find(',', start);
      const std::string piece = word.Text.substr(start, comma - start);
      if (!piece.empty()) {
        values.push_back(Normal(piece, booleans));
      }
    }
  }
  return values;
}

std::string WithoutBlanksAndCommas(std::string_view text) {
  std::string kept;
  for (const char c : text) {
    if (c != ',' && std::isspace(static_cast<unsigned char>(c)) == 0) {
      kept += c;
    }
  }
  return kept;
}

std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  for (std::size_t start = 0; start < text.size();) {
    std::size_t end = std::min(text.find('\n', start), text.size());
    std::string_view line = text.substr(start, end - start);
    if (line.ends_with('\r')) {
      line.remove_suffix(1);
    }
    lines.emplace_back(line);
    start = end + 1;
  }
  return lines;
}

// Text without the blanks (spaces and tabs) at its start and its end.
std::string_view Trimmed(std::string_view text) {
  const std::size_t start = text.find_first_not_of(" \t");
  if (start == std::string_view::npos) {
    return {};
  }
  return text.substr(start, text.find_last_not_of(" \t") - start + 1);
}

// The lines of a hand-in as a learner may pass it on: inside a mail, which
// may indent it ("> " or blanks before each line), copied from a terminal
// that drops the blank after an empty answer's colon, saved with CRLF line
// ends. The hand-in starts at its title's line (`First`; what comes before
// is not signed), and each line from there loses the indentation the title
// has and the blanks at its end. With no title line, First is the first
// line that is not blank, or lines.size().
struct HandInLines {
  std::vector<std::string> Lines;
  std::size_t First = 0;
};

// The indentation before the title on `line`, when the line is the title
// indented (blanks and '>' only before it, blanks after it).
std::optional<std::string> TitleIndentation(const std::string& line) {
  const std::size_t at = line.find(kHandInTitle);
  if (at == std::string::npos ||
      line.substr(0, at).find_first_not_of(" \t>") != std::string::npos ||
      !Trimmed(std::string_view(line).substr(at + kHandInTitle.size())).empty()) {
    return std::nullopt;
  }
  return line.substr(0, at);
}

HandInLines Unindented(std::string_view text) {
  HandInLines read{SplitLines(text), 0};
  std::vector<std::string>& lines = read.Lines;
  std::optional<std::string> indentation;
  std::size_t title = 0;
  for (; title < lines.size() && !indentation; ++title) {
    indentation = TitleIndentation(lines[title]);
  }
  if (!indentation) {
    while (read.First < lines.size() && Trimmed(lines[read.First]).empty()) {
      ++read.First;
    }
    return read;
  }
  read.First = title - 1;
  const std::string_view bare = Trimmed(*indentation);  // "> " may lose its blank on an empty line
  for (std::size_t line = read.First; line < lines.size(); ++line) {
    std::string_view unindented = lines[line];
    if (unindented.starts_with(*indentation)) {
      unindented.remove_prefix(indentation->size());
    } else if (unindented.starts_with(bare)) {
      unindented.remove_prefix(bare.size());
    }
    const std::size_t end = unindented.find_last_not_of(" \t");
    lines[line] = std::string(unindented.substr(0, end == std::string_view::npos ? 0 : end + 1));
  }
  return read;
}

std::vector<const Question*> Questions(const Exercise& exercise) {
  std::vector<const Question*> questions;
  for (const auto& entry : exercise.Entries) {
    if (entry.Asked) {
      questions.push_back(&*entry.Asked);
    }
  }
  return questions;
}

}  // namespace

bool Same(std::string_view given, std::string_view truth, Asks kind) {
  if (kind == Asks::kPrints) {
    return WithoutBlanksAndCommas(given) == WithoutBlanksAndCommas(truth);
  }
  // Only a call's result and a local variable can be a bool: a pointer,
  // a chain or the contents name keys and values, compared as written.
  const bool booleans = kind == Asks::kGivesBack || kind == Asks::kLocal;
  return Values(given, booleans) == Values(truth, booleans);
}

namespace {

// `asks` gives the kind each question is graded as.
template <typename Asks>
Graded GradeAs(const Exercise& exercise, std::vector<std::string> answers, Asks asks) {
  const auto questions = Questions(exercise);
  answers.resize(questions.size());
  Graded graded;
  for (std::size_t at = 0; at < questions.size(); ++at) {
    const bool right = Same(answers[at], exercise.Key[at], asks(*questions[at]));
    graded.Right.push_back(right);
    graded.Score += right ? 1 : 0;
  }
  graded.Given = std::move(answers);
  return graded;
}

}  // namespace

Graded Grade(const Exercise& exercise, std::vector<std::string> answers) {
  return GradeAs(exercise, std::move(answers),
                 [](const Question& question) { return question.Kind; });
}

Graded GradeAsBefore(const Exercise& exercise, std::vector<std::string> answers) {
  return GradeAs(exercise, std::move(answers), [&](const Question& question) {
    return question.Kind == Asks::kPrintsList ? Asks::kPrints : question.Kind;
  });
}

std::string ScoreText(const Graded& graded) {
  return std::to_string(graded.Score) + "/" + std::to_string(graded.Right.size());
}

std::string KeyText(const Exercise& exercise) {
  std::string text;
  for (const auto& answer : exercise.Key) {
    text += answer + "\n";
  }
  return text;
}

ReadAnswers ParseAnswers(const Exercise& exercise, std::string_view text) {
  ReadAnswers read;
  read.Answers = SplitLines(text);
  while (read.Answers.size() > exercise.Key.size() && read.Answers.back().empty()) {
    read.Answers.pop_back();
  }
  if (const std::size_t questions = exercise.Key.size(); read.Answers.size() > questions) {
    const std::size_t more = read.Answers.size() - questions;
    read.Note = "line " + std::to_string(questions + 1) + " and after: " + std::to_string(more) +
                (more == 1 ? " more answer" : " more answers") + " than the exercise's " +
                std::to_string(questions) + " questions, not graded";
    read.Answers.resize(questions);
  }
  return read;
}

std::vector<std::string> Mistakes(const Exercise& exercise, const Graded& graded) {
  std::vector<std::string> mistakes;
  std::size_t at = 0;
  for (const auto& entry : exercise.Entries) {
    if (!entry.Asked) {
      continue;
    }
    if (!graded.Right[at]) {
      const std::string& given = graded.Given[at];
      mistakes.push_back("line " + std::to_string(entry.Line) + ": ? " + entry.Asked->Typed +
                         ": answered " + (given.empty() ? "nothing" : text::StringLiteral(given)) +
                         "; the answer is " +
                         (exercise.Key[at].empty() ? "nothing" : exercise.Key[at]));
    }
    ++at;
  }
  return mistakes;
}

std::string HandIn(const Exercise& exercise, const Graded& graded) {
  std::string text = std::string(kHandInTitle) + "\nexercise: " + exercise.Name +
                     "\nexercise checksum: " + exercise.Checksum + "\n";
  for (std::size_t at = 0; at < graded.Given.size(); ++at) {
    // Blanks around an answer mean nothing to its grading; a copy would lose them.
    text +=
        "answer " + std::to_string(at + 1) + ": " + std::string(Trimmed(graded.Given[at])) + "\n";
  }
  text += "score: " + ScoreText(graded) + "\n";
  return text + "checksum: " + Checksum(text) + "\n";
}

CheckedHandIn CheckHandIn(const Exercise& exercise, std::string_view text) {
  CheckedHandIn checked;
  const HandInLines read = Unindented(text);
  const std::vector<std::string>& lines = read.Lines;
  const std::size_t first = read.First;
  const auto broken = [&](long line, std::string message) {
    checked.Broken = Problem{line, std::move(message)};
    return checked;
  };
  const auto expect = [&](std::size_t at, std::string_view label) -> std::optional<std::string> {
    if (at >= lines.size() || !lines[at].starts_with(label)) {
      return std::nullopt;
    }
    return lines[at].substr(label.size());
  };
  if (first >= lines.size() || lines[first] != kHandInTitle) {
    return broken(static_cast<long>(first) + 1,
                  "not a hand-in: it starts with the line " + std::string(kHandInTitle));
  }
  const auto name = expect(first + 1, "exercise: ");
  const auto sum = expect(first + 2, "exercise checksum: ");
  if (!name || !sum) {
    return broken(static_cast<long>(first) + 2, "the hand-in names no exercise and checksum");
  }
  if (*name != exercise.Name) {
    return broken(static_cast<long>(first) + 2,
                  "the hand-in is for exercise " + *name + ", not " + exercise.Name);
  }
  if (*sum != exercise.Checksum) {
    return broken(static_cast<long>(first) + 3, "the hand-in is for another version of " +
                                                    exercise.Name + " (checksum " + *sum +
                                                    ", this one's " + exercise.Checksum + ")");
  }
  // The lines signed, as HandIn wrote them: an empty answer's line ends in
  // the blank after its colon.
  std::string signed_;
  for (std::size_t line = first; line < first + 3; ++line) {
    signed_ += lines[line] + "\n";
  }
  std::vector<std::string> answers;
  std::size_t at = first + 3;
  for (; at < lines.size(); ++at) {
    const std::string label = "answer " + std::to_string(answers.size() + 1) + ":";
    const auto answer = expect(at, label);
    if (!answer || (!answer->empty() && !answer->starts_with(' '))) {
      break;
    }
    answers.emplace_back(Trimmed(*answer));
    signed_ += label + " " + answers.back() + "\n";
  }
  if (answers.size() != exercise.Key.size()) {
    return broken(static_cast<long>(at) + 1,
                  "the hand-in has " + std::to_string(answers.size()) + " answers; the exercise " +
                      std::to_string(exercise.Key.size()) + " questions");
  }
  const auto score = expect(at, "score: ");
  const auto own = expect(at + 1, "checksum: ");
  if (!score || !own) {
    return broken(static_cast<long>(at) + 1, "the hand-in ends without its score and checksum");
  }
  signed_ += lines[at] + "\n";
  if (*own != Checksum(signed_)) {
    return broken(static_cast<long>(at) + 2,
                  "the hand-in was altered: its checksum does not match its lines");
  }
  checked.Result = Grade(exercise, answers);
  if (*score != ScoreText(checked.Result) &&
      *score == ScoreText(GradeAsBefore(exercise, answers))) {
    checked.StatedScore = *score;
  } else if (*score != ScoreText(checked.Result)) {
    return broken(
        static_cast<long>(at) + 1,
        "the hand-in says " + *score + ", but its answers score " + ScoreText(checked.Result));
  }
  return checked;
}

}  // namespace ds::quiz
