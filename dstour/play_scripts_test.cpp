// dstour play as a learner or a teacher runs it: scripts of operations on
// every structure, in both forms, give their transcripts byte for byte; bad
// lines and bad arguments give one clear line; long and tall runs go through.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "play/session.h"
#include "testing/process.h"
#include "testing/temporary_directory.h"

namespace ds {
namespace {

using testing::RunProcess;

// Reads the bytes as they are, with no newline translation, since the tests compare transcripts
// byte for byte. A file that cannot be opened gives "" rather than an error, so a missing
// .expected file or page shows up as a failed comparison in the calling test.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// The files the tests write go to a directory of this process's own, so
// that test runs side by side never write the same file.
std::string Scratch(const std::string& name) {
  // Made at the first call and kept until the process ends, so a path given out in one test stays
  // usable in the next. The tests of this process share the directory, so two of them must not
  // pick the same name. The path is just joined: neither the file nor a directory inside `name` is
  // created.
  static const testing::TemporaryDirectory directory;
  return (directory.Path() / name).string();
}

std::string WriteScript(const std::string& name, const std::string& text) {
  const std::string path = Scratch(name);
  // The stream is a temporary, so it is flushed and closed at the end of this statement, before a
  // child process is given the path to read.
  std::ofstream(path, std::ios::binary) << text;
  return path;
}

// Node addresses differ from run to run and between allocators: each report
// numbers the addresses it prints in the order they first appear, @1, @2, ...
// so that the links between its lines still show. Null stays 0.
std::string NormaliseAddresses(const std::string& text) {
  std::string normal;
  std::map<std::string, int> numbers;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    // Numbering starts again at each report's heading, so @1 in one report and @1 in the next may
    // be different nodes. Links can be compared within one report, not across two.
    if (line == "List report" || line == "Queue report") {
      numbers.clear();
    }
    for (std::size_t at = 0; at < line.size();) {
      // Near the end of the line compare() looks at the characters that are left, so a lone last
      // '0' does not match and nothing past the line is read.
      if (line.compare(at, 2, "0x") == 0) {
        std::size_t end = at + 2;
        // The cast matters: isxdigit is undefined for a negative char, which a byte above 127 can
        // be.
        while (end < line.size() && std::isxdigit(static_cast<unsigned char>(line[end]))) {
          ++end;
        }
        // An address seen before keeps its number; a new one gets the count so far plus one. With
        // 0x10, 0x20, 0x10 in one report the text becomes @1, @2, @1.
        const auto [entry, added] =
            numbers.try_emplace(line.substr(at, end - at), static_cast<int>(numbers.size()) + 1);
        normal += "@" + std::to_string(entry->second);
        at = end;
      } else {
        normal += line[at++];
      }
    }
    // getline drops the newline and this puts one back on each line, so text that lacked a last
    // newline comes back with one.
    normal += '\n';
  }
  return normal;
}

// The arguments a script names in its first line: "# dstour play linked-list --draw".
std::vector<std::string> ArgumentsOf(const std::filesystem::path& script) {
  // Without a newline, find gives npos and the whole text counts as the first line.
  std::istringstream first(ReadFile(script).substr(0, ReadFile(script).find('\n')));
  std::vector<std::string> arguments{DSTOUR_PATH};
  std::string word;
  // Reading twice into the same word drops both, which leaves "play" as the first word kept. For
  // "# dstour play linked-list --draw" the result is the program's path, "play", "linked-list",
  // "--draw", "--script" and the script's path. The structure is therefore at index 2, which the
  // page test relies on for its prompt.
  first >> word >> word;  // "#", "dstour"
  while (first >> word) {
    arguments.push_back(word);
  }
  arguments.push_back("--script");
  arguments.push_back(script.string());
  return arguments;
}

// The stems of the .play files, which become the test parameters: each test adds .play or
// .expected to the stem again, so a new script needs its .expected file beside it.
std::vector<std::string> ScriptNames() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(PLAY_TESTDATA)) {
    if (entry.path().extension() == ".play") {
      names.push_back(entry.path().stem().string());
    }
  }
  // A directory is listed in no particular order; sorting keeps the order of the tests the same
  // between runs and machines.
  std::sort(names.begin(), names.end());
  return names;
}

