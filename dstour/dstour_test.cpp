/*
 * Runs the program at DSTOUR_PATH as a process of its own and judges it by its standard output,
 * standard error and exit status. Status 0 goes with an answered request, 1 with output that could
 * not be written, and 2 with a wrong choice. The two long constants hold the listing and the tail
 * of a usage error, so a demonstration that is added, renamed or moved has to change in both.
 * Other expected text stands beside its test, or in a data file for the graph.
 */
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
using testing::TestDataPath;

// Compared byte for byte, so the order, the padding after each name and the final line break all
// count. A new name longer than the 13 characters of sentinel-list would shift the descriptions on
// every line.
constexpr const char* kList =
    "graph          the adjacency-matrix graph on 9 vertices that dsdemo prints\n"
    "arrays         arrays handed to functions by index and by pointer, printed and copied\n"
    "tables         a 3 by 4 table of doubles, one row allocated at a time\n"
    "cursor-list    five slots of one array linked by index, with a chain of free slots\n"
    "queue          a circular queue in an array wrapping around, as a record and as a class\n"
    "stack          a word pushed onto an array stack and popped back reversed, in both forms\n"
    "linked-list    a list linked both ways: insertion at the front, the cursor, deleting\n"
    "sentinel-list  a ring closed by a sentinel node, Nil, whose links are never null\n"
    "linked-queue   a queue of linked nodes, and its Tail after the last value has left\n"
    "linked-stack   a stack of characters in linked nodes, the zero character included\n"
    "search-tree    an unbalanced search tree of strings: outline, traversals, a deletion\n"
    "tree-iterator  that tree walked in ascending and descending order over a node stack\n";

// The part that follows the problem in a usage error. The names stand in the order of kList, with
// the three options last.
constexpr const char* kChoices =
    "valid choices: graph, arrays, tables, cursor-list, queue, stack, linked-list, sentinel-list, "
    "linked-queue, linked-stack, search-tree, tree-iterator, --list, --help, --version\n";

TEST(DstourTest, ListsTheDemonstrationsWithoutArgumentsOrWithList) {
  // The first vector holds the program's path alone, which is a run with no arguments; both runs
  // must give identical output.
  for (const auto& arguments :
       {std::vector<std::string>{DSTOUR_PATH}, std::vector<std::string>{DSTOUR_PATH, "--list"}}) {
    const auto result = RunProcess(arguments);
    EXPECT_EQ(result.Out, kList);
    EXPECT_EQ(result.Err, "");
    EXPECT_EQ(result.ExitStatus, 0);
  }
}

// The expected text is kept in a data file, so a change to what the graph demonstration prints
// needs that file changed too.
TEST(DstourTest, RunsTheGraphAsDsdemoDoes) {
  const auto result = RunProcess({DSTOUR_PATH, "graph"});
  EXPECT_EQ(result.Out, TestData("graph_demo.txt"));
  EXPECT_EQ(result.ExitStatus, 0);
}

// Output that could not be written is a failure, said in one line, whether it
// was a demonstration, the list or the help that was lost; a reader that went
// away ends the program by SIGPIPE, as it ends any other.
TEST(DstourTest, LostOutputIsReportedAndEndsWithOne) {
  // Standard output itself is not compared here, because each row loses it; the message and the
  // status are what remain to check.
  struct Case {
    std::vector<std::string> arguments;
    StandardOutput output;
    std::string err;
    int exitStatus;
  };
  // A full device and a closed descriptor fail with different system errors, so the rows expect
  // different reasons after the same prefix. The broken pipe row expects no message: the signal
  // ends the process before it can report, and the status is 128 plus the signal's number, 141
  // where SIGPIPE is 13.
  const Case cases[] = {
      {{DSTOUR_PATH, "graph"},
       StandardOutput::kFull,
       "dstour: error writing output: No space left on device\n",
       1},
      {{DSTOUR_PATH, "graph"},
       StandardOutput::kClosed,
       "dstour: error writing output: Bad file descriptor\n",
       1},
      {{DSTOUR_PATH, "--list"},
       StandardOutput::kFull,
       "dstour: error writing output: No space left on device\n",
       1},
      {{DSTOUR_PATH, "--help"},
       StandardOutput::kClosed,
       "dstour: error writing output: Bad file descriptor\n",
       1},
      {{DSTOUR_PATH, "graph"}, StandardOutput::kBrokenPipe, "", 128 + SIGPIPE},
      // The message of the bad line is written first, and the reason the
      // output was lost is still the write's own.
      {{DSTOUR_PATH, "play", "linked-list", "--script", TestDataPath("bad_line.play")},
       StandardOutput::kFull,
       TestDataPath("bad_line.play") + ":3: unknown command 'frobnicate'; nearest: count, "
                                       "advance (help lists them all)\n"
                                       "dstour: error writing output: No space left on device\n",
       1},
  };
  for (const Case& c : cases) {
    const auto result = RunProcess(c.arguments, {}, c.output);
    // Each row has at least two arguments, so index 1 exists; a row running the bare program would
    // read past the end.
    EXPECT_EQ(result.Err, c.err) << c.arguments[1];
    EXPECT_EQ(result.ExitStatus, c.exitStatus) << c.arguments[1] << " " << c.err;
  }
}

