// What a learner, a teacher or a structure wrote, each text hostile (an
// escape sequence that clears the screen or moves the cursor, OSC 52 that
// writes the clipboard, a C1 control, a bidirectional override), through
// every writer of dstour: the playground's transcript and its errors, the
// quiz asked, its key, graded answer files, checked hand-ins and their
// problems, the front's usage errors. What each writes is exact, and holds
// no control but line breaks and tabs.

#include <gtest/gtest.h>

#include <cstddef>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "play/session.h"
#include "quiz/answers.h"
#include "quiz/exercise.h"
#include "testing/process.h"
#include "testing/temporary_directory.h"

namespace ds {
namespace {

using testing::RunProcess;

// Where the first control that no terminal should be sent stands in
// `text` (a C0 control but tab and line break, DEL, a C1 control, a
// bidirectional control), or npos.
std::size_t RawControlAt(const std::string& text) {
  const std::vector<std::string> wide = {"\xd8\x9c",     "\xe2\x80\x8e", "\xe2\x80\x8f",
                                         "\xe2\x80\xaa", "\xe2\x80\xab", "\xe2\x80\xac",
                                         "\xe2\x80\xad", "\xe2\x80\xae", "\xe2\x81\xa6",
                                         "\xe2\x81\xa7", "\xe2\x81\xa8", "\xe2\x81\xa9"};
  for (std::size_t at = 0; at < text.size(); ++at) {
    const auto byte = static_cast<unsigned char>(text[at]);
    if ((byte < 0x20 && byte != '\n' && byte != '\t') || byte == 0x7F) {
      return at;
    }
    const auto next = at + 1 < text.size() ? static_cast<unsigned char>(text[at + 1]) : 0;
    if (byte == 0xC2 && next >= 0x80 && next <= 0x9F) {
      return at;
    }
    for (const std::string& control : wide) {
      if (text.compare(at, control.size(), control) == 0) {
        return at;
      }
    }
  }
  return std::string::npos;
}

const std::string kEscape = "\x1b[2J";                  // clears the screen
const std::string kClipboard = "\x1b]52;c;ZXZpbA==\a";  // OSC 52: writes the clipboard
const std::string kCsi =
    "\xc2\x9b"
    "2J";                                      // C1 CSI: ESC [ in one character
const std::string kOverride = "\xe2\x80\xae";  // U+202E, right-to-left override

struct HostileText {
  const char* Name = "";
  std::vector<std::string> Arguments;  // after dstour; {dir} is the files' folder
  std::string Input;                   // standard input
  int Status = 0;
  std::string Out;  // {dir} as in Arguments
  std::string Err;
};

void PrintTo(const HostileText& row, std::ostream* out) { *out << row.Name; }

class HostileTextTest : public ::testing::TestWithParam<HostileText> {
 protected:
  static void SetUpTestSuite() {
    Write("keys.play", "insert \"\\x1b[2J\"\ninsert \"" + kCsi + "\"\ninsert \"" + kOverride +
                           "9/9\"\ninorder\n");
    Write("bad.play", "insert 1\ninser \"" + kClipboard + "\"\n");
    const std::string exercise = "# " + kClipboard + " the clipboard, " + kEscape +
                                 " the screen\nplay search-tree\n# " + kOverride +
                                 " reordered\ninsert \"\\x1b[1A\"\n? inorder\n? contents\n";
    Write("hostile.quiz", exercise);
    Write("answers.txt", "\x1b]0;title\a" + kEscape + "\n" + kOverride + "\n");
    // A hand-in made as dstour makes one, so that it checks: its answers as
    // a learner may have typed them into a file.
    const quiz::Loaded loaded = quiz::Load(Dir() + "/hostile.quiz", exercise, {});
    Write("hand-in.txt",
          quiz::HandIn(loaded.Parsed, quiz::Grade(loaded.Parsed, {kClipboard, kOverride + "x"})));
    Write("other.txt", "dstour quiz hand-in\nexercise: " + kEscape + "x\nexercise checksum: 0\n");
  }