// The parameter is a script's stem, such as "search-tree". Both TEST_P bodies below run once for
// each stem.
class PlayScriptTest : public ::testing::TestWithParam<std::string> {};

TEST_P(PlayScriptTest, GivesItsTranscript) {
  const std::filesystem::path data(PLAY_TESTDATA);
  const auto script = data / (GetParam() + ".play");
  const auto result = RunProcess(ArgumentsOf(script));
  // Only the program's output is normalised. The .expected file is compared as it stands, so it
  // must already hold @1, @2, ... where addresses were printed.
  EXPECT_EQ(NormaliseAddresses(result.Out), ReadFile(data / (GetParam() + ".expected")));
  EXPECT_EQ(result.Err, "");
  EXPECT_EQ(result.ExitStatus, 0);
}

// The text of every `<open>...</close>` in `html`, in order, its escapes undone.
std::vector<std::string> Elements(const std::string& html, const std::string& open,
                                  const std::string& close) {
  std::vector<std::string> texts;
  // Each search resumes at the end of the last element, and an element ends at the first `close`
  // after it, so nested elements of the same kind are not told apart. `open` may be the mere
  // beginning of a tag, as in the searches for <svg: the text then starts with the rest of that
  // tag, which does no harm where elements are just counted.
  for (std::size_t at = html.find(open); at != std::string::npos; at = html.find(open, at)) {
    at += open.size();
    const std::size_t end = html.find(close, at);
    std::string text;
    for (std::size_t i = at; i < end; ++i) {
      bool replaced = false;
      // One pass from left to right, never looking again at what was replaced: "&amp;lt;" gives
      // "&lt;" and not "<", because after "&amp;" the scan goes on at the "l".
      for (const auto& [escape, character] : {std::pair{"&amp;", '&'}, std::pair{"&lt;", '<'},
                                              std::pair{"&gt;", '>'}, std::pair{"&quot;", '"'}}) {
        if (html.compare(i, std::string(escape).size(), escape) == 0) {
          text += character;
          // One less than the escape's length, since the loop's own ++i takes the last step.
          i += std::string(escape).size() - 1;
          replaced = true;
          break;
        }
      }
      if (!replaced) {
        text += html[i];
      }
    }
    texts.push_back(text);
    at = end;
  }
  return texts;
}

// `step` with the lines a stepped call ran, folded in <details>, left out.
std::string Outside(const std::string& step) {
  // Cuts from the first folded block to the last </details>, so blocks nested in it go too. The
  // closing tag that stays behind matches none of the openings the tests look for.
  const std::size_t inside = step.find("<details class=\"inside\">");
  return inside == std::string::npos
             ? step
             : step.substr(0, inside) + step.substr(step.rfind("</details>"));
}

// The page's steps, each from its <li> to the next.
std::vector<std::string> PageSteps(const std::string& html) {
  std::vector<std::string> steps;
  // Left without its ">" so that an <li> with further attributes matches as well. The lines folded
  // inside a step have the class "inside" and do not start a new step.
  const std::string start = "<li class=\"step\"";
  for (std::size_t at = html.find(start); at != std::string::npos;) {
    const std::size_t next = html.find(start, at + 1);
    // The last step has no next one and runs to the end of the page, closing tags included.
    steps.push_back(html.substr(at, next == std::string::npos ? next : next - at));
    at = next;
  }
  return steps;
}

// The lines of a script that are operations, not blank and not comments.
std::vector<std::string> Operations(const std::filesystem::path& script) {
  std::vector<std::string> operations;
  std::istringstream lines(ReadFile(script));
  for (std::string line; std::getline(lines, line);) {
    // Blanks before a '#' still make the line a comment, and the first line, which names the
    // arguments, drops out the same way. An operation is kept whole with its leading blanks,
    // because the page is expected to show it as it was typed.
    const std::size_t first = line.find_first_not_of(" \t");
    if (first != std::string::npos && line[first] != '#') {
      operations.push_back(line);
    }
  }
  return operations;
}

