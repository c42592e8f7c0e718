// dstour quiz as a teacher runs it: answer files graded, the key, hand-ins
// checked, and the exit status of every kind of failure.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "testing/process.h"
#include "testing/temporary_directory.h"

namespace ds {
namespace {

using testing::RunProcess;

const std::string kQueue = std::string(EXERCISES) + "/circular-queue.quiz";

// Runs the built program as a child process and compares its output, errors and exit status.
// GoogleTest constructs a new fixture for each test, so a name such as full.txt written by two
// tests lands in two directories.
class QuizCommandTest : public ::testing::Test {
 protected:
  std::string Write(const std::string& name, const std::string& text) const {
    const std::string path = (directory_.Path() / name).string();
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before a child process opens it. Binary mode keeps CRLF and control bytes as given. A second
    // write to the same name replaces the first.
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }

  static testing::ProcessResult Quiz(std::vector<std::string> arguments) {
    // The vector is taken by value, so the program and its subcommand can be put in front without
    // touching the caller's list.
    arguments.insert(arguments.begin(), {DSTOUR_PATH, "quiz"});
    return RunProcess(arguments, testing::SanitizerEnvironment());
  }

  // dstour quiz with `answers` on its standard input.
  testing::ProcessResult QuizWithInput(const std::string& exercise,
                                       const std::string& answers) const {
    // The shell redirects this file to standard input, so isatty is false there: answers are read
    // a line at a time and echoed after "answer> ", with no prompt from readline.
    const std::string input = Write("input.txt", answers);
    return RunProcess({"/bin/sh", "-c",
                       testing::ShellQuoted(DSTOUR_PATH) + " quiz " +
                           testing::ShellQuoted(exercise) + " < " + testing::ShellQuoted(input)},
                      testing::SanitizerEnvironment());
  }