  static std::string Dir() { return directory_.Path().string(); }

  static void Write(const std::string& name, const std::string& text) {
    std::ofstream(directory_.Path() / name, std::ios::binary) << text;
  }

  static std::string InDir(std::string text) {
    for (std::size_t at = text.find("{dir}"); at != std::string::npos; at = text.find("{dir}")) {
      text.replace(at, 5, Dir());
    }
    return text;
  }

 private:
  static inline testing::TemporaryDirectory directory_;
};

TEST_P(HostileTextTest, ReachesTheOutputEscaped) {
  const HostileText& row = GetParam();
  Write("input.txt", row.Input);
  std::string command = "exec " + testing::ShellQuoted(DSTOUR_PATH);
  for (const std::string& argument : row.Arguments) {
    command += " " + testing::ShellQuoted(InDir(argument));
  }
  command += " < " + testing::ShellQuoted(Dir() + "/input.txt");
  const auto result = RunProcess({"/bin/sh", "-c", command}, testing::SanitizerEnvironment());
  EXPECT_EQ(result.ExitStatus, row.Status) << result.Err;
  EXPECT_EQ(result.Out, InDir(row.Out));
  EXPECT_EQ(result.Err, InDir(row.Err));
  EXPECT_EQ(RawControlAt(result.Out), std::string::npos);
  EXPECT_EQ(RawControlAt(result.Err), std::string::npos);
}

const std::string kTeardown =
    "}  // the end of the scope: ~SearchTree() frees every node\n"
    "// live heap: 0 blocks, 0 bytes\n";

std::vector<HostileText> Rows() {
  return {
      {"PlayedKeysAndWhatACallPrinted",
       {"play", "search-tree", "--script", "{dir}/keys.play"},
       "",
       0,
       "SearchTree tree;\n"
       "TreeIterator iterator(&tree);\n"
       "// live heap: 0 blocks, 0 bytes\n"
       "tree.Insert(tree.Root, \"\\033[2J\");\n"
       "// live heap: 1 block, 48 bytes\n"
       "tree.Insert(tree.Root, \"\\302\\2332J\");\n"
       "// live heap: 2 blocks, 96 bytes\n"
       "tree.Insert(tree.Root, \"\\342\\200\\2569/9\");\n"
       "// live heap: 3 blocks, 144 bytes\n"
       "tree.InOrder(tree.Root);\n"
       "\\033[2J\\302\\2332J\\342\\200\\2569/9\n"
       "// keys in order: \"\\033[2J\", \"\\302\\2332J\", \"\\342\\200\\2569/9\"\n"
       "// live heap: 3 blocks, 144 bytes\n" +
           kTeardown,
       ""},
      {"APlayedLineThatCannotRun",
       {"play", "search-tree", "--script", "{dir}/bad.play"},
       "",
       1,
       "SearchTree tree;\n"
       "TreeIterator iterator(&tree);\n"
       "// live heap: 0 blocks, 0 bytes\n"
       "tree.Insert(tree.Root, \"1\");\n"
       "// live heap: 1 block, 48 bytes\n" +
           kTeardown,
       "{dir}/bad.play:2: unknown command 'inser'; nearest: insert (help lists them all)\n"},
      // Comments, answers read from standard input, the true answers and
      // the hand-in, which holds the answers as they showed.
      {"QuizAsked",
       {"quiz", "{dir}/hostile.quiz"},
       kEscape + "\n" + kOverride + "\n",
       0,
       "# \\033]52;c;ZXZpbA==\\007 the clipboard, \\033[2J the screen\n"
       "SearchTree tree;\n"
       "TreeIterator iterator(&tree);\n"
       "// live heap: 0 blocks, 0 bytes\n"
       "# \\342\\200\\256 reordered\n"
       "tree.Insert(tree.Root, \"\\033[1A\");\n"
       "// live heap: 1 block, 48 bytes\n"
       "tree.InOrder(tree.Root);\n"
       "? What does it print? (each key apart, in order: a b c)\n"
       "answer> \\033[2J\n"
       "wrong: the answer is \"\\033[1A\"\n"
       "\\033[1A\n"
       "// keys in order: \"\\033[1A\"\n"
       "// live heap: 1 block, 48 bytes\n"
       "\\033[1A\n"
       "iterator stack, bottom to top: empty (no walk in progress)\n"
       "? What does tree hold, in its own order?\n"
       "answer> \\342\\200\\256\n"
       "wrong: the answer is \"\\033[1A\"\n"
       "\\033[1A\n"
       "iterator stack, bottom to top: empty (no walk in progress)\n"
       "score: 0/2\n"
       "\n"
       "The hand-in, to copy for your teacher:\n"
       "dstour quiz hand-in\n"
       "exercise: hostile\n"
       "exercise checksum: abb6be27690667ce\n"
       "answer 1: \\033[2J\n"
       "answer 2: \\342\\200\\256\n"
       "score: 0/2\n"
       "checksum: 8d0b01214a72181b\n",
       ""},
      {"QuizKey",
       {"quiz", "{dir}/hostile.quiz", "--key"},
       "",
       0,
       "\"\\033[1A\"\n"
       "\"\\033[1A\"\n",
       ""},
      // A file name is a text as any other: a file of answers, then one
      // that cannot be read.
      {"QuizAnswerFiles",
       {"quiz", "{dir}/hostile.quiz", "--answers", "{dir}/answers.txt", "{dir}/" + kEscape},
       "",
       1,
       "{dir}/answers.txt: 0/2\n"
       "  line 5: ? inorder: answered \"\\033]0;title\\007\\033[2J\"; the answer is \"\\033[1A\"\n"
       "  line 6: ? contents: answered \"\\342\\200\\256\"; the answer is \"\\033[1A\"\n",
       "dstour quiz: cannot read {dir}/\\033[2J\n"},
      {"QuizHandInChecked",
       {"quiz", "{dir}/hostile.quiz", "--check", "{dir}/hand-in.txt"},
       "",
       0,
       "{dir}/hand-in.txt: hostile, score 0/2 (the hand-in matches its answers)\n"
       "  line 5: ? inorder: answered \"\\033]52;c;ZXZpbA==\\007\"; the answer is \"\\033[1A\"\n"
       "  line 6: ? contents: answered \"\\342\\200\\256x\"; the answer is \"\\033[1A\"\n",
       ""},
      {"QuizHandInForAnotherExercise",
       {"quiz", "{dir}/hostile.quiz", "--check", "{dir}/other.txt"},
       "",
       1,
       "",
       "{dir}/other.txt:2: the hand-in is for exercise \\033[2Jx, not hostile\n"},
      // One line, whatever the name holds.
      {"UnknownDemonstration",
       {kEscape + "\n9/9"},
       "",
       2,
       "",
       "dstour: unknown demonstration '\\033[2J\\n9/9'; valid choices: graph, arrays, tables, "
       "cursor-list, queue, stack, linked-list, sentinel-list, linked-queue, linked-stack, "
       "search-tree, tree-iterator, --list, --help, --version\n"},
      {"UnknownStructure",
       {"play", kClipboard},
       "",
       2,
       "",
       "dstour play: unknown structure '\\033]52;c;ZXZpbA==\\007'; valid choices: " +
           play::StructureNames() + "\n"},
  };
}

INSTANTIATE_TEST_SUITE_P(Table, HostileTextTest, ::testing::ValuesIn(Rows()),
                         [](const ::testing::TestParamInfo<HostileText>& row) {
                           return std::string(row.param.Name);
                         });

}  // namespace
}  // namespace ds