// With --html the transcript stays as it is, and the page holds a step for
// the start, one for every operation in order with the code it ran, and one
// for the end; every step but the end, after which nothing is left, draws
// the structure once. A stepped call's lines fold under its step, each with
// where it was, the first 40 of a call with the structure drawn at them.
TEST_P(PlayScriptTest, WritesItsPageBesideTheSameTranscript) {
  const std::filesystem::path data(PLAY_TESTDATA);
  const auto script = data / (GetParam() + ".play");
  const std::string page = Scratch(GetParam() + ".html");
  std::vector<std::string> arguments = ArgumentsOf(script);
  arguments.insert(arguments.end(), {"--html", page});
  // Graphviz holds some memory to the end: the sanitizers are told so.
  const auto result = RunProcess(arguments, testing::SanitizerEnvironment());
  const std::string transcript = ReadFile(data / (GetParam() + ".expected"));
  // Compared with the same .expected file as the run without --html, which is what shows that the
  // option changes nothing on standard output.
  EXPECT_EQ(NormaliseAddresses(result.Out), transcript);
  EXPECT_EQ(result.Err, "");
  EXPECT_EQ(result.ExitStatus, 0);

  const std::string html = ReadFile(page);
  EXPECT_TRUE(html.starts_with("<!DOCTYPE html>\n")) << html.substr(0, 80);
  EXPECT_TRUE(html.ends_with("</html>\n"));
  EXPECT_NE(html.find("<p class=\"end\">At the end of the session: 0 blocks, 0 bytes live: "
                      "everything was freed.</p>"),
            std::string::npos);
  const std::vector<std::string> steps = PageSteps(html);
  const std::vector<std::string> operations = Operations(script);
  // Three operations give five steps: step 0 is the start, steps 1 to 3 belong to operations[0] to
  // [2], and step 4 is the end. This must be an ASSERT, since the loop uses the step's number to
  // index `operations`.
  ASSERT_EQ(steps.size(), operations.size() + 2);
  const std::string prompt = arguments[2] + "> ";
  // Carried over from step to step, so the code on the page must come in the transcript's order
  // and not merely occur somewhere in it.
  std::size_t from = 0;
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const bool last = i + 1 == steps.size();
    const auto typed = Elements(steps[i], "<pre class=\"typed\">", "</pre>");
    if (i == 0 || last) {
      EXPECT_TRUE(typed.empty()) << steps[i];
    } else {
      EXPECT_EQ(typed, std::vector<std::string>{prompt + operations[i - 1]});
    }
    // Its code is the transcript's next lines of code.
    for (const std::string& code :
         Elements(Outside(steps[i]), "<pre class=\"code\"><code>", "</code>")) {
      // The added newline lets the transcript's first line match like the others, as a whole line
      // between two newlines.
      const std::size_t at = ("\n" + transcript).find("\n" + code + "\n", from);
      ASSERT_NE(at, std::string::npos) << code;
      // Positions count in the text with the added newline, so this is the last character of the
      // code just found. "list.Insert(5);" found at 0 gives 15, its semicolon; the newline at 16
      // is still ahead and can open the match of the line directly after it.
      from = at + code.size();
    }
    // Pictures of a stepped call's lines are left out by Outside and counted separately below.
    EXPECT_EQ(Elements(Outside(steps[i]), "<svg aria-hidden=\"true\"", "</svg>").size(),
              last ? 0U : 1U)
        << steps[i];
  }
  // The transcript is the measure for the folded lines too: its step comments are gathered here,
  // then compared with the whole page at once.
  std::vector<std::string> stepped;
  std::size_t drawn = 0;
  std::istringstream lines(transcript);
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with("// step ") && line.find(" of ") != std::string::npos) {
      stepped.push_back(line.substr(3));
      // "// step " is eight characters long, and stoul stops at the blank after the number. "//
      // step 41 of 60" is stored above as "step 41 of 60", and its 41 adds no picture here.
      drawn += std::stoul(line.substr(8)) <= 40 ? 1U : 0U;
    }
  }
  EXPECT_EQ(Elements(html, "<li class=\"inside\">\n<p class=\"where\">", "</p>"), stepped);
  EXPECT_EQ(Elements(html, "<figure class=\"picture inside\">", "</figure>").size(), drawn);
}

