#include "dstour/quiz_command.h"

#include <editline/readline.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "common/live_heap.h"
#include "dstour/command_line.h"
#include "dstour/interrupt.h"
#include "dstour/terminal_fold.h"
#include "play/session.h"
#include "quiz/answers.h"
#include "quiz/exercise.h"
#include "quiz/walk.h"
#include "text/literal.h"

namespace ds::dstour {
namespace {

constexpr int kBroken = 1;

// The parser writes into these members through references taken in RunQuiz. An empty HandIn or
// Answers means the option was not given, which is how Serve picks its mode.
struct Settings {
  std::string Exercise;
  std::vector<std::string> Answers;
  std::string HandIn;
  bool Key = false;
  bool Interactive = false;
  play::Options Front;
};

// What a stream holds to its end; none when a read fails (a directory, an
// I/O error), which the standard library reports by throwing.
std::optional<std::string> ReadAll(std::istream& stream) {
  try {
    std::string text(std::istreambuf_iterator<char>(stream), {});
    // A failed read of standard input can look like a plain end to the stream, so stdio's own
    // error flag is asked as well.
    if (stream.bad() || (&stream == &std::cin && std::ferror(stdin) != 0)) {
      return std::nullopt;
    }
    return text;
  } catch (const std::ios_base::failure&) {
    return std::nullopt;
  }
}

std::optional<std::string> ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  // A directory can get past this test, as Linux lets one be opened for reading; the failure then
  // comes from the read in ReadAll.
  if (!file) {
    return std::nullopt;
  }
  return ReadAll(file);
}

int Broken(const std::string& file, const quiz::Problem& problem) {
  std::cout << std::flush;
  std::cerr << text::Visible(file) << ':' << problem.Line << ": " << problem.Message << std::endl;
  return kBroken;
}

// Ctrl-C stopped the exercise before line `line` ran: said after what
// was written, and the exit status.
int Stopped(const std::string& file, long line, std::string_view after = "") {
  std::cout << std::flush;
  std::cerr << text::Visible(file) << ':' << line << ": " << kStoppedBeforeLine << after
            << std::endl;
  return kStoppedByCtrlC;
}

int Unreadable(const std::string& file) {
  std::cerr << "dstour quiz: cannot read " << text::Visible(file) << '\n';
  return kBroken;
}

// Takes the lines as one batch because a drawing covers several neighbouring lines and has to be
// folded as a whole.
void Show(const std::vector<play::Line>& lines, draw::Charset charset) {
  for (const auto& line : FoldedToTerminal(lines, charset)) {
    std::cout << line.Text << '\n';
  }
}

// An answer typed at the terminal, or the next line of standard input; none
// at the end of input. At the terminal Ctrl-C ends the answers as the end of
// input does, also when it was pressed while the question was being shown.
std::optional<std::string> ReadAnswer(bool interactive) {
  if (interactive) {
    if (TakeInterrupt()) {
      std::cout << "answer> ^C" << std::endl;
      return std::nullopt;
    }
    char* typed = readline("answer> ");
    if (typed == nullptr) {
      if (TakeInterrupt()) {
        std::cout << "^C\n";
      }
      return std::nullopt;
    }
    std::string line(typed);
    std::free(typed);  // NOLINT(cppcoreguidelines-no-malloc): readline mallocs the line
    return line;
  }
  std::string line;
  if (!std::getline(std::cin, line)) {
    return std::nullopt;
  }
  if (line.ends_with('\r')) {
    line.pop_back();  // answers saved with CRLF line ends
  }
  return line;
}

bool HasDrawing(const std::vector<play::Line>& lines) {
  for (const auto& line : lines) {
    if (line.Kind == play::LineKind::kDrawing) {
      return true;
    }
  }
  return false;
}

// The exercise put to the learner; the score and the hand-in at the end.
// Ctrl-C while the exercise's lines run stops it before its next line: the
// score and the hand-in of what was answered, then that line named.
int Ask(const quiz::Exercise& exercise, const Settings& settings) {
  quiz::Walk walk(exercise, settings.Front, Interrupted);
  if (settings.Interactive) {
    std::cout << "dstour quiz " << exercise.Name
              << ": predict, then see. Answer each question on its line; end of input "
                 "leaves the rest unanswered.\n";
  }
  Show(walk.Start(), settings.Front.Charset);
  bool answering = true;
  quiz::Shown shown = walk.Next();
  for (; shown.Asking; shown = walk.Next()) {
    Show(shown.Lines, settings.Front.Charset);
    std::cout << "? " << shown.Prompt << std::endl;
    // An answer is taken as the learner sees it: a control typed is its
    // escape, as it shows in the echo and in the hand-in.
    std::optional<std::string> answer = answering ? ReadAnswer(settings.Interactive) : std::nullopt;
    if (answering && !answer && std::ferror(stdin) != 0) {
      // Standard input could not be read (a directory, say): not the end of
      // the answers, and no hand-in.
      return Unreadable("standard input");
    }
    answering = answer.has_value();
    if (answer) {
      answer = text::VisibleLines(*answer);
    }
    if (!settings.Interactive && answer) {
      std::cout << "answer> " << *answer << '\n';
    }
    const quiz::Verdict verdict = walk.Answer(answer.value_or(""));
    if (verdict.Right) {
      std::cout << "right\n";
      Show(verdict.Lines, settings.Front.Charset);
    } else {
      std::cout << "wrong: the answer is " << (verdict.Truth.empty() ? "nothing" : verdict.Truth)
                << '\n';
      Show(verdict.Lines, settings.Front.Charset);
      if (!HasDrawing(verdict.Lines)) {
        Show(verdict.Drawing, settings.Front.Charset);
      }
    }
  }
  // The last Next ended the session; what it showed was the teardown.
  const quiz::Graded graded = walk.Result();
  std::cout << "score: " << quiz::ScoreText(graded)
            << "\n\nThe hand-in, to copy for your teacher:\n"
            << quiz::HandIn(exercise, graded);
  if (shown.Stopped) {
    return Stopped(settings.Exercise, *shown.Stopped, ", and their questions count as unanswered");
  }
  return 0;
}

// Each file's score; Ctrl-C stops the grading before the next file.
int GradeFiles(const quiz::Exercise& exercise, const std::vector<std::string>& files) {
  int status = 0;
  for (const auto& file : files) {
    if (Interrupted()) {
      std::cout << std::flush;
      std::cerr << text::Visible(file)
                << ": stopped by Ctrl-C: this file and those after it were not graded" << std::endl;
      return kStoppedByCtrlC;
    }
    const std::optional<std::string> text = ReadFile(file);
    if (!text) {
      status = Unreadable(file);
      continue;
    }
    const quiz::ReadAnswers read = quiz::ParseAnswers(exercise, *text);
    const quiz::Graded graded = quiz::Grade(exercise, read.Answers);
    std::cout << text::Visible(file) << ": " << quiz::ScoreText(graded) << '\n';
    if (!read.Note.empty()) {
      std::cout << "  " << read.Note << '\n';
    }
    for (const auto& mistake : quiz::Mistakes(exercise, graded)) {
      std::cout << "  " << mistake << '\n';
    }
  }
  return status;
}

int Check(const quiz::Exercise& exercise, const std::string& file) {
  std::optional<std::string> text;
  if (file == "-") {
    text = ReadAll(std::cin);
  } else {
    text = ReadFile(file);
  }
  if (!text) {
    return Unreadable(file);
  }
  const quiz::CheckedHandIn checked = quiz::CheckHandIn(exercise, *text);
  if (checked.Broken) {
    return Broken(file, *checked.Broken);
  }
  std::cout << text::Visible(file) << ": " << exercise.Name << ", score "
            << quiz::ScoreText(checked.Result)
            << (checked.StatedScore.empty()
                    ? std::string(" (the hand-in matches its answers)")
                    : " (the hand-in says " + checked.StatedScore +
                          ", as its answers scored before a traversal was graded key by key)")
            << "\n";
  for (const auto& mistake : quiz::Mistakes(exercise, checked.Result)) {
    std::cout << "  " << mistake << '\n';
  }
  return 0;
}

// Ctrl-C is caught where it is looked at: while the exercise is loaded (its
// whole run, which finds the key), graded or put to the learner. Reading a
// hand-in, from the terminal perhaps, is ended by Ctrl-C as any program is.
int Serve(const Settings& settings) {
  const std::optional<std::string> text = ReadFile(settings.Exercise);
  if (!text) {
    return Unreadable(settings.Exercise);
  }
  std::optional<InterruptCatcher> catcher;
  catcher.emplace();
  const quiz::Loaded loaded = quiz::Load(settings.Exercise, *text, settings.Front, Interrupted);
  if (loaded.Stopped) {
    return Stopped(settings.Exercise, *loaded.Stopped);
  }
  if (loaded.Broken) {
    return Broken(settings.Exercise, *loaded.Broken);
  }
  const quiz::Exercise& exercise = loaded.Parsed;
  if (settings.Key) {
    std::cout << quiz::KeyText(exercise);
    return 0;
  }
  if (!settings.HandIn.empty()) {
    catcher.reset();
    return Check(exercise, settings.HandIn);
  }
  if (!settings.Answers.empty()) {
    return GradeFiles(exercise, settings.Answers);
  }
  return Ask(exercise, settings);
}

}  // namespace

