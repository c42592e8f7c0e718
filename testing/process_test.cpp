#include "testing/process.h"

#include <gtest/gtest.h>

#include <csignal>
#include <stdexcept>

namespace ds::testing {
namespace {

TEST(ProcessTest, GivesBothStreamsAndTheExitStatusOrTheSignal) {
  struct Case {
    const char* script;
    ProcessResult expected;
  };
  const Case cases[] = {
      {"printf 'out\\n'; printf err >&2; exit 3", {"out\n", "err", 3}},
      {"printf partial; kill -TERM $$", {"partial", "", 128 + SIGTERM}},
      {"read line; echo \"[$line]\"", {"[]\n", "", 0}},  // standard input is empty
  };
  for (const Case& c : cases) {
    const ProcessResult result = RunProcess({"/bin/sh", "-c", c.script});
    EXPECT_EQ(result.Out, c.expected.Out) << c.script;
    EXPECT_EQ(result.Err, c.expected.Err) << c.script;
    EXPECT_EQ(result.ExitStatus, c.expected.ExitStatus) << c.script;
  }
}

// A quoted word reaches the program whole, as typed, whatever it holds.
TEST(ProcessTest, AShellQuotedWordArrivesAsItIs) {
  for (const std::string word : {"", "a b", "it's", "'", "$HOME `id` \\ \"*\"", "tab\there\n"}) {
    const ProcessResult result = RunProcess({"/bin/sh", "-c", "printf %s " + ShellQuoted(word)});
    EXPECT_EQ(result.Out, word);
  }
}

// With SIGCHLD ignored, the system reaps the child itself and waitpid fails
// with ECHILD: that must not read as an exit status of 0.
TEST(ProcessTest, AFailedWaitIsAnErrorNotASuccess) {
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  struct sigaction previous {};
  sigaction(SIGCHLD, &ignore, &previous);
  EXPECT_THROW(RunProcess({"/bin/sh", "-c", "exit 0"}), std::runtime_error);
  sigaction(SIGCHLD, &previous, nullptr);
}

}  // namespace
}  // namespace ds::testing