// The directory is read when the test program runs, so a new script needs no change here.
INSTANTIATE_TEST_SUITE_P(EveryStructureInBothForms, PlayScriptTest,
                         ::testing::ValuesIn(ScriptNames()), [](const auto& script) {
                           // gtest takes only letters, digits and underscores in a test's name, so
                           // "search-tree" becomes "search_tree". Names must also stay distinct:
                           // two scripts that differ only in '-' against '_' would clash.
                           std::string name = script.param;
                           std::replace(name.begin(), name.end(), '-', '_');
                           return name;
                         });

TEST(PlayScriptErrorTest, StopsAtTheFirstBadLineAfterTearingTheStructureDown) {
  const std::string script = WriteScript("bad.play", "insert 5\ninsert five\ninsert 6\n");
  const auto result = RunProcess({DSTOUR_PATH, "play", "linked-list", "--script", script});
  EXPECT_EQ(result.Out,
            "LinkedList list;\n"
            "// live heap: 0 blocks, 0 bytes\n"
            "list.Insert(5);\n"
            "// live heap: 1 block, 24 bytes\n"
            "}  // the end of list's scope: ~LinkedList() frees every node\n"
            "// live heap: 0 blocks, 0 bytes\n");
  EXPECT_EQ(result.Err, script +
                            ":2: insert takes a whole number, as in: insert 5; 'five' is not a "
                            "whole number\n");
  EXPECT_EQ(result.ExitStatus, 1);
}

// RunProcess is given a shell here because the redirection is the shell's work. The message counts
// bytes: "ab" is 2.
TEST(PlayScriptErrorTest, NamesStandardInputWhenTheScriptComesFromIt) {
  const std::string script = WriteScript("stdin.play", "push ab\n");
  const auto result = RunProcess(
      {"/bin/sh", "-c",
       testing::ShellQuoted(DSTOUR_PATH) + " play linked-stack < " + testing::ShellQuoted(script)});
  EXPECT_EQ(result.Err,
            "<stdin>:1: push takes one character, as in: push a or push \"\\0\"; got 2 bytes\n");
  EXPECT_EQ(result.ExitStatus, 1);
}

// A script that cannot be read is an error with the system's reason, as a
// missing one is, never an empty session: a file that opens but fails to
// read, standard input redirected from a directory, and a file without read
// permission (read by nobody when the tests run as root, who reads anything).
TEST(PlayScriptErrorTest, AScriptThatCannotBeReadIsAnErrorWithItsReason) {
  const std::string locked = WriteScript("locked.play", "insert 5\n");
  // Takes the permission from the owner too, so a run by an ordinary user is refused its own file.
  std::filesystem::permissions(locked, std::filesystem::perms::none);
  // Anyone may pass through the scratch directory to find the file.
  std::filesystem::permissions(std::filesystem::path(locked).parent_path(),
                               std::filesystem::perms::others_exec,
                               std::filesystem::perm_options::add);
  // Root reads anything: then the locked file is read as nobody, where
  // nobody may run dstour.
  const std::string as =
      geteuid() == 0 ? "setpriv --reuid=65534 --regid=65534 --clear-groups " : "";
  // On Linux /proc/self/mem opens, but reading from its start meets an unmapped address, hence the
  // input/output error. The shell can likewise open "/" for reading, and it is the read that
  // fails.
  std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{DSTOUR_PATH, "play", "linked-list", "--script", "/proc/self/mem"},
       "dstour play: cannot read /proc/self/mem: Input/output error\n"},
      {{"/bin/sh", "-c", testing::ShellQuoted(DSTOUR_PATH) + " play linked-list < /"},
       "dstour play: cannot read <stdin>: Is a directory\n"},
  };
  // Asked as the same user the case would run as, since being able to run the program also depends
  // on the directories above it. When the test does not run as root, `as` is empty and the
  // question is about the present user.
  if (RunProcess({"/bin/sh", "-c", as + "test -x " + testing::ShellQuoted(DSTOUR_PATH)})
          .ExitStatus == 0) {
    cases.push_back({{"/bin/sh", "-c",
                      as + testing::ShellQuoted(DSTOUR_PATH) + " play linked-list --script " +
                          testing::ShellQuoted(locked)},
                     "dstour play: cannot read " + locked + ": Permission denied\n"});
  } else {
    // A note instead of GTEST_SKIP, so that the other two cases are still tried.
    std::cout << "nobody may not run " << DSTOUR_PATH << ": the locked script is not tried\n";
  }
  for (const auto& [arguments, err] : cases) {
    const auto result = RunProcess(arguments);
    // The last argument tells the cases apart in a failure: the file's path, or the whole shell
    // command.
    EXPECT_EQ(result.Err, err) << arguments.back();
    EXPECT_EQ(result.ExitStatus, 2) << arguments.back();
  }
}

