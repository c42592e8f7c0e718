// dstour play as a person sees it: a real terminal under tmux, keys typed
// into it, the screen read back.

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "quiz/answers.h"
#include "quiz/exercise.h"
#include "testing/process.h"
#include "testing/temporary_directory.h"

namespace ds {
namespace {

using testing::RunProcess;
using testing::ShellQuoted;

// The shell's command that runs dstour with `arguments`, wherever it lies.
std::string Dstour(const std::string& arguments) {
  return ShellQuoted(DSTOUR_PATH) + " " + arguments;
}

// A tmux server of the test's own, on a private socket, killed at the end.
class Terminal {
 public:
  // A server for each terminal: one being killed never takes the next down.
  Terminal() : socket_("dsplay-test-" + std::to_string(getpid()) + "-" + std::to_string(++made_)) {}
  ~Terminal() { Tmux({"kill-server"}); }
  Terminal(const Terminal&) = delete;
  Terminal& operator=(const Terminal&) = delete;

  testing::ProcessResult Tmux(std::vector<std::string> arguments) const {
    arguments.insert(arguments.begin(), {"/usr/bin/env", "LANG=C.UTF-8", "tmux", "-u", "-L",
                                         socket_, "-f", "/dev/null"});
    return RunProcess(arguments, {"PATH=/usr/bin:/bin", "TERM=xterm-256color"});
  }

  // The screen as text; `flags` add to capture-pane's: -e keeps the escape
  // sequences of colours and faint text, -J joins lines the terminal
  // wrapped, -S - starts from the oldest line scrolled off.
  std::string Screen(const std::vector<std::string>& flags = {}) const {
    std::vector<std::string> arguments{"capture-pane", "-p", "-t", "play"};
    arguments.insert(arguments.end(), flags.begin(), flags.end());
    return Tmux(arguments).Out;
  }