 private:
  testing::TemporaryDirectory directory_;
};

TEST_F(QuizCommandTest, GradesAnswerFilesAndShowsEachWrongAnswerWithTheTrueOne) {
  // The key is printed one answer a line, the format --answers reads, so feeding it back must
  // score full marks.
  const std::string key = Quiz({kQueue, "--key"}).Out;
  const std::string full = Write("full.txt", key);
  // Eight lines for nine questions. TRUE passes in capitals and 3,4,5,6 without its spaces; 5 and
  // false are wrong, and the ninth question gets nothing, which leaves 6 right.
  const std::string slips = Write("slips.txt", "TRUE\n5\n1\n2\n0\n1\nfalse\n3,4,5,6\n");
  const auto result = Quiz({kQueue, "--answers", full, slips});
  EXPECT_EQ(result.ExitStatus, 0) << result.Err;
  EXPECT_EQ(result.Out, full + ": 9/9\n" + slips +
                            ": 6/9\n"
                            "  line 9: ? Tail: answered \"5\"; the answer is 4\n"
                            "  line 16: ? isfull: answered \"false\"; the answer is true\n"
                            "  line 18: ? Head after dequeue: answered nothing; the answer is 3\n");
  EXPECT_EQ(result.Err, "");
}

// A file or an input that cannot be read is named as such, and the files
// after it are graded all the same; a quiz whose input cannot be read
// writes no hand-in.
TEST_F(QuizCommandTest, AnUnreadableFileOrInputIsAnErrorThatStopsNothingElse) {
  const std::string full = Write("full.txt", Quiz({kQueue, "--key"}).Out);
  const std::string folder = (std::filesystem::path(full).parent_path() / "folder/").string();
  std::filesystem::create_directory(folder);
  const auto graded = Quiz({kQueue, "--answers", full, folder, full});
  EXPECT_EQ(graded.Out, full + ": 9/9\n" + full + ": 9/9\n");
  EXPECT_EQ(graded.Err, "dstour quiz: cannot read " + folder + "\n");
  // The good file graded after the folder does not set the status back to 0.
  EXPECT_EQ(graded.ExitStatus, 1);

  // Redirecting from the root directory opens well but fails on the first read. That sets the
  // error flag of stdin, which is how Ask tells a failed read from the end of the answers.
  const auto asked = RunProcess(
      {"/bin/sh", "-c",
       testing::ShellQuoted(DSTOUR_PATH) + " quiz " + testing::ShellQuoted(kQueue) + " < /"},
      testing::SanitizerEnvironment());
  EXPECT_EQ(asked.Out.find("hand-in"), std::string::npos) << asked.Out;
  EXPECT_EQ(asked.Err, "dstour quiz: cannot read standard input\n");
  EXPECT_EQ(asked.ExitStatus, 1);
  const auto checked = RunProcess({"/bin/sh", "-c",
                                   testing::ShellQuoted(DSTOUR_PATH) + " quiz " +
                                       testing::ShellQuoted(kQueue) + " --check - < /"},
                                  testing::SanitizerEnvironment());
  // The file is named as it was given on the command line, so standard input appears here as a
  // dash.
  EXPECT_EQ(checked.Err, "dstour quiz: cannot read -\n");
  EXPECT_EQ(checked.ExitStatus, 1);
}

TEST_F(QuizCommandTest, ChecksTheHandInOfARunAndRejectsAnAlteredOne) {
  const auto run = QuizWithInput(kQueue, "true\n5\n");
  ASSERT_EQ(run.ExitStatus, 0) << run.Err;
  EXPECT_NE(run.Out.find("answer> 5\nwrong: the answer is 4\n"), std::string::npos) << run.Out;
  EXPECT_NE(run.Out.find("score: 1/9\n"), std::string::npos);
  // Answers saved with CRLF line ends are the same answers.
  EXPECT_EQ(QuizWithInput(kQueue, "true\r\n5\r\n").Out, run.Out);
  // The hand-in runs from its title line to the end of the output. If the title is missing, substr
  // throws and the test fails here.
  const std::string handIn = run.Out.substr(run.Out.find("dstour quiz hand-in\n"));
  const auto checked = Quiz({kQueue, "--check", Write("hand-in.txt", handIn)});
  EXPECT_EQ(checked.ExitStatus, 0) << checked.Err;
  EXPECT_NE(checked.Out.find("circular-queue, score 1/9 (the hand-in matches its answers)\n"),
            std::string::npos)
      << checked.Out;

  std::string altered = handIn;
  // The 11 characters replaced are the whole of "answer 2: 5". The new answer is the right one,
  // but the score and checksum lines still belong to the old.
  altered.replace(altered.find("answer 2: 5"), 11, "answer 2: 4");
  const std::string alteredPath = Write("altered.txt", altered);
  const auto rejected = Quiz({kQueue, "--check", alteredPath});
  EXPECT_EQ(rejected.ExitStatus, 1);
  EXPECT_EQ(rejected.Err,
            alteredPath + ":14: the hand-in was altered: its checksum does not match its lines\n");
}

// An answer typed with a control in it is taken as it shows, escaped: the
// hand-in printed holds it so, and checks.
TEST_F(QuizCommandTest, AHandInWhoseAnswerHeldAControlChecks) {
  const auto run = QuizWithInput(kQueue, "\x1b[2J\n");
  ASSERT_EQ(run.ExitStatus, 0) << run.Err;
  EXPECT_NE(run.Out.find("answer> \\033[2J\n"), std::string::npos) << run.Out;
  const std::string handIn = run.Out.substr(run.Out.find("dstour quiz hand-in\n"));
  EXPECT_NE(handIn.find("\nanswer 1: \\033[2J\n"), std::string::npos) << handIn;
  const std::string path = Write("hand-in.txt", handIn);
  const auto checked = Quiz({kQueue, "--check", path});
  EXPECT_EQ(checked.ExitStatus, 0) << checked.Err;
  // The escaped answer now holds a real backslash, and quoting it in the mistake doubles that
  // backslash. The eight questions after it had no input left and count as unanswered.
  EXPECT_EQ(checked.Out,
            path +
                ": circular-queue, score 0/9 (the hand-in matches its answers)\n"
                "  line 8: ? isfull: answered \"\\\\033[2J\"; the answer is true\n"
                "  line 9: ? Tail: answered nothing; the answer is 4\n"
                "  line 10: ? dequeue: answered nothing; the answer is 1\n"
                "  line 11: ? dequeue: answered nothing; the answer is 2\n"
                "  line 14: ? Tail: answered nothing; the answer is 0\n"
                "  line 15: ? Tail after enqueue 6: answered nothing; the answer is 1\n"
                "  line 16: ? isfull: answered nothing; the answer is true\n"
                "  line 17: ? contents: answered nothing; the answer is 3, 4, 5, 6\n"
                "  line 18: ? Head after dequeue: answered nothing; the answer is 3\n");
}

// A question inside a call, answered wrong: the true answer, the lines of
// the call that led to it, and the structure as the call left it.
TEST_F(QuizCommandTest, AWrongAnswerOnALocalShowsTheLinesThatLedToTheTrueOne) {
  const std::string exercise = Write(
      "local.quiz",
      "play linked-list --form record\ninsert 1\ninsert 5\n? found after line 51 of delete 1\n");
  const auto run = QuizWithInput(exercise, "5\n");
  EXPECT_EQ(run.ExitStatus, 0) << run.Err;
  EXPECT_EQ(run.Out,
            "LinkedListRec list{};\n"
            "Init(&list);\n"
            "// live heap: 0 blocks, 0 bytes\n"
            "Insert(&list, 1);\n"
            "// live heap: 1 block, 24 bytes\n"
            "Insert(&list, 5);\n"
            "// live heap: 2 blocks, 48 bytes\n"
            "Delete(&list, 1);\n"
            "? What does found hold just after line 51 first runs in delete 1? (a value, a key, "
            "null, Nil or dangling)\n"
            "answer> 5\n"
            "wrong: the answer is 1\n"
            "// the lines Delete ran, up to line 51 the first time:\n"
            "    49 |   Node* found = list->Head;\n"
            "    50 |   while (found != nullptr && found->Value != value) {\n"
            "    51 |     found = found->Next;\n"
            "// live heap: 1 block, 24 bytes\n"
            "        ┌───┐\n"
            "null ◀──│ 5 │──▶ null\n"
            "        └───┘\n"
            "          ▲\n"
            "         Head\n"
            "Current ──▶ null\n"
            "score: 0/1\n"
            "\n"
            "The hand-in, to copy for your teacher:\n"
            "dstour quiz hand-in\n"
            "exercise: local\n"
            "exercise checksum: f2767e9ebc1dcb7a\n"
            "answer 1: 5\n"
            "score: 0/1\n"
            "checksum: 5898c11cb7ad56ec\n");
  EXPECT_EQ(run.Err, "");
}

TEST_F(QuizCommandTest, ExitStatusSaysWhatWentWrong) {
  const std::string broken = Write("broken.quiz", "# a slip\nplay stack\npush a\n? Head\n");
  const std::string tooMany = Write("too-many.txt", std::string(10, '\n') + "x\n");
  const std::string local =
      Write("local.quiz", "play linked-list\n? found after line 99 of delete 1\n");
  struct Case {
    std::vector<std::string> Arguments;
    int Status;
    std::string Err;  // the start of standard error
  };
  // Status 1 comes from the files' content or reading, status 2 from parsing the arguments. The
  // second row blames the exercise because it is loaded before any answer file is opened. A
  // missing answer file gives 1, a missing FILE gives 2, as only FILE is checked for existence
  // while parsing.
  const std::vector<Case> cases = {
      {{broken, "--key"}, 1, broken + ":4: stack has no pointer 'Head'; its pointers: Top\n"},
      {{broken, "--answers", tooMany}, 1, broken + ":4: "},
      {{local, "--key"},
       1,
       local +
           ":2: 'delete 1' never runs line 99 of containers/linked/linked_list.cpp; the lines it "
           "runs there are 124 to 129\n"},
      {{kQueue, "--check", tooMany}, 1, tooMany + ":11: not a hand-in"},
      {{kQueue, "--answers", Write("", "") + "/missing.txt"}, 1, "dstour quiz: cannot read "},
      {{}, 2, "dstour quiz: FILE is required"},
      {{kQueue + ".missing", "--key"}, 2, "dstour quiz: FILE: File does not exist"},
      {{kQueue, "--key", "--check", tooMany}, 2, "dstour quiz: --key excludes --check"},
      {{kQueue, "--colour"}, 2, "dstour quiz: The following argument was not expected"},
  };
  for (const auto& [arguments, status, err] : cases) {
    const auto result = Quiz(arguments);
    EXPECT_EQ(result.ExitStatus, status) << arguments.size() << " " << result.Err;
    // Only the start is compared, so a row may stop before the part of a message it does not pin.
    EXPECT_TRUE(result.Err.starts_with(err)) << result.Err;
  }
  // An answer file with lines past the questions is graded, and the lines
  // it leaves out said.
  const auto graded = Quiz({kQueue, "--answers", tooMany});
  EXPECT_EQ(graded.ExitStatus, 0) << graded.Err;
  EXPECT_NE(graded.Out.find(tooMany + ": 0/9\n"
                                      "  line 10 and after: 2 more answers than the exercise's 9 "
                                      "questions, not graded\n"),
            std::string::npos)
      << graded.Out;
}

}  // namespace
}  // namespace ds