TEST(PlayScriptErrorTest, APageFromStandardInputIsThePageFromTheScript) {
  const std::filesystem::path script = std::filesystem::path(PLAY_TESTDATA) / "search-tree.play";
  const std::string fromScript = Scratch("from-script.html");
  const std::string fromInput = Scratch("from-input.html");
  // The status is asserted before the pages are compared: ReadFile gives "" for a missing page, so
  // two runs that wrote nothing would compare equal.
  ASSERT_EQ(RunProcess({DSTOUR_PATH, "play", "search-tree", "--script", script.string(), "--html",
                        fromScript},
                       testing::SanitizerEnvironment())
                .ExitStatus,
            0);
  ASSERT_EQ(RunProcess({"/bin/sh", "-c",
                        testing::ShellQuoted(DSTOUR_PATH) + " play search-tree --html " +
                            testing::ShellQuoted(fromInput) + " < " +
                            testing::ShellQuoted(script.string())},
                       testing::SanitizerEnvironment())
                .ExitStatus,
            0);
  // Compared without normalising, so the page may hold nothing that names its script's source or
  // changes from run to run.
  EXPECT_EQ(ReadFile(fromInput), ReadFile(fromScript));
}

TEST(PlayScriptErrorTest, APageThatCannotBeWrittenIsOneLineAndStatusOne) {
  const std::string script = WriteScript("unwritten.play", "insert 5\n");
  // Scratch creates no directories, so the page's parent does not exist.
  const std::string page = Scratch("no/such/directory/page.html");
  const auto result =
      RunProcess({DSTOUR_PATH, "play", "linked-list", "--script", script, "--html", page},
                 testing::SanitizerEnvironment());
  // Nothing was printed, not even the opening declaration: the failure ends the session before its
  // transcript begins.
  EXPECT_EQ(result.Out, "");
  EXPECT_EQ(result.Err, "dstour play: cannot write '" + page + "'\n");
  EXPECT_EQ(result.ExitStatus, 1);
}

TEST(PlayScriptErrorTest, ABadLineEndsThePageWithItsErrorAndTheTearDown) {
  const std::string script = WriteScript("bad-page.play", "push a\npush ab\npush b\n");
  const std::string page = Scratch("bad-page.html");
  const auto result =
      RunProcess({DSTOUR_PATH, "play", "linked-stack", "--script", script, "--html", page},
                 testing::SanitizerEnvironment());
  EXPECT_EQ(result.ExitStatus, 1);
  const std::vector<std::string> steps = PageSteps(ReadFile(page));
  // The start, "push a", the bad "push ab" and the tear-down; "push b" comes after the error and
  // gets no step.
  ASSERT_EQ(steps.size(), 4U);
  // On the page the message begins with "error: " where standard error has FILE:LINE:. Elements
  // has undone the escapes, so the quotes are compared as plain characters.
  EXPECT_EQ(Elements(steps[2], "<pre class=\"errors\">", "</pre>"),
            std::vector<std::string>{
                "error: push takes one character, as in: push a or push \"\\0\"; got 2 bytes\n"});
  // The bad line called nothing, and its step has no picture; the tear-down after it still shows
  // its code.
  EXPECT_EQ(Elements(steps[2], "<svg aria-hidden=\"true\"", "</svg>").size(), 0U);
  EXPECT_EQ(Elements(steps[3], "<pre class=\"code\"><code>", "</code>").size(), 1U);
}