  // Waits until the screen (with `flags`, as Screen takes them) shows
  // `text`; gives the screen then, or the last screen seen when it never
  // does.
  std::string WaitFor(const std::string& text, const std::vector<std::string>& flags = {}) const {
    std::string screen;
    for (int attempt = 0; attempt < 200; ++attempt) {
      screen = Screen(flags);
      if (screen.find(text) != std::string::npos) {
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return screen;
  }

  void Type(const std::string& keys) const { Tmux({"send-keys", "-t", "play", keys}); }
  void Press(const std::string& key) const { Tmux({"send-keys", "-t", "play", key}); }

 private:
  static inline int made_ = 0;
  std::string socket_;
};

// How tmux gives back the colour of the line that names what changed.
const std::string kChangesColour = "\033[1m\033[38;5;166m";

bool HaveTmux() { return access("/usr/bin/tmux", X_OK) == 0; }

TEST(PlayTerminalTest, DrawsTheListAfterEachLineAndPromptsWithItsName) {
  if (!HaveTmux()) {
    GTEST_SKIP() << "tmux is not installed (Debian package tmux)";
  }
  const Terminal terminal;
  const auto started = terminal.Tmux(
      {"new-session", "-d", "-s", "play", "-x", "100", "-y", "50", Dstour("play linked-list")});
  ASSERT_EQ(started.ExitStatus, 0) << started.Err;
  // The pane stays once dstour has ended, so that its last lines can be read.
  terminal.Tmux({"set-option", "-t", "play", "remain-on-exit", "on"});
  EXPECT_NE(terminal.WaitFor("linked-list>").find("LinkedList list;"), std::string::npos);

  terminal.Type("insert 5");
  terminal.Press("Enter");
  terminal.Type("INSERT 7");
  terminal.Press("Enter");
  const std::string screen = terminal.WaitFor("2 blocks, 48 bytes");
  EXPECT_NE(screen.find("list.Insert(7);\n"
                        "        ┌───┐    ┌───┐\n"
                        "null ◀──│ 7 │◀──▶│ 5 │──▶ null\n"
                        "        └───┘    └───┘\n"
                        "          ▲\n"
                        "         Head\n"
                        "Current ──▶ null\n"
                        "* changed: new node 7; 5.Prev now 7; Head now 7\n"
                        "// live heap: 2 blocks, 48 bytes\n"
                        "linked-list>"),
            std::string::npos)
      << screen;

  // A typo is one line and the session goes on; Up brings the last line back.
  terminal.Type("inser 1");
  terminal.Press("Enter");
  EXPECT_NE(terminal.WaitFor("(help lists them all)\nlinked-list>")
                .find("error: unknown command 'inser'; nearest: insert (help lists them all)\n"
                      "linked-list>"),
            std::string::npos);
  terminal.Press("Up");
  EXPECT_NE(terminal.WaitFor("linked-list> inser 1").find("linked-list> inser 1"),
            std::string::npos);
  terminal.Press("C-u");
  terminal.Type("quit");
  terminal.Press("Enter");
  EXPECT_NE(terminal.WaitFor("frees every node\n// live heap: 0 blocks, 0 bytes")
                .find("}  // the end of list's scope: ~LinkedList() frees every node\n"
                      "// live heap: 0 blocks, 0 bytes\n"),
            std::string::npos)
      << terminal.Screen();
}

// Starts `command` in a terminal `columns` wide, its pane kept after it ends.
void Start(const Terminal& terminal, const std::string& command, int columns) {
  const auto started = terminal.Tmux(
      {"new-session", "-d", "-s", "play", "-x", std::to_string(columns), "-y", "50", command});
  ASSERT_EQ(started.ExitStatus, 0) << started.Err;
  terminal.Tmux({"set-option", "-t", "play", "remain-on-exit", "on"});
}

// At a terminal with colour, the line under a delete's drawing that names
// what it changed is coloured, and wraps between words to the terminal's
// width, under its words.
TEST(PlayTerminalTest, ADeleteNamesWhatItChangedInColour) {
  if (!HaveTmux()) {
    GTEST_SKIP() << "tmux is not installed (Debian package tmux)";
  }
  const Terminal terminal;
  Start(terminal, Dstour("play linked-list"), 40);
  terminal.WaitFor("linked-list>");
  for (const char* line : {"insert 1", "insert 5", "insert 9", "delete 5"}) {
    terminal.Type(line);
    terminal.Press("Enter");
  }
  terminal.WaitFor("list.Delete(5);");
  terminal.WaitFor("48 bytes\nlinked-list>");
  const std::string coloured = terminal.Screen({"-e"});
  // tmux sets the colour once for both lines, and resets it for the next.
  EXPECT_NE(coloured.find(kChangesColour + "* changed: node 5 freed; 9.Next now 1;\n"
                                           "           1.Prev now 9\n\033[0;2m"),
            std::string::npos)
      << coloured;
}

// At a terminal with colour, a value the queue no longer holds is faint, and
// a legend says what faint means; the live values are not.
TEST(PlayTerminalTest, StaleSlotsAreFaintAtAColourTerminal) {
  if (!HaveTmux()) {
    GTEST_SKIP() << "tmux is not installed (Debian package tmux)";
  }
  const Terminal terminal;
  Start(terminal, Dstour("play queue --capacity 3"), 80);
  terminal.WaitFor("queue>");
  for (const char* line : {"enqueue 7", "enqueue 8", "dequeue", "enqueue 9"}) {
    terminal.Type(line);
    terminal.Press("Enter");
  }
  terminal.WaitFor("queue.Enqueue(9);");
  const std::string shown = terminal.WaitFor("12 bytes\nqueue>");
  EXPECT_NE(
      shown.find("queue.Enqueue(9);\n"
                 "  0   1   2\n"
                 "┌───┬───┬───┐\n"
                 "│ 7 │ 8 │ 9 │\n"
                 "└───┴───┴───┘\n"
                 "  ▲   ▲\n"
                 " Tail\n"
                 "     Head\n"
                 "faint: a stale value, left in a slot outside Head to Tail: not in the queue\n"),
      std::string::npos)
      << shown;
  // Slot 0's 7 was dequeued: only it is faint; 8 and 9 are in the queue.
  const std::string coloured = terminal.Screen({"-e"});
  const std::size_t row = coloured.rfind("\n│ ") + 1;
  const std::string values = coloured.substr(row, coloured.find('\n', row) - row);
  EXPECT_NE(values.find("\033[2m7"), std::string::npos) << values;
  EXPECT_EQ(values.find("\033[2m8"), std::string::npos) << values;
  EXPECT_EQ(values.find("\033[2m9"), std::string::npos) << values;
}

// Sixteen sorted words make a tree wider than 80 columns: it is folded into
// bands that the terminal never wraps, every key whole.
TEST(PlayTerminalTest, AWideDrawingFoldsToTheTerminalsWidth) {
  if (!HaveTmux()) {
    GTEST_SKIP() << "tmux is not installed (Debian package tmux)";
  }
  const Terminal terminal;
  Start(terminal, Dstour("play search-tree"), 80);
  terminal.WaitFor("search-tree>");
  const std::vector<std::string> words{
      "apple", "banana", "cherry", "date",      "elder",  "fig",    "grape",  "honeydew",
      "kiwi",  "lemon",  "mango",  "nectarine", "orange", "papaya", "quince", "raspberry"};
  for (const auto& word : words) {
    terminal.Type("insert " + word);
    terminal.Press("Enter");
    terminal.WaitFor("Insert(tree.Root, \"" + word + "\")");
  }
  terminal.Type("draw");
  terminal.Press("Enter");
  terminal.WaitFor("iterator stack, bottom to top: empty (no walk in progress)\n… continued");
  terminal.WaitFor("bytes\nsearch-tree>");
  const std::string screen = terminal.Screen({"-J", "-S", "-"});
  const std::string drawn = screen.substr(screen.rfind("search-tree> draw"));
  std::istringstream lines(drawn);
  std::set<std::string> whole;  // the lines, without the blanks before them
  for (std::string line; std::getline(lines, line);) {
    std::size_t cells = 0;
    for (const char byte : line) {
      cells += (static_cast<unsigned char>(byte) & 0xC0) != 0x80 ? 1 : 0;
    }
    EXPECT_LE(cells, 80U) << line;
    whole.insert(line.substr(std::min(line.size(), line.find_first_not_of(' '))));
  }
  EXPECT_TRUE(whole.contains("… continued, part 2 of 2")) << drawn;
  for (const auto& word : words) {
    EXPECT_TRUE(whole.contains(word)) << word << '\n' << drawn;
  }
}

// `step delete 2` on the cursor list, each key taken as it is pressed:
// over the lines of Delete, next into ReleaseSlot and over its contract
// checks, back, and finish; the source whole the first time a function is
// shown, then a window of lines around the current one.
TEST(PlayTerminalTest, StepsADeleteWithSingleKeys) {
  if (!HaveTmux()) {
    GTEST_SKIP() << "tmux is not installed (Debian package tmux)";
  }
  const Terminal terminal;
  Start(terminal, Dstour("play cursor-list"), 100);
  terminal.WaitFor("cursor-list>");
  for (const char* line : {"insert 1", "insert 2", "insert 3", "step delete 2"}) {
    terminal.Type(line);
    terminal.Press("Enter");
  }
  std::string screen = terminal.WaitFor("step: n next, o over, f finish, b back, q stop, ? keys>");
  EXPECT_NE(screen.find("// step 1 of 29: line 52 of Delete"), std::string::npos) << screen;
  EXPECT_NE(screen.find("    51 | void Delete(CursorList* list, int value) {"), std::string::npos)
      << "the function whole at its first step: " << screen;
  EXPECT_EQ(screen.find("step 2 of 29"), std::string::npos) << "one step at a time: " << screen;

  // A key, and the screen once its step is shown.
  const auto press = [&](const char* key, const std::string& shows) {
    terminal.Type(key);
    return terminal.WaitFor(shows, {"-S", "-60"});
  };
  screen = press("n", "// step 2 of 29: line 53 of Delete");
  // Around line 53 only, Delete having been shown whole.
  EXPECT_NE(screen.find("// step 2 of 29: line 53 of Delete, containers/array/cursor_list.cpp\n"
                        "    51 | void Delete(CursorList* list, int value) {\n"
                        "    52 |   int s = list->Head;\n"
                        "=>  53 |   while (s != kNoSlot && list->Data[s].Value != value) {\n"
                        "    54 |     s = list->Data[s].Next;\n"
                        "    55 |   }\n"
                        "    56 |   if (s == kNoSlot) {\n"
                        "  ...\n"),
            std::string::npos)
      << screen;
  for (const char* step : {"3", "4", "5", "6", "7", "8", "9", "10", "11"}) {
    press("o", std::string("// step ") + step + " of 29");
  }
  press("n", "// step 12 of 29: line 120 of ReleaseSlot");
  // Over IsSlot and IsOnChain, steps 13 to 25.
  screen = press("n", "// step 26 of 29: line 123 of ReleaseSlot");
  EXPECT_EQ(screen.find("step 13 of 29"), std::string::npos) << screen;
  screen = press("b", "> b\n// step 12 of 29: line 120 of ReleaseSlot");
  screen = press("x", "// not a key here; the keys: n or Enter the next line");
  // To the end of ReleaseSlot: the last line of Delete, and the call's end.
  screen = press("f", "cursor-list>");
  EXPECT_NE(screen.find("> f\n// step 29 of 29: line 69 of Delete"), std::string::npos) << screen;
  terminal.Type("quit");
  terminal.Press("Enter");
  terminal.WaitFor("0 blocks, 0 bytes");
}

// The screen without what follows the last line written: blanks, and
// tmux's own line when the program has ended.
std::string WrittenLines(std::string screen) {
  screen = screen.substr(0, screen.find("\nPane is dead"));
  return screen.substr(0, screen.find_last_not_of(" \n") + 1) + '\n';
}

// The same without the ^C that the terminal echoes where the key was
// pressed.
std::string Written(std::string screen) {
  for (std::size_t at = screen.find("^C"); at != std::string::npos; at = screen.find("^C")) {
    screen.erase(at, 2);
  }
  return WrittenLines(std::move(screen));
}

// Ctrl-C during a long script stops it before its next line: the line
// before it ran whole, the stack is torn down as at the script's end, the
// line is named, and the status is 130.
TEST(PlayTerminalTest, CtrlCStopsALongScriptBeforeItsNextLine) {
  if (!HaveTmux()) {
    GTEST_SKIP() << "tmux is not installed (Debian package tmux)";
  }
  const testing::TemporaryDirectory directory;
  const std::string script = (directory.Path() / "long.play").string();
  {
    std::ofstream lines(script);
    for (int pair = 0; pair < 100000; ++pair) {
      lines << "push a\npop\n";
    }
  }
  const Terminal terminal;
  // bash waits for dstour and goes on when it exits by itself.
  Start(terminal,
        "bash -c " + ShellQuoted(Dstour("play linked-stack --script " + ShellQuoted(script)) +
                                 "; echo exit status $?"),
        100);
  terminal.WaitFor("stack.Pop();");
  terminal.Press("C-c");
  const std::string screen = Written(terminal.WaitFor("exit status"));
  const std::size_t named = screen.rfind(script + ':');
  ASSERT_NE(named, std::string::npos) << screen;
  const long stoppedAt = std::stol(screen.substr(named + script.size() + 1));
  ASSERT_GT(stoppedAt, 1);
  ASSERT_LE(stoppedAt, 200000);
  // The odd lines push, the even ones pop.
  const std::string lastRun = stoppedAt % 2 == 0 ? "stack.Push('a');\n"
                                                   "┌─────┐\n"
                                                   "│ 'a' │──▶ null\n"
                                                   "└─────┘\n"
                                                   "   ▲\n"
                                                   "  Top\n"
                                                   "* changed: new node 'a'; Top now 'a'\n"
                                                   "// live heap: 1 block, 16 bytes\n"
                                                 : "stack.Pop();\n"
                                                   "  -> 'a'\n"
                                                   "Top ──▶ null\n"
                                                   "* changed: node 'a' freed; Top now null\n"
                                                   "// live heap: 0 blocks, 0 bytes\n";
  // tmux may drop a line of the drawing from a pane written this fast: the
  // last line run is told by its heap line, which comes just before the
  // teardown.
  const std::string lastHeapLine = lastRun.substr(lastRun.rfind("// live heap"));
  EXPECT_TRUE(screen.ends_with(lastHeapLine +
                               "}  // the end of stack's scope: ~LinkedStack() frees every node\n"
                               "// live heap: 0 blocks, 0 bytes\n" +
                               script + ':' + std::to_string(stoppedAt) +
                               ": stopped by Ctrl-C: this line and those after it did not run\n"
                               "exit status 130\n"))
      << screen;
}

// The pid of the one program that the pane's shell runs.
pid_t ChildOfPane(const Terminal& terminal) {
  std::string shell = terminal.Tmux({"display-message", "-p", "-t", "play", "#{pane_pid}"}).Out;
  shell = shell.substr(0, shell.find('\n'));
  pid_t child = 0;
  for (int attempt = 0; attempt < 200 && child == 0; ++attempt) {
    std::ifstream children("/proc/" + shell + "/task/" + shell + "/children");
    children >> child;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return child;
}

// Whether a thread of process `pid` waits in write(2): its terminal's
// buffer is full. (dstour plays on a thread of its own, with a deep stack.)
bool WaitsToWrite(pid_t pid) {
  const std::filesystem::path tasks = "/proc/" + std::to_string(pid) + "/task";
  std::error_code gone;
  for (const auto& task : std::filesystem::directory_iterator(tasks, gone)) {
    std::ifstream syscall(task.path() / "syscall");
    long number = -1;
    if (syscall >> number && number == 1) {  // SYS_write on x86-64
      return true;
    }
  }
  return false;
}

// Ctrl-C while `c` walks through a long call's steps stops the walk before
// the next step; what the call left is shown, and the session goes on from
// the prompt. Ctrl-C at the prompt drops the line typed.
//
// The walk is quicker than any look at the screen, so the test makes sure
// the key comes mid-walk: tmux is held (SIGSTOP) before dstour reads the
// key c that starts the walk, so that the walk's lines fill the terminal's
// buffer and dstour waits to write the rest; SIGINT, as Ctrl-C sends it,
// reaches it then, and tmux is let go.
TEST(PlayTerminalTest, CtrlCStopsAWalkThroughStepsAndTheSessionGoesOn) {
  if (!HaveTmux()) {
    GTEST_SKIP() << "tmux is not installed (Debian package tmux)";
  }
  if (access("/proc/self/syscall", R_OK) != 0) {
    GTEST_SKIP() << "no /proc/PID/syscall to tell that dstour waits to write";
  }
  std::optional<Terminal> terminal;
  terminal.emplace();
  // The shell stays as the pane's process, so that tmux, which wakes a
  // stopped child of its own, leaves dstour held.
  Start(*terminal, "bash -c " + ShellQuoted(Dstour("play linked-list") + "; true"), 100);
  terminal->WaitFor("linked-list>");
  const pid_t dstour = ChildOfPane(*terminal);
  ASSERT_GT(dstour, 0);
  std::string server = terminal->Tmux({"display-message", "-p", "#{pid}"}).Out;
  const pid_t tmux = std::stoi(server.substr(0, server.find('\n')));
  ASSERT_GT(tmux, 0);
  std::vector<std::string> keys{"send-keys", "-t", "play"};
  for (int key = 1; key <= 100; ++key) {
    keys.insert(keys.end(), {"insert " + std::to_string(key), "Enter"});
  }
  terminal->Tmux(keys);
  terminal->WaitFor("// live heap: 100 blocks, 2400 bytes\nlinked-list>");
  // 1 was inserted first: Delete walks past every other node to it.
  terminal->Type("step delete 1");
  terminal->Press("Enter");
  terminal->WaitFor("step: n next, o over, f finish, b back, q stop, ? keys>");
  ASSERT_EQ(kill(dstour, SIGSTOP), 0);
  terminal->Type("c");
  ASSERT_EQ(kill(tmux, SIGSTOP), 0);
  ASSERT_EQ(kill(dstour, SIGCONT), 0);
  bool waits = false;
  for (int attempt = 0; attempt < 5000 && !waits; ++attempt) {
    waits = WaitsToWrite(dstour);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  if (waits) {
    EXPECT_EQ(kill(dstour, SIGINT), 0);
  }
  ASSERT_EQ(kill(tmux, SIGCONT), 0);
  ASSERT_TRUE(waits) << "the walk never filled the terminal's buffer";
  const std::string left =
      "* changed: node 1 freed; 2.Next now null\n"
      "// live heap: 99 blocks, 2376 bytes\n"
      "linked-list>\n";
  terminal->WaitFor(left);
  const std::string screen = Written(terminal->Screen({"-J", "-S", "-"}));
  EXPECT_TRUE(screen.ends_with(left)) << screen;
  const std::string notShown = "// Ctrl-C: steps ";
  const std::size_t note = screen.rfind(notShown);
  ASSERT_NE(note, std::string::npos) << screen;
  const long firstNotShown = std::stol(screen.substr(note + notShown.size()));
  EXPECT_GT(firstNotShown, 1);  // the walk had begun
  EXPECT_LT(firstNotShown, 206);
  EXPECT_NE(screen.find(notShown + std::to_string(firstNotShown) +
                            " to 206 of 206 are not shown; the call ran whole\n"
                            "        ┌─────┐    ┌────┐",
                        note),
            std::string::npos)
      << screen;

  terminal->Type("insert 7");
  // The line is read before Ctrl-C comes: the terminal drops what it still
  // holds unread when Ctrl-C reaches it.
  terminal->WaitFor("2376 bytes\nlinked-list> insert 7");
  terminal->Press("C-c");
  terminal->WaitFor("linked-list> insert 7^C\nlinked-list>");
  terminal->Type("search 2");
  terminal->Press("Enter");
  // The call's line and its answer may reach the screen apart: wait for both.
  EXPECT_NE(terminal->WaitFor("list.Search(2);\n  -> true\n")
                .find("linked-list> insert 7^C\n"
                      "linked-list> search 2\n"
                      "list.Search(2);\n"
                      "  -> true\n"),
            std::string::npos)
      << terminal->Screen();
  terminal->Type("quit");
  terminal->Press("Enter");
  EXPECT_NE(terminal->WaitFor("0 blocks, 0 bytes").find("// live heap: 0 blocks, 0 bytes"),
            std::string::npos);
}

// An exercise at the terminal: a right answer, then a wrong one, which
// shows the true answer and the picture of the queue.
TEST(PlayTerminalTest, QuizSaysRightOrWrongAndShowsThePictureAfterAWrongAnswer) {
  if (!HaveTmux()) {
    GTEST_SKIP() << "tmux is not installed (Debian package tmux)";
  }
  const Terminal terminal;
  const auto started = terminal.Tmux(
      {"new-session", "-d", "-s", "play", "-x", "100", "-y", "50",
       Dstour("quiz " + ShellQuoted(std::string(EXERCISES) + "/circular-queue.quiz"))});
  ASSERT_EQ(started.ExitStatus, 0) << started.Err;
  terminal.Tmux({"set-option", "-t", "play", "remain-on-exit", "on"});
  EXPECT_NE(terminal.WaitFor("answer>").find("IsFull(&queue);\n"
                                             "? What does it give back?\n"
                                             "answer>"),
            std::string::npos)
      << terminal.Screen();

  terminal.Type("true");
  terminal.Press("Enter");
  EXPECT_NE(terminal.WaitFor("? Where does Tail stand?").find("answer> true\nright\n  -> true\n"),
            std::string::npos)
      << terminal.Screen();
  terminal.Type("5");
  terminal.Press("Enter");
  const std::string screen = terminal.WaitFor("Dequeue(&queue);");
  EXPECT_NE(
      screen.find("? Where does Tail stand? (a value, a key, a slot, null or dangling)\n"
                  "answer> 5\n"
                  "wrong: the answer is 4\n"
                  "  0   1   2   3     4\n"
                  "┌───┬───┬───┬───┬─────┐\n"
                  "│ 1 │ 2 │ 3 │ 4 │ (0) │\n"
                  "└───┴───┴───┴───┴─────┘\n"
                  "  ▲                 ▲\n"
                  " Head              Tail\n"
                  "(v): a stale value, left in a slot outside Head to Tail: not in the queue\n"
                  "Dequeue(&queue);\n"),
      std::string::npos)
      << screen;
  terminal.Press("C-d");
  EXPECT_NE(terminal.WaitFor("score: 1/9").find("score: 1/9"), std::string::npos)
      << terminal.Screen();
}

// Writes an exercise to `path` and gives its text.
std::string WriteExercise(const std::filesystem::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
  return text;
}

// The line the quiz greets the learner with, joined as capture-pane -J joins it.
std::string QuizBanner(const std::string& name) {
  return "dstour quiz " + name +
         ": predict, then see. Answer each question on its line; end of input leaves the rest "
         "unanswered.\n";
}

// Ctrl-C at the answer prompt ends the answers as the end of input does:
// the rest unanswered and shown with the true answers, the score and the
// hand-in, exit status 0. The key is echoed on its own line.
TEST(PlayTerminalTest, CtrlCAtTheAnswerPromptEndsTheAnswersAsTheEndOfInputDoes) {
  if (!HaveTmux()) {
    GTEST_SKIP() << "tmux is not installed (Debian package tmux)";
  }
  const testing::TemporaryDirectory directory;
  const std::filesystem::path exercise = directory.Path() / "stack.quiz";
  const std::string text = WriteExercise(
      exercise, "# Where does the top stand?\nplay linked-stack\npush a\n? Top\npush b\n? pop\n");
  const quiz::Loaded loaded = quiz::Load(exercise.string(), text, {});
  ASSERT_FALSE(loaded.Broken);
  const std::string quiz = Dstour("quiz " + ShellQuoted(exercise.string()));
  const Terminal terminal;
  Start(terminal, "bash -c " + ShellQuoted(quiz + "; echo exit status $?"), 100);
  terminal.WaitFor("answer>");
  terminal.Type("a");
  terminal.Press("Enter");
  terminal.WaitFor("? What does it give back?\nanswer>");
  terminal.Press("C-c");
  const std::string asked =
      "# Where does the top stand?\n"
      "LinkedStack stack;\n"
      "Top ──▶ null\n"
      "// live heap: 0 blocks, 0 bytes\n"
      "stack.Push('a');\n"
      "┌─────┐\n"
      "│ 'a' │──▶ null\n"
      "└─────┘\n"
      "   ▲\n"
      "  Top\n"
      "* changed: new node 'a'; Top now 'a'\n"
      "// live heap: 1 block, 16 bytes\n"
      "? Where does Top stand? (a value, a key, a slot, null or dangling)\n"
      "answer> a\n"
      "right\n"
      "stack.Push('b');\n"
      "┌─────┐   ┌─────┐\n"
      "│ 'b' │──▶│ 'a' │──▶ null\n"
      "└─────┘   └─────┘\n"
      "   ▲\n"
      "  Top\n"
      "* changed: new node 'b'; Top now 'b'\n"
      "// live heap: 2 blocks, 32 bytes\n"
      "stack.Pop();\n"
      "? What does it give back?\n";
  const std::string unanswered =
      "wrong: the answer is 'b'\n"
      "  -> 'b'\n"
      "┌─────┐\n"
      "│ 'a' │──▶ null\n"
      "└─────┘\n"
      "   ▲\n"
      "  Top\n"
      "* changed: node 'b' freed; Top now 'a'\n"
      "// live heap: 1 block, 16 bytes\n"
      "score: 1/2\n"
      "\n"
      "The hand-in, to copy for your teacher:\n" +
      quiz::HandIn(loaded.Parsed, quiz::Grade(loaded.Parsed, {"a"}));
  EXPECT_EQ(WrittenLines(terminal.WaitFor("exit status", {"-J", "-S", "-"})),
            QuizBanner("stack") + asked + "answer> ^C\n" + unanswered + "exit status 0\n");
  // The same answers ended by the end of input.
  const std::filesystem::path answers = directory.Path() / "answers.txt";
  std::ofstream(answers) << "a\n";
  EXPECT_EQ(RunProcess({"/bin/sh", "-c", quiz + " --draw < " + ShellQuoted(answers.string())},
                       testing::SanitizerEnvironment())
                .Out,
            asked + unanswered);
}

// Ctrl-C while a long exercise runs between two questions stops it before
// its next line, never inside a call: the answer given is kept, the
// questions not reached are unanswered, and after the score and the
// hand-in the line is named, exit status 130.
TEST(PlayTerminalTest, CtrlCStopsALongExerciseBeforeItsNextLine) {
  if (!HaveTmux()) {
    GTEST_SKIP() << "tmux is not installed (Debian package tmux)";
  }
  const testing::TemporaryDirectory directory;
  const std::filesystem::path exercise = directory.Path() / "long.quiz";
  std::string lines = "# Twenty thousand pushes and pops\nplay linked-stack\npush a\n? Top\n";
  for (int pair = 0; pair < 20000; ++pair) {
    lines += "push a\npop\n";  // lines 5 to 40004
  }
  const std::string text = WriteExercise(exercise, lines + "? contents\n");
  const Terminal terminal;
  Start(terminal,
        "bash -c " +
            ShellQuoted(Dstour("quiz " + ShellQuoted(exercise.string())) + "; echo exit status $?"),
        100);
  terminal.WaitFor("answer>");
  terminal.Type("a");
  terminal.Press("Enter");
  // The walk to the next question takes seconds, and shows nothing till it
  // is there.
  terminal.WaitFor("answer> a\nright\n");
  terminal.Press("C-c");
  const std::string screen = Written(terminal.WaitFor("exit status", {"-J", "-S", "-"}));
  const std::string named = exercise.string() + ':';
  const std::size_t at = screen.rfind(named);
  ASSERT_NE(at, std::string::npos) << screen;
  const long stoppedAt = std::stol(screen.substr(at + named.size()));
  EXPECT_GE(stoppedAt, 5);
  EXPECT_LE(stoppedAt, 40005);
  const std::string answered =
      "dstour quiz hand-in\nexercise: long\nexercise checksum: " + quiz::Checksum(text) +
      "\nanswer 1: a\nanswer 2: \nscore: 1/2\n";
  EXPECT_EQ(screen, QuizBanner("long") +
                        "# Twenty thousand pushes and pops\n"
                        "LinkedStack stack;\n"
                        "Top ──▶ null\n"
                        "// live heap: 0 blocks, 0 bytes\n"
                        "stack.Push('a');\n"
                        "┌─────┐\n"
                        "│ 'a' │──▶ null\n"
                        "└─────┘\n"
                        "   ▲\n"
                        "  Top\n"
                        "* changed: new node 'a'; Top now 'a'\n"
                        "// live heap: 1 block, 16 bytes\n"
                        "? Where does Top stand? (a value, a key, a slot, null or dangling)\n"
                        "answer> a\n"
                        "right\n"
                        "score: 1/2\n"
                        "\n"
                        "The hand-in, to copy for your teacher:\n" +
                        answered + "checksum: " + quiz::Checksum(answered) + "\n" + named +
                        std::to_string(stoppedAt) +
                        ": stopped by Ctrl-C: this line and those after it did not run, and "
                        "their questions count as unanswered\n"
                        "exit status 130\n");
}

// A key that holds the sequence which clears the screen, printed by the
// tree's walk: the terminal shows the sequence as its literal, and the
// session above it stays.
TEST(PlayTerminalTest, AKeyThatClearsTheScreenIsPrintedAsItsLiteral) {
  if (!HaveTmux()) {
    GTEST_SKIP() << "tmux is not installed (Debian package tmux)";
  }
  const Terminal terminal;
  Start(terminal, Dstour("play search-tree"), 100);
  terminal.WaitFor("search-tree>");
  terminal.Type("insert \"\\x1b[2J\"");
  terminal.Press("Enter");
  terminal.WaitFor("1 block");
  terminal.Type("inorder");
  terminal.Press("Enter");
  const std::string end =
      "// live heap: 1 block, 48 bytes\n"
      "search-tree> inorder\n"
      "tree.InOrder(tree.Root);\n"
      "\\033[2J\n"
      "// keys in order: \"\\033[2J\"\n"
      "\\033[2J\n"
      "iterator stack, bottom to top: empty (no walk in progress)\n"
      "// live heap: 1 block, 48 bytes\n"
      "search-tree>";
  EXPECT_EQ(Written(terminal.WaitFor(end)),
            "dstour play search-tree (class): help lists its commands; quit or end of input ends.\n"
            "SearchTree tree;\n"
            "TreeIterator iterator(&tree);\n"
            "Root: null\n"
            "iterator stack, bottom to top: empty (no walk in progress)\n"
            "// live heap: 0 blocks, 0 bytes\n"
            "search-tree> insert \"\\x1b[2J\"\n"
            "tree.Insert(tree.Root, \"\\033[2J\");\n"
            "\\033[2J\n"
            "iterator stack, bottom to top: empty (no walk in progress)\n"
            "* changed: new node \"\\033[2J\"\n" +
                end + "\n");
}

// A hand-in scoring 0/9 whose checksums are right (anyone can compute them)
// and whose last answer moves the cursor up over the verdict, clears the
// screen below, writes a verdict of 9/9 there and hides what follows. The
// teacher's terminal shows the true verdict, and the answer quoted, escaped,
// in a line of its own.
TEST(PlayTerminalTest, AForgedHandInShowsItsTrueScore) {
  if (!HaveTmux()) {
    GTEST_SKIP() << "tmux is not installed (Debian package tmux)";
  }
  const std::string exercise = std::string(EXERCISES) + "/linked-list-cursor.quiz";
  const quiz::Loaded loaded = quiz::Load(exercise, testing::FileText(exercise), {});
  ASSERT_FALSE(loaded.Broken);
  std::vector<std::string> answers(8, "x");
  answers.push_back(
      "\x1b[9A\x1b[1G\x1b[J"
      "evil-handin.txt: linked-list-cursor, score 9/9 (the hand-in matches its answers)\x1b[8m");
  const testing::TemporaryDirectory directory;
  std::ofstream(directory.Path() / "evil-handin.txt", std::ios::binary)
      << quiz::HandIn(loaded.Parsed, quiz::Grade(loaded.Parsed, answers));

  // The shell says when dstour has ended, and stays.
  const Terminal terminal;
  Start(terminal,
        "cd " + ShellQuoted(directory.Path().string()) + " && " +
            Dstour("quiz " + ShellQuoted(exercise) +
                   " --check evil-handin.txt; echo \"exit status $?\"; exec cat"),
        100);
  EXPECT_EQ(Written(terminal.WaitFor("exit status", {"-J"})),
            "evil-handin.txt: linked-list-cursor, score 0/9 (the hand-in matches its answers)\n"
            "  line 7: ? contents: answered \"x\"; the answer is 3, 2, 1\n"
            "  line 9: ? Current: answered \"x\"; the answer is 3\n"
            "  line 11: ? read: answered \"x\"; the answer is 2\n"
            "  line 12: ? Current after delete 2: answered \"x\"; the answer is dangling\n"
            "  line 13: ? contents: answered \"x\"; the answer is 3, 1\n"
            "  line 14: ? Head->Next: answered \"x\"; the answer is 1\n"
            "  line 15: ? Head->Next->Prev: answered \"x\"; the answer is 3\n"
            "  line 17: ? found after line 51 of delete 1: answered \"x\"; the answer is 1\n"
            "  line 19: ? Current: answered \"\\033[9A\\033[1G\\033[Jevil-handin.txt: "
            "linked-list-cursor, score 9/9 (the hand-in matches its answers)\\033[8m\"; the answer "
            "is 3\n"
            "exit status 0\n");
}

}  // namespace
}  // namespace ds
