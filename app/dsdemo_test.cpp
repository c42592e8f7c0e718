#include <gtest/gtest.h>

#include "testing/process.h"

namespace ds {
namespace {

using testing::RunProcess;

constexpr const char* kGraphLines =
    "Graf na 9 vrcholech.\n"
    "Hrany:\n"
    "hrana z: 1 do: 2\n"
    "hrana z: 1 do: 3\n"
    "hrana z: 2 do: 4\n"
    "hrana z: 2 do: 7\n"
    "hrana z: 3 do: 4\n"
    "hrana z: 4 do: 5\n"
    "hrana z: 4 do: 6\n"
    "hrana z: 6 do: 9\n"
    "hrana z: 7 do: 8\n";

TEST(DsdemoTest, PrintsTheGraphAndExitsWithZero) {
  const auto result = RunProcess({DSDEMO_PATH});
  EXPECT_EQ(result.Out, kGraphLines);
  EXPECT_EQ(result.Err, "");
  EXPECT_EQ(result.ExitStatus, 0);
}

TEST(DsdemoTest, IgnoresArgumentsAndEnvironment) {
  const auto result = RunProcess({DSDEMO_PATH, "--help", "graph", "-x", ""},
                                 {"LANG=cs_CZ.UTF-8", "DSDEMO=1", "PATH=/nonexistent"});
  EXPECT_EQ(result.Out, kGraphLines);
  EXPECT_EQ(result.Err, "");
  EXPECT_EQ(result.ExitStatus, 0);
}

}  // namespace
}  // namespace ds