TEST(DstourTest, NarratesTheTable) {
  const auto result = RunProcess({DSTOUR_PATH, "tables"});
  // The 3 by 4 shape tells the two possible moduli apart: cell [0][3] is 3 modulo 3, printed as 0,
  // where modulo 4 would give 3. The two spaces before each line break are part of the expected
  // text.
  EXPECT_EQ(result.Out,
            "// A table of 3 rows and 4 columns: a row table of 3 pointers,\n"
            "// each pointing to a row of 4 doubles allocated on its own.\n"
            "double** table = Allocate2D(3, 4);\n"
            "\n"
            "// Cell [i][j] becomes (i + j) modulo the row count, 3, not the column count.\n"
            "Fill2D(table, 3, 4);\n"
            "\n"
            "// One line per row; every value is followed by two spaces, the last one too.\n"
            "Print2D(table, 3, 4);\n"
            "0  1  2  0  \n"
            "1  2  0  1  \n"
            "2  0  1  2  \n"
            "\n"
            "// Every row is released, then the row table.\n"
            "Free2D(table, 3);\n");
  EXPECT_EQ(result.Err, "");
  EXPECT_EQ(result.ExitStatus, 0);
}

TEST(DstourTest, HelpPrintsUsage) {
  const auto result = RunProcess({DSTOUR_PATH, "--help"});
  // Searching backwards from position 0 can match only at the very start, so this checks a prefix
  // and leaves the later help text free to change.
  EXPECT_EQ(result.Out.rfind("Usage: dstour [NAME | --list | --help | --version]\n", 0), 0U);
  // The playground and the exercises are reached through dstour too.
  EXPECT_NE(result.Out.find(
                "\n       dstour play STRUCTURE [--script FILE] [--html FILE] ...  (dstour play "
                "--help)\n"
                "       dstour quiz FILE [--answers ANSWERS... | --key | --check HANDIN]  (dstour "
                "quiz --help)\n"),
            std::string::npos)
      << result.Out;
  EXPECT_EQ(result.Err, "");
  EXPECT_EQ(result.ExitStatus, 0);
}

TEST(DstourTest, VersionPrintsTheVersion) {
  const auto result = RunProcess({DSTOUR_PATH, "--version"});
  // The leading std::string makes the joins string concatenation, which two plain character
  // pointers would not allow.
  EXPECT_EQ(result.Out, std::string("dstour ") + DS_VERSION + "\n");
  EXPECT_EQ(result.Err, "");
  EXPECT_EQ(result.ExitStatus, 0);
}

TEST(DstourTest, WrongChoicesAreOneLineOnStandardErrorAndStatusTwo) {
  struct Case {
    std::vector<std::string> arguments;
    std::string error;
  };
  // The empty argument counts as a name given, so it is refused instead of printing the list as a
  // run without arguments does. The count in the last row leaves out the program's path.
  const Case cases[] = {
      {{DSTOUR_PATH, "graf"}, "dstour: unknown demonstration 'graf'; "},
      {{DSTOUR_PATH, "--verbose"}, "dstour: unknown option '--verbose'; "},
      {{DSTOUR_PATH, ""}, "dstour: unknown demonstration ''; "},
      {{DSTOUR_PATH, "graph", "arrays"}, "dstour: expected one demonstration, got 2 arguments; "},
  };
  for (const Case& c : cases) {
    const auto result = RunProcess(c.arguments);
    EXPECT_EQ(result.Out, "");
    EXPECT_EQ(result.Err, c.error + kChoices);
    EXPECT_EQ(result.ExitStatus, 2);
  }
}

}  // namespace
}  // namespace ds
