#include "dstour/play_command.h"

#include <editline/readline.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <fstream>
#include <initializer_list>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/live_heap.h"
#include "draw/text_canvas.h"
#include "dstour/command_line.h"
#include "dstour/interrupt.h"
#include "dstour/terminal_fold.h"
#include "dstour/terminal_keys.h"
#include "pages/page_layout.h"
#include "pages/play_page.h"
#include "play/form.h"
#include "play/script.h"
#include "play/session.h"
#include "play/step_moves.h"
#include "text/escaping_output.h"

namespace ds::dstour {
namespace {

constexpr int kScriptError = 1;
struct Settings {
  play::Options Options;
  std::string Script;  // a file to read, or empty
  std::string Page;    // a page to write, or empty
  bool Interactive = false;
  bool Colour = false;
};

// The terminal's colour for each kind of line; none for the structure's own output.
const char* ColourOf(play::LineKind kind) {
  switch (kind) {
    case play::LineKind::kCode:
      return "\033[1m";
    case play::LineKind::kReturned:
      return "\033[32m";
    case play::LineKind::kPrintedOnError:
      return "\033[31m";
    case play::LineKind::kNote:
      return "\033[33m";
    case play::LineKind::kDrawing:
      return "\033[36m";
    case play::LineKind::kChanges:  // bold, in the orange of the pictures' changed links
      return "\033[1;38;5;166m";
    case play::LineKind::kHeap:
      return "\033[2m";
    case play::LineKind::kPrinted:
    case play::LineKind::kHelp:
      return "";
  }
  return "";
}

// `text` in `colour` (none when empty). The text is escaped as all output
// is, but for the `own` sequences it holds; the colour, the program's own,
// is not.
void Coloured(std::ostream& out, std::string_view colour, std::string_view text,
              std::initializer_list<std::string_view> own = {}) {
  if (!colour.empty()) {
    text::WriteOwnSequence(out, colour);
  }
  text::WriteWithOwnSequences(out, text, own);
  if (!colour.empty()) {
    text::WriteOwnSequence(out, "\033[0m");
  }
}

// Where a session's steps go: the terminal, and the page when one is written.
struct Front {
  const Settings& Chosen;
  play::Session& Played;
  pages::PlayPage* Page;
  std::istream* Script;  // the script file, opened before the session started
};

void Keep(std::string_view typed, const play::Step& step, const Front& front) {
  if (front.Page != nullptr) {
    front.Page->Add(typed, step, front.Played);
  }
}

// Lines folded to the terminal and coloured. Typed at the terminal, they
// are shown at once; a script's transcript is written in large blocks.
void Print(const std::vector<play::Line>& lines, const Front& front) {
  for (const auto& line : FoldedToTerminal(lines, front.Chosen.Options.Charset)) {
    if (!front.Chosen.Colour) {
      std::cout << line.Text;
    } else if (line.Kind == play::LineKind::kDrawing) {
      // A drawing writes every key as its literal; its faint ink is ours.
      Coloured(std::cout, ColourOf(line.Kind), line.Text, {draw::kFaintStart, draw::kFaintEnd});
    } else {
      Coloured(std::cout, ColourOf(line.Kind), line.Text);
    }
    std::cout << '\n';
  }
  if (front.Chosen.Interactive) {
    std::cout << std::flush;
  }
}

// Lines `begin` to `end` of a step.
void PrintLines(const play::Step& step, std::size_t begin, std::size_t end, const Front& front) {
  const auto at = [&](std::size_t index) {
    return step.Lines.begin() + static_cast<std::ptrdiff_t>(index);
  };
  Print(std::vector<play::Line>(at(begin), at(end)), front);
}

// Steps `first` to `end` of the last stepped call, each made as it is
// shown (the session leaves them out of its transcript). Ctrl-C stops the
// walk before the next step, and one line says what was not shown; gives
// whether every step was shown.
bool PrintSteps(std::size_t first, std::size_t end, const Front& front) {
  for (std::size_t index = first; index < end; ++index) {
    if (Interrupted()) {
      const std::size_t count = front.Played.StepCount();
      Print({{play::LineKind::kNote, std::string(play::kNoteMark) + "Ctrl-C: steps " +
                                         std::to_string(index + 1) + " to " +
                                         std::to_string(count) + " of " + std::to_string(count) +
                                         " are not shown; the call ran whole"}},
            front);
      return false;
    }
    Print(front.Played.StepLinesOf(index), front);
  }
  return true;
}

// What a line did; a stepped call's steps where its transcript has them.
void Show(std::string_view typed, const play::Step& step, const Front& front) {
  if (step.Stepped.empty()) {
    Print(step.Lines, front);
  } else {
    PrintLines(step, 0, step.Stepped.front(), front);
    PrintSteps(0, step.Stepped.size() - 1, front);
    PrintLines(step, step.Stepped.back(), step.Lines.size(), front);
  }
  Keep(typed, step, front);
}

void ShowError(const std::string& message, bool colour) {
  Coloured(std::cerr, colour ? "\033[31m" : "", "error: " + message);
  std::cerr << '\n';
}

// How many lines of a function the terminal shows around the current one,
// once it has shown the function whole.
constexpr std::ptrdiff_t kSourceAround = 3;

// The keys of a stepped call at the terminal: the prompt names the most
// used, ? gives them all.
constexpr const char* kStepPrompt = "step: n next, o over, f finish, b back, q stop, ? keys> ";
constexpr const char* kStepKeys =
    "n or Enter the next line, o over a call, f to the end of this call, i into any call, "
    "b back, c to the end, d the drawing, q stop";

// A step's lines as the terminal shows them between keys: its source whole
// the first time its function is shown (`shownWhole` keeps which were),
// then a window of lines around the current one; its drawing only when the
// line before changed the structure, at the first step, or when asked
// (`drawing`).
std::vector<play::Line> Windowed(std::vector<play::Line> lines,
                                 std::vector<std::string>& shownWhole, bool drawing) {
  using play::LineKind;
  const auto isCode = [](const play::Line& line) { return line.Kind == LineKind::kCode; };
  const auto first = std::find_if(lines.begin(), lines.end(), isCode);
  const auto end = std::find_if_not(first, lines.end(), isCode);
  // A function is known by its first line, whichever line is marked.
  const std::string function = first == end ? std::string() : first->Text.substr(2);
  if (first != end &&
      std::find(shownWhole.begin(), shownWhole.end(), function) == shownWhole.end()) {
    shownWhole.push_back(function);
  } else if (first != end) {
    const auto marked = std::find_if(
        first, end, [](const play::Line& line) { return line.Text.starts_with("=>"); });
    const auto from = marked - std::min(kSourceAround, marked - first);
    const auto to = marked + std::min(kSourceAround + 1, end - marked);
    std::vector<play::Line> kept(lines.begin(), first);
    if (from != first) {
      kept.push_back({LineKind::kCode, "  ..."});
    }
    kept.insert(kept.end(), from, to);
    if (to != end) {
      kept.push_back({LineKind::kCode, "  ..."});
    }
    kept.insert(kept.end(), end, lines.end());
    lines = std::move(kept);
  }
  const bool changed = std::any_of(lines.begin(), lines.end(), [](const play::Line& line) {
    return line.Kind == LineKind::kChanges;
  });
  if (!drawing && !changed) {
    std::erase_if(lines, [](const play::Line& line) { return line.Kind == LineKind::kDrawing; });
  }
  return lines;
}

// A stepped call at the terminal, one step at a time, each key taken as it
// is pressed: next (n, Enter or Right), over, finish, into, b (or Left)
// back to the step shown before, c the steps that are left, d the step
// again with its drawing, q (or Ctrl-C) none of them; then what the call
// gave back and printed, as the plain command shows it.
void ShowStepping(std::string_view typed, const play::Step& step, const Front& front) {
  const stepping::StepList& recorded = front.Played.Steps();
  const std::size_t steps = std::min(step.Stepped.size() - 1, recorded.Steps.size());
  PrintLines(step, 0, step.Stepped.front(), front);
  std::vector<std::string> shownWhole;
  std::vector<std::size_t> shown{0};  // the steps shown, for b to go back through
  const auto show = [&](std::size_t at, bool drawing) {
    Print(Windowed(front.Played.StepLinesOf(at), shownWhole, drawing), front);
  };
  show(0, true);
  while (steps > 0 && shown.back() + 1 < steps) {
    const char key = ReadKey(kStepPrompt);
    const auto move = [&](play::Move to) {
      shown.push_back(play::MoveFrom(recorded, shown.back(), to));
      show(shown.back(), false);
    };
    if (key == kEnter || key == 'n' || key == ' ' || key == kRight) {
      move(play::Move::kNext);
    } else if (key == 'o') {
      move(play::Move::kOver);
    } else if (key == 'f') {
      move(play::Move::kFinish);
    } else if (key == 'i') {
      move(play::Move::kInto);
    } else if (key == 'b' || key == kLeft) {
      if (shown.size() > 1) {
        shown.pop_back();
      }
      show(shown.back(), true);
    } else if (key == 'd') {
      show(shown.back(), true);
    } else if (key == 'c') {
      for (std::size_t at = shown.back(); at + 1 < steps;) {
        if (Interrupted()) {
          PrintSteps(at + 1, steps, front);  // says which steps are not shown
          break;
        }
        at = play::MoveFrom(recorded, at, play::Move::kNext);
        show(at, false);
      }
      break;
    } else if (key == 'q' || key == kCtrlC || key == kEndOfInput) {
      break;
    } else {
      Print({{play::LineKind::kNote, std::string(play::kNoteMark) +
                                         (key == '?' ? "" : "not a key here; ") +
                                         "the keys: " + kStepKeys}},
            front);
    }
  }
  PrintLines(step, step.Stepped.back(), step.Lines.size(), front);
  Keep(typed, step, front);
}

int PlayInteractively(const Front& front) {
  play::Session& session = front.Played;
  const std::string prompt = std::string(session.StructureName()) + "> ";
  for (;;) {
    TakeInterrupt();  // a Ctrl-C before the prompt has stopped what it could
    char* typed = readline(prompt.c_str());
    if (typed == nullptr && TakeInterrupt()) {
      std::cout << "^C\n";  // Ctrl-C at the prompt drops the line typed so far
      continue;
    }
    if (typed == nullptr) {
      std::cout << '\n';
      break;
    }
    const std::string line(typed);
    std::free(typed);  // NOLINT(cppcoreguidelines-no-malloc): readline mallocs the line
    if (line.find_first_not_of(" \t") != std::string::npos) {
      add_history(line.c_str());
    }
    const play::Step step = session.Run(line);
    if (!step.Error.empty()) {
      ShowError(step.Error, front.Chosen.Colour);
      Keep(line, step, front);
      continue;
    }
    if (!step.Stepped.empty()) {
      ShowStepping(line, step, front);
      continue;
    }
    Show(line, step, front);
    if (step.Ended) {
      return 0;
    }
  }
  Show("", session.Finish(), front);
  return 0;
}

// A line that cannot be run goes to the page alone; the terminal is told
// FILE:LINE: why, after the session's end. Ctrl-C stops the script before
// its next line, and the session ends there as at the end of the script.
int PlayScript(std::istream& input, const std::string& name, const Front& front) {
  const auto error = play::RunScript(
      front.Played, input,
      [&](std::string_view typed, const play::Step& step) {
        if (step.Error.empty()) {
          Show(typed, step, front);
        } else {
          Keep(typed, step, front);
        }
      },
      Interrupted);
  if (error && error->Stopped) {
    std::cout << std::flush;
    std::cerr << name << ':' << error->Line << ": " << kStoppedBeforeLine << std::endl;
    return kStoppedByCtrlC;
  }
  if (error && error->Unreadable) {
    std::cerr << "dstour play: cannot read " << name << ": " << error->Message << std::endl;
    return kUsageError;
  }
  if (error) {
    std::cerr << name << ':' << error->Line << ": " << error->Message << std::endl;
    return kScriptError;
  }
  return 0;
}

int PlayFrom(const Front& front) {
  const Settings& settings = front.Chosen;
  play::Session& session = front.Played;
  if (settings.Interactive) {
    std::cout << "dstour play " << session.StructureName() << " ("
              << play::FormName(session.ChosenForm())
              << "): help lists its commands; quit or end of input ends.\n";
  }
  Show("", session.Start(), front);
  if (front.Script != nullptr) {
    return PlayScript(*front.Script, settings.Script, front);
  }
  if (settings.Interactive) {
    return PlayInteractively(front);
  }
  return PlayScript(std::cin, "<stdin>", front);
}

// Plays the session, writing its page too when one is asked for. A page
// that cannot be written is said in one line, before the session starts
// when the file cannot be opened.
int Play(Settings& settings) {
  std::ifstream script;
  if (!settings.Script.empty()) {
    script.open(settings.Script);
    if (!script) {
      std::cerr << "dstour play: cannot read " << settings.Script << ": " << std::strerror(errno)
                << '\n';
      return kUsageError;
    }
  }
  try {
    std::ofstream pageFile;
    if (!settings.Page.empty()) {
      pageFile = pages::OpenForWriting(settings.Page);
    }
    play::Session session(std::move(settings.Options));
    std::optional<pages::PlayPage> page;
    if (pageFile.is_open()) {
      page.emplace(pageFile, session);
    }
    const int status = PlayFrom(
        {settings, session, page ? &*page : nullptr, script.is_open() ? &script : nullptr});
    if (page) {
      page->Finish(session);
      pages::Close(pageFile, settings.Page);
    }
    return status;
  } catch (const std::exception& failure) {
    std::cout << std::flush;
    std::cerr << "dstour play: " << failure.what() << '\n';
    return kScriptError;
  }
}

// Every structure with its commands, one line each, for --help.
std::string StructuresAndCommands() {
  std::string text =
      "Structures, their forms and their commands (besides draw, step, help and quit):\n";
  for (const auto& info : play::Structures()) {
    play::Options options;
    options.Structure = std::string(info.Name);
    if (info.TakesVertexCount) {
      options.VertexCount = 1;
    }
    const play::Session session(options);
    std::string forms;
    for (const auto& [has, form] : {std::pair{info.HasRecord, play::Form::kRecord},
                                    std::pair{info.HasClass, play::Form::kClass}}) {
      if (has) {
        forms.append(forms.empty() ? "" : ", ").append(play::FormName(form));
      }
    }
    text += "  " + options.Structure + " (" + forms + "): " + session.Synopsis() + "\n";
  }
  return text + "step COMMAND " + play::StepHelp() + ".\n" + "A search tree holds at most " +
         std::to_string(play::kTreeHeightLimit) +
         " levels: an insert that would go deeper is refused.\n"
         "Ctrl-C stops a script, or a call's steps being shown, before the next line or step; "
         "a call always runs whole. A script stopped so ends with FILE:LINE: stopped by Ctrl-C "
         "and exit status 130, the structure torn down.\n"
         "Example: dstour play linked-list --form record, then insert 5, reset, read, quit.";
}

bool ColourWanted() {
  const char* term = std::getenv("TERM");
  return isatty(STDOUT_FILENO) != 0 && std::getenv("NO_COLOR") == nullptr &&
         (term == nullptr || std::string(term) != "dumb");
}

}  // namespace

int RunPlay(int argc, char** argv) {
  CLI::App app{"The playground: type operations on a structure and watch it change.",
               "dstour play"};
  Settings settings;
  std::string structure;
  int vertexCount = 0;
  std::string form;
  int capacity = 0;
  bool draw = false;
  bool ascii = false;
  app.add_option("STRUCTURE", structure, "the structure to play")->required();
  auto* vertices = app.add_option("VERTICES", vertexCount, "graph only: its vertex count");
  app.add_option("--form", form, "record or class, where a structure has both (class by default)")
      ->check(CLI::IsMember({std::string(play::FormName(play::Form::kRecord)),
                             std::string(play::FormName(play::Form::kClass))}));
  auto* capacityGiven =
      app.add_option("--capacity", capacity, "the capacity of the classes queue and stack");
  app.add_option("--script", settings.Script, "read the operations from FILE")
      ->check(CLI::ExistingFile)
      ->option_text("FILE");
  app.add_option("--html", settings.Page, "also write the session as one page to FILE")
      ->option_text("FILE");
  app.add_flag("--draw", draw, "draw the structure after every operation (on a terminal: always)");
  app.add_flag("--ascii", ascii, "draw with plain ASCII instead of box-drawing characters");
  app.footer(StructuresAndCommands());
  if (const std::optional<int> ended = ParseArguments(app, argc, argv)) {
    return *ended;
  }
  auto& options = settings.Options;
  options.Structure = structure;
  options.ChosenForm = play::ParseForm(form);
  if (capacityGiven->count() > 0) {
    options.Capacity = capacity;
  }
  if (vertices->count() > 0) {
    options.VertexCount = vertexCount;
  }
  const bool terminalOut = isatty(STDOUT_FILENO) != 0;
  settings.Interactive = settings.Script.empty() && isatty(STDIN_FILENO) != 0;
  settings.Colour = settings.Interactive && ColourWanted();
  options.Draw = draw || terminalOut;
  options.Charset = ascii ? draw::Charset::kAscii : draw::Charset::kUnicode;
  options.Ink = settings.Colour ? draw::Ink::kFaint : draw::Ink::kMarked;
  options.Heap = &LiveHeap;
  options.WriteSteps = false;  // Show makes each step's lines as it shows them
  if (const std::string problem = play::CheckOptions(options); !problem.empty()) {
    std::cerr << "dstour play: " << problem << '\n';
    return kUsageError;
  }
  // The tree's operations recurse once per level: the session runs on a
  // stack deep enough for the tallest tree it lets an insert make.
  const InterruptCatcher catcher;
  const int status =
      RunOnDeepStackTakingCtrlC(play::kSessionStackBytes, [&] { return Play(settings); });
  if (status < 0) {
    std::cerr << "dstour play: cannot start a thread with a stack deep enough for the tree\n";
    return kScriptError;
  }
  return status;
}

}  // namespace ds::dstour