TEST(PlayScriptErrorTest, WrongArgumentsAreOneLineAndStatusTwo) {
  const struct {
    // What follows "play" on the command line. The last case is empty and runs "dstour play"
    // alone.
    std::vector<std::string> Arguments;
    // The whole of standard error, newline included, so a second line of output would fail the
    // case. The numeric cases sit one past their limits: 100001 against 100000, and 1001 against
    // 1000.
    std::string Err;
  } cases[] = {
      {{"nothing"},
       "dstour play: unknown structure 'nothing'; valid choices: " + play::StructureNames() + "\n"},
      {{"sentinel-list", "--form", "record"},
       "dstour play: sentinel-list comes only as a class; valid choices for --form: class\n"},
      {{"cursor-list", "--form", "class"},
       "dstour play: cursor-list comes only as a record; valid choices for --form: record\n"},
      {{"linked-list", "--form", "both"},
       "dstour play: --form: both not in {record,class}; see dstour play --help\n"},
      {{"queue", "--form", "record", "--capacity", "3"},
       "dstour play: --capacity is for the classes queue and stack (--form class)\n"},
      {{"stack", "--capacity", "100001"},
       "dstour play: capacity 100001 is out of range: at most 100000 (0 or less gives the "
       "class's default)\n"},
      {{"graph"}, "dstour play: graph needs a vertex count, as in: dstour play graph 9\n"},
      {{"graph", "1001"}, "dstour play: vertex count 1001 is out of range: 0 to 1000\n"},
      {{"linked-list", "3"}, "dstour play: linked-list takes no vertex count; only graph does\n"},
      {{}, "dstour play: STRUCTURE is required; see dstour play --help\n"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> arguments{DSTOUR_PATH, "play"};
    arguments.insert(arguments.end(), c.Arguments.begin(), c.Arguments.end());
    const auto result = RunProcess(arguments);
    EXPECT_EQ(result.Err, c.Err);
    EXPECT_EQ(result.Out, "");
    EXPECT_EQ(result.ExitStatus, 2);
  }
}

TEST(PlayHelpTest, ListsEveryStructureWithItsCommandsOnOneLine) {
  const auto result = RunProcess({DSTOUR_PATH, "play", "--help"});
  EXPECT_EQ(result.ExitStatus, 0);
  for (const char* line : {
           "  linked-stack (record, class): push C, pop, peek, isempty, clear\n",
           "  graph (class): addedge A B, print\n",
           "  search-tree (class): insert KEY, delete KEY, search KEY, searchiterative KEY, count, "
           "inorder, preorder, postorder, printindented [DEPTH], clear, reset, advance, "
           "resetreverse, advancereverse, read, isend\n",
           "A search tree holds at most 10000 levels: an insert that would go deeper is refused.\n",
           "Ctrl-C stops a script, or a call's steps being shown, before the next line or step; a "
           "call always runs whole. A script stopped so ends with FILE:LINE: stopped by Ctrl-C and "
           "exit status 130, the structure torn down.\n",
       }) {
    // Searched for as parts of the help, so other text may stand around them. Each ends in its
    // newline, so a command added at the end of a listed structure's line fails here until the
    // text is brought up to date.
    EXPECT_NE(result.Out.find(line), std::string::npos) << line;
  }
}

// The number of operations of the long script: a million, fewer where each
// costs much more (under valgrind, which sets DS_LONG_SCRIPT_OPERATIONS).
int LongScriptOperations() {
  const char* chosen = std::getenv("DS_LONG_SCRIPT_OPERATIONS");
  return chosen != nullptr ? std::atoi(chosen) : 1000000;
}

TEST(PlayLongScriptTest, AMillionOperationsRunThroughAndFreeEverything) {
  const int operations = LongScriptOperations();
  std::string text;
  // Each round adds two numbers and removes one, so the queue grows by one: a million operations
  // make 250000 rounds and leave 250000 nodes for the tear-down to free. The queue is never empty
  // at "dequeue" or "front". A count that four does not divide is rounded down, so 10 gives 8
  // operations.
  for (int i = 0; i < operations / 4; ++i) {
    text +=
        "enqueue " + std::to_string(i) + "\nenqueue " + std::to_string(-i) + "\ndequeue\nfront\n";
  }
  const std::string script = WriteScript("long.play", text);
  // tail keeps the captured output to two lines instead of the whole transcript. The shell passes
  // on tail's exit status, so these last lines are what show that the session reached its end.
  const auto result =
      RunProcess({"/bin/sh", "-c",
                  testing::ShellQuoted(DSTOUR_PATH) + " play linked-queue --script " +
                      testing::ShellQuoted(script) + " | tail -n 2"});
  EXPECT_EQ(result.Out,
            "}  // the end of queue's scope: ~LinkedQueue() frees every node\n"
            "// live heap: 0 blocks, 0 bytes\n");
  EXPECT_EQ(result.Err, "");
  EXPECT_EQ(result.ExitStatus, 0);
}

TEST(PlayTallTreeTest, RefusesTheInsertBeyondTheLimitAndTearsTheChainDown) {
  // It is enough that the variable is set; its value is not looked at here.
  if (std::getenv("DS_LONG_SCRIPT_OPERATIONS") != nullptr) {
    GTEST_SKIP() << "a chain of 10000 keys costs 5 * 10^7 recursive steps: too slow for this run";
  }
  std::string text;
  // The bound is inclusive: 10001 keys, of which the first 10000 fill the tree to its limit and
  // the last, 10000, is the one refused.
  for (int i = 0; i <= 10000; ++i) {
    const std::string number = std::to_string(i);
    // Padded to five digits, 42 becomes "00042", so the keys rise in text order as they do in
    // number; unpadded, "10" would come before "9". Rising keys each go below the one before,
    // which makes the tree a single chain.
    text += "insert " + std::string(5 - number.size(), '0') + number + "\n";
  }
  // A refused insert does not end the script as a bad line does, so these still run. The chain has
  // its smallest key at the root, so Reset has no depth to walk, while ResetReverse has to go down
  // all 10000 levels and overflows its stack.
  text += "count\nreset\nresetreverse\n";
  const std::string script = WriteScript("tall.play", text);
  // Twelve lines are the refused insert (2), count (3), reset (2), resetreverse (3) and the
  // tear-down (2). Another operation in the script moves this window, so the number has to change
  // with it.
  const auto result =
      RunProcess({"/bin/sh", "-c",
                  testing::ShellQuoted(DSTOUR_PATH) + " play search-tree --script " +
                      testing::ShellQuoted(script) + " | tail -n 12"});
  // Ten thousand blocks of 48 bytes are the 480000, the same before and after the three
  // operations: the refused key left no node behind, and neither counting nor resetting allocates.
  EXPECT_EQ(result.Out,
            "// not called: \"10000\" would make the tree 10001 levels high, and the playground "
            "holds trees of at most 10000 levels, since the tree's operations recurse once per "
            "level\n"
            "// live heap: 10000 blocks, 480000 bytes\n"
            "tree.Count(tree.Root);\n"
            "  -> 10000\n"
            "// live heap: 10000 blocks, 480000 bytes\n"
            "iterator.Reset();\n"
            "// live heap: 10000 blocks, 480000 bytes\n"
            "iterator.ResetReverse();\n"
            "// the tree is higher than the iterator's stack of 100 entries: the walk was cut "
            "short, and Overflowed is true\n"
            "// live heap: 10000 blocks, 480000 bytes\n"
            "}  // the end of the scope: ~SearchTree() frees every node\n"
            "// live heap: 0 blocks, 0 bytes\n");
  EXPECT_EQ(result.ExitStatus, 0);
}

}  // namespace
}  // namespace ds