int RunQuiz(int argc, char** argv) {
  CLI::App app{"An exercise: predict what each operation does, then see it.", "dstour quiz"};
  Settings settings;
  bool draw = false;
  bool ascii = false;
  app.add_option("FILE", settings.Exercise, "the exercise")->required()->check(CLI::ExistingFile);
  auto* answers = app.add_option("--answers", settings.Answers,
                                 "grade answer files, one answer a line, and print each score")
                      ->option_text("ANSWERS...")
                      ->expected(1, -1);
  auto* key = app.add_flag("--key", settings.Key, "print the answer key, one answer a line");
  auto* check =
      app.add_option("--check", settings.HandIn, "verify a hand-in (- for standard input)")
          ->option_text("HANDIN");
  answers->excludes(key)->excludes(check);
  key->excludes(check);
  app.add_flag("--draw", draw, "draw the structure after every operation (on a terminal: always)");
  app.add_flag("--ascii", ascii, "draw with plain ASCII instead of box-drawing characters");
  app.footer(
      "An exercise is a playground script with questions in it:\n"
      "  play queue --form record      the structure, as dstour play takes it\n"
      "  enqueue 1                     a playground line\n"
      "  ? dequeue                     what a call gives back, or prints\n"
      "  ? Head   ? Head->Next         where a pointer stands\n"
      "  ? Tail after enqueue 2        the same, after a call\n"
      "  ? chain Free                  a pointer followed along its first link\n"
      "  ? contents after dequeue      what the structure holds, in its own order\n"
      "  ? found after line 51 of delete 5\n"
      "                                what a local variable holds inside the call, stepping\n"
      "                                through it, just after that line first runs\n"
      "  # a comment                   the teacher's text\n"
      "A hand-in's checksum shows a change made by accident, not a forgery: anyone can\n"
      "compute it. Answers are quoted in what --answers and --check print, and the\n"
      "score stands on a line of its own, which no answer can reach.\n"
      "Ctrl-C at the answer prompt ends the answers as the end of input does. While the\n"
      "exercise runs it stops before the next line, never inside a call: the score and\n"
      "the hand-in of what was answered, then FILE:LINE: stopped by Ctrl-C, status 130.");
  if (const std::optional<int> ended = ParseArguments(app, argc, argv)) {
    return *ended;
  }
  settings.Interactive = isatty(STDIN_FILENO) != 0;
  settings.Front.Draw = draw || isatty(STDOUT_FILENO) != 0;
  settings.Front.Charset = ascii ? draw::Charset::kAscii : draw::Charset::kUnicode;
  settings.Front.Heap = &LiveHeap;
  const int status = RunOnDeepStackTakingCtrlC(play::kSessionStackBytes, [&] {
    try {
      return Serve(settings);
    } catch (const std::exception& failure) {
      std::cout << std::flush;
      std::cerr << "dstour quiz: " << failure.what() << '\n';
      return kBroken;
    }
  });
  if (status < 0) {
    std::cerr << "dstour quiz: cannot start a thread with a stack deep enough for the tree\n";
    return kBroken;
  }
  return status;
}

}  // namespace ds::dstour
