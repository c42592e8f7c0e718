#include <gtest/gtest.h>

#include <csignal>
#include <string>

#include "testing/process.h"
#include "testing/test_data.h"

namespace ds {
namespace {

using testing::RunProcess;
using testing::StandardOutput;
using testing::TestData;

TEST(DsdemoTest, PrintsTheGraphAndExitsWithZero) {
  const auto result = RunProcess({DSDEMO_PATH});
  EXPECT_EQ(result.Out, TestData("graph_demo.txt"));
  EXPECT_EQ(result.Err, "");
  EXPECT_EQ(result.ExitStatus, 0);
}

TEST(DsdemoTest, IgnoresArgumentsAndEnvironment) {
  const auto result = RunProcess({DSDEMO_PATH, "--help", "graph", "-x", ""},
                                 {"LANG=cs_CZ.UTF-8", "DSDEMO=1", "PATH=/nonexistent"});
  EXPECT_EQ(result.Out, TestData("graph_demo.txt"));
  EXPECT_EQ(result.Err, "");
  EXPECT_EQ(result.ExitStatus, 0);
}

// Output that could not be written is a failure, said in one line; a reader
// that went away ends the program by SIGPIPE, as it ends any other.
TEST(DsdemoTest, LostOutputIsReportedAndEndsWithOne) {
  struct Case {
    StandardOutput output;
    const char* err;
    int exitStatus;
  };
  const Case cases[] = {
      {StandardOutput::kFull, "dsdemo: error writing output: No space left on device\n", 1},
      {StandardOutput::kClosed, "dsdemo: error writing output: Bad file descriptor\n", 1},
      {StandardOutput::kBrokenPipe, "", 128 + SIGPIPE},
  };
  for (const Case& c : cases) {
    const auto result = RunProcess({DSDEMO_PATH}, {}, c.output);
    EXPECT_EQ(result.Err, c.err);
    EXPECT_EQ(result.ExitStatus, c.exitStatus) << c.err;
  }
}

}  // namespace
}  // namespace ds
