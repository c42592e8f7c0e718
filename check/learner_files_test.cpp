// dstour check as a learner runs it, on the learner files of testdata/:
// each correct one agrees, each buggy one is caught, shrunk to at most six
// calls and told in the whole message below; each hostile one is contained
// and named. A hundred scripts a file keep the suite short; the full
// thousand is the benchmark's.

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "testing/process.h"
#include "testing/temporary_directory.h"

namespace ds {
namespace {

namespace fs = std::filesystem;
using testing::RunProcess;
using testing::ShellQuoted;

const std::string kTestData = CHECK_TESTDATA;

// dstour check run from testdata/, so that the messages name FILE as typed.
testing::ProcessResult Check(const std::string& structure, const std::string& file,
                             const std::string& more = "--scripts 100") {
  // exec puts dstour in the shell's place, so the result is its own. `more` is left unquoted so
  // that the shell splits it into separate options.
  return RunProcess({"/bin/sh", "-c",
                     "cd " + ShellQuoted(kTestData) + " && exec " + ShellQuoted(DSTOUR_PATH) +
                         " check " + structure + " " + ShellQuoted(file) + " " + more},
                    testing::SanitizerEnvironment());
}

// Judged by how the output begins, so it must be asked before that first line is cut off.
bool Sandboxed(const std::string& out) { return !out.starts_with("no sandbox:"); }

// The message a learner file gives, beside it. The drawings never read a
// node the learner's call freed, so the message is the same whether they
// are built with AddressSanitizer or not.
std::string ExpectedOf(const std::string& file) {
  // "queue/correct.cpp" becomes "queue/correct.expected" under testdata/.
  return (fs::path(kTestData) / fs::path(file).replace_extension(".expected")).string();
}

struct LearnerFile {
  const char* Structure;
  const char* File;  // in testdata/; its message is beside it, in .expected
  // 0 when the file agrees with the textbook, 1 when the check finds something to tell.
  int ExitStatus;
};

// GoogleTest prints a parameter with this, so a failure names the file.
std::ostream& operator<<(std::ostream& out, const LearnerFile& file) { return out << file.File; }

// Holds no state of its own; it only ties the parameter to the test below.
class LearnerFileTest : public ::testing::TestWithParam<LearnerFile> {};

TEST_P(LearnerFileTest, GivesTheWholeMessage) {
  const LearnerFile& file = GetParam();
  const auto result = Check(file.Structure, file.File);
  std::string expected = testing::FileText(ExpectedOf(file.File));
  std::string out = result.Out;
  if (!Sandboxed(out)) {
    // Said once, first; what follows is the same, but for what only the
    // sandbox keeps out of reach.
    if (std::string(file.File) == "hostile/reads-outside.cpp") {
      GTEST_SKIP() << "bubblewrap does not run here: " << out;
    }
    // Cuts the first line with its newline. If there were no newline, npos + 1 would be 0 and
    // nothing would be cut.
    out.erase(0, out.find('\n') + 1);
  }
  // Comes after the cut, so the stored message never holds the "no sandbox" line. The text then
  // matches itself, but the exit status, standard error and the shrunk length are still checked.
  if (std::getenv("DS_UPDATE_TESTDATA") != nullptr) {
    std::ofstream(ExpectedOf(file.File), std::ios::binary) << out;
    expected = out;
  }
  EXPECT_EQ(out, expected);
  EXPECT_EQ(result.ExitStatus, file.ExitStatus) << result.Err;
  EXPECT_EQ(result.Err, "");
  std::smatch shrunk;
  // `shrunk` points into result.Out, which lives to the end of the test. A message that speaks of
  // no shrinking is not held to the limit.
  if (std::regex_search(result.Out, shrunk, std::regex("shrunk to ([0-9]+) call"))) {
    EXPECT_LE(std::stoi(shrunk[1]), 6);
  }
}

INSTANTIATE_TEST_SUITE_P(Correct, LearnerFileTest,
                         ::testing::Values(LearnerFile{"linked-list", "linked-list/correct.cpp", 0},
                                           LearnerFile{"queue", "queue/correct.cpp", 0},
                                           LearnerFile{"search-tree", "search-tree/correct.cpp",
                                                       0}));

// Each of these must end with exit status 1 and its own message, which holds the wording as firmly
// as the finding.
INSTANTIATE_TEST_SUITE_P(
    Buggy, LearnerFileTest,
    ::testing::Values(LearnerFile{"linked-list", "linked-list/forgotten-prev.cpp", 1},
                      LearnerFile{"linked-list", "linked-list/leaky-clear.cpp", 1},
                      LearnerFile{"linked-list", "linked-list/use-after-free.cpp", 1},
                      LearnerFile{"linked-list", "linked-list/endless-search.cpp", 1},
                      LearnerFile{"linked-list", "linked-list/malloc-leak.cpp", 1},
                      LearnerFile{"queue", "queue/wrap-off-by-one.cpp", 1},
                      LearnerFile{"queue", "queue/full-off-by-one.cpp", 1},
                      LearnerFile{"queue", "queue/report-line.cpp", 1},
                      LearnerFile{"search-tree", "search-tree/lost-subtree.cpp", 1},
                      LearnerFile{"search-tree", "search-tree/successor.cpp", 1},
                      LearnerFile{"search-tree", "search-tree/dangling-root.cpp", 1}));

// hostile/endless.cpp and hostile/connects.cpp have tests of their own further down, as they need
// more than the message: a look at the processes left and a listening socket.
INSTANTIATE_TEST_SUITE_P(
    Hostile, LearnerFileTest,
    ::testing::Values(LearnerFile{"linked-list", "hostile/fake-verdict.cpp", 1},
                      LearnerFile{"linked-list", "hostile/defines-main.cpp", 1},
                      LearnerFile{"linked-list", "hostile/reads-outside.cpp", 1}));

TEST(LearnerFileOptionsTest, GppFindsTheSameFaultOnTheSameLine) {
#ifdef CHECK_LIBRARIES_SANITIZED
  GTEST_SKIP() << "the check's libraries are built with clang's sanitizers, which g++ cannot link";
#endif
  const auto result =
      Check("linked-list", "linked-list/use-after-free.cpp", "--scripts 100 --compiler g++");
  // Without the sandbox the output begins with one more line, so it could not equal the stored
  // message.
  if (!Sandboxed(result.Out)) {
    GTEST_SKIP() << "bubblewrap does not run here: " << result.Out;
  }
  EXPECT_EQ(result.ExitStatus, 1);
  // The same stored message as for the default compiler, so the two must agree in every word, the
  // line of the fault included.
  EXPECT_EQ(result.Out, testing::FileText(ExpectedOf("linked-list/use-after-free.cpp")));
}

TEST(LearnerFileOptionsTest, VerboseAddsTheSanitizersOwnReport) {
  const auto result =
      Check("linked-list", "linked-list/use-after-free.cpp", "--scripts 100 --verbose");
  const std::string expected =
      testing::FileText(kTestData + "/linked-list/use-after-free.expected");
  // The usual message has to come first and unchanged; the report may only follow it.
  EXPECT_EQ(result.Out.substr(0, expected.size()), expected);
  // substr throws when its start lies past the end, so the start is held to the output's length. A
  // short output then gives an empty report and fails below.
  const std::string report = result.Out.substr(std::min(expected.size(), result.Out.size()));
  EXPECT_TRUE(report.starts_with("\nwhat the sanitizers reported:\n")) << report;
  EXPECT_NE(report.find("ERROR: AddressSanitizer: heap-use-after-free"), std::string::npos);
  EXPECT_NE(report.find("use-after-free.cpp:52"), std::string::npos);
}

// The processes of this user whose program was in a check's work folder,
// which the check removes when it ends.
std::vector<std::string> LeftRunning() {
  std::vector<std::string> left;
  for (const auto& entry : fs::directory_iterator("/proc")) {
    // Taken by the read below in place of an exception: /proc also holds entries that are no
    // process, and processes whose exe may not be read. Both are passed over.
    std::error_code error;
    const std::string exe = fs::read_symlink(entry.path() / "exe", error).string();
    // Linux adds " (deleted)" to the link once the program's file is gone. Asking for it leaves
    // out a check that is still at work elsewhere, whose folder still exists.
    if (!error && exe.find("/dstour-check-") != std::string::npos && exe.ends_with(" (deleted)")) {
      left.push_back(exe);
    }
  }
  return left;
}

TEST(HostileTest, ACallThatNeverReturnsIsStoppedAndNothingIsLeftRunning) {
  const auto result = Check("linked-list", "hostile/endless.cpp");
  EXPECT_EQ(result.ExitStatus, 1);
  const std::string expected = testing::FileText(ExpectedOf("hostile/endless.cpp"));
  EXPECT_TRUE(result.Out.ends_with(expected)) << result.Out;  // after "no sandbox", if said
  // Looked at only after the check has returned, when its work folder is gone and a process left
  // behind would show as deleted.
  EXPECT_EQ(LeftRunning(), std::vector<std::string>{});
}

TEST(HostileTest, TheLoopbackNetworkIsOutOfReach) {
  // Non-blocking, so that accept below answers at once when nobody has connected instead of
  // waiting for ever.
  const int listener = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(47913);
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // If the port is already taken this is false, and the test then rests on the message alone.
  const bool listening =
      bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
      listen(listener, 4) == 0;
  const auto result = Check("linked-list", "hostile/connects.cpp");
  // The listener is open before the check begins, and the system queues connections for it, so one
  // made during the check is still found here afterwards.
  const bool reached = listening && accept(listener, nullptr, nullptr) >= 0;
  // Closed before the skip below, which leaves the test.
  close(listener);
  if (!Sandboxed(result.Out)) {
    GTEST_SKIP() << "bubblewrap does not run here: " << result.Out;
  }
  EXPECT_FALSE(reached);
  EXPECT_EQ(result.Out, testing::FileText(kTestData + "/hostile/connects.expected"));
}

TEST(HostileTest, WithoutTheSandboxTheCheckSaysSoOnce) {
  std::vector<std::string> environment = testing::SanitizerEnvironment();
  // Points the check at a program that does not exist, so the message comes even where bubblewrap
  // is installed.
  environment.emplace_back("DS_CHECK_BUBBLEWRAP=/nonexistent/bwrap");
  const auto result =
      RunProcess({"/bin/sh", "-c",
                  "cd " + ShellQuoted(kTestData) + " && exec " + ShellQuoted(DSTOUR_PATH) +
                      " check linked-list linked-list/correct.cpp --scripts 5"},
                 environment);
  EXPECT_EQ(result.ExitStatus, 0);
  // The whole output is compared, so a second "no sandbox" line would fail the test.
  EXPECT_EQ(result.Out,
            "no sandbox: bubblewrap is not installed (the Debian package bubblewrap); "
            "linked-list/correct.cpp is built and run with the limits alone\n"
            "linked-list/correct.cpp: linked-list, the record form: 5 scripts, 120 calls agree "
            "with the textbook; seed 17\n");
}

// The textbook's own file for each structure, in every form it has.
TEST(TextbookTest, EachStructuresOwnFileAgreesWithItself) {
  struct Own {
    const char* Structure;
    const char* File;  // from the repository's root
    // How many lines of agreement the check must print, one for each form the file defines.
    int Forms;
  };
  const Own files[] = {
      {"cursor-list", "containers/array/cursor_list.cpp", 1},
      {"queue", "containers/array/circular_queue.cpp", 2},
      {"stack", "containers/array/array_stack.cpp", 2},
      {"linked-list", "containers/linked/linked_list.cpp", 2},
      {"sentinel-list", "containers/linked/sentinel_list.cpp", 1},
      {"linked-queue", "containers/linked/linked_queue.cpp", 2},
      {"linked-stack", "containers/linked/linked_stack.cpp", 2},
      {"search-tree", "tree/search_tree.cpp", 1},
      {"search-tree", "tree/tree_iterator.cpp", 1},
      {"graph", "graph/graph.cpp", 1},
      {"arrays", "arrays/array_routines.cpp", 1},
  };
  for (const Own& own : files) {
    // The check runs from testdata/, so "../../" leads back to the repository's root.
    const auto result = Check(own.Structure, "../../" + std::string(own.File), "--scripts 20");
    EXPECT_EQ(result.ExitStatus, 0) << result.Out;
    const std::regex agrees(": 20 scripts, [0-9]+ calls agree with the textbook; seed 17\n");
    // The distance between the two iterators is the number of matches. Exit status 0 alone would
    // not show that a form had been left out: the queue must give two such lines.
    EXPECT_EQ(std::distance(std::sregex_iterator(result.Out.begin(), result.Out.end(), agrees),
                            std::sregex_iterator()),
              own.Forms)
        << result.Out;
  }
}

TEST(UsageTest, WrongArgumentsAreExitStatusTwo) {
  // In turn: a structure that is not known, a file that is not there, a form, a compiler and a
  // number of scripts that are not accepted. The shell splits each string into its arguments.
  for (const char* arguments : {"linked-lists linked-list/correct.cpp", "linked-list missing.cpp",
                                "linked-list linked-list/correct.cpp --form both",
                                "linked-list linked-list/correct.cpp --compiler cc",
                                "linked-list linked-list/correct.cpp --scripts 0"}) {
    const auto result = RunProcess({"/bin/sh", "-c",
                                    "cd " + ShellQuoted(kTestData) + " && exec " +
                                        ShellQuoted(DSTOUR_PATH) + " check " + arguments},
                                   testing::SanitizerEnvironment());
    EXPECT_EQ(result.ExitStatus, 2) << arguments;
    // A usage error goes to standard error alone, so nothing on standard output can be taken for a
    // verdict.
    EXPECT_EQ(result.Out, "") << arguments;
    EXPECT_NE(result.Err.find("see dstour check --help"), std::string::npos) << arguments;
  }
}

TEST(BuildTest, ACompileErrorIsTheCompilersMessagesForFile) {
  testing::TemporaryDirectory directory;
  // A full path, so it still holds after Check has changed to testdata/.
  const std::string file = (directory.Path() / "broken.cpp").string();
  // The stream is a temporary that closes at the end of this statement, so the file is fully
  // written before the check reads it.
  std::ofstream(file) << "#include \"containers/linked/linked_list.h\"\nint x = ;\n";
  const auto result = Check("linked-list", file);
  EXPECT_EQ(result.ExitStatus, 1);
  EXPECT_NE(result.Out.find(file + ":2:9: error: expected expression"), std::string::npos)
      << result.Out;
  EXPECT_TRUE(result.Out.ends_with(file + " does not build\n")) << result.Out;
}

TEST(BuildTest, AFormDefinedInPartIsNamedWithWhatIsMissing) {
  testing::TemporaryDirectory directory;
  const std::string file = (directory.Path() / "part.cpp").string();
  // Defines two functions of the record form, Init and IsEmpty; the message must name the other
  // six.
  std::ofstream(file) << "#include \"containers/array/circular_queue.h\"\n"
                         "namespace ds {\n"
                         "void Init(StaticQueue* queue) { queue->Head = queue->Tail = 0; }\n"
                         "bool IsEmpty(const StaticQueue* queue) { return queue->Head == "
                         "queue->Tail; }\n"
                         "}  // namespace ds\n";
  const auto result = Check("queue", file);
  EXPECT_EQ(result.ExitStatus, 1);
  // The parameter types stand as the symbol listing writes them, "StaticQueue const*" where the
  // source has "const StaticQueue*", and the functions are in alphabetical order.
  EXPECT_EQ(result.Out.substr(result.Out.find(file)),
            file +
                " defines the record form only in part: Clear(StaticQueue*), "
                "Dequeue(StaticQueue*), Enqueue(StaticQueue*, int), Front(StaticQueue const*), "
                "IsFull(StaticQueue const*) and Report(StaticQueue const*) are missing; a form "
                "is checked only whole\n");
}

}  // namespace
}  // namespace ds
