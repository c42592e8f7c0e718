// Exercises loaded, run and graded: every shipped exercise against its key,
// broken exercises stopped at their line, answers compared as values, and
// hand-ins checked.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "quiz/answers.h"
#include "quiz/exercise.h"
#include "quiz/walk.h"

namespace ds::quiz {
namespace {

// Puts exercise texts through the quiz code and compares what comes back with expectations written
// out in full. A text is either read from the EXERCISES folder or built in the test as a string;
// LoadOrFail turns it into an Exercise, whose Key then serves both as the value to check and as
// the perfect set of answers to grade. A Walk is started once, then alternates Next and Answer
// until Next no longer asks, and its Result is read after that. Several tests are tables of cases
// run by one loop, so a new rule becomes a new row. The tests share no changeable state and do not
// depend on the order they run in.
std::string Read(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  // Binary mode keeps line ends as they are on disk, which matters because the exercise's checksum
  // covers the whole text and the key files are compared exactly. A file that cannot be opened
  // reads as an empty string, so its absence shows up in the caller's comparison.
  return {std::istreambuf_iterator<char>(file), {}};
}

// Looks only at the folder itself, not below it, so the keys folder beside the exercises is left
// alone. A folder that is missing makes the iterator throw, which fails the calling test.
std::vector<std::filesystem::path> ShippedExercises() {
  std::vector<std::filesystem::path> paths;
  for (const auto& entry : std::filesystem::directory_iterator(EXERCISES)) {
    if (entry.path().extension() == ".quiz") {
      paths.push_back(entry.path());
    }
  }
  // A directory is iterated in no specified order; sorting makes failures come out in the same
  // order on each run and machine.
  std::ranges::sort(paths);
  return paths;
}

// play::Text renders a whole step, so the lines are put into a step that is otherwise
// default-built. This lets a test compare lines as one string, with their numbers and layout
// included.
std::string TextOf(std::vector<play::Line> lines) {
  play::Step step;
  step.Lines = std::move(lines);
  return play::Text(step);
}

// Loads with default play options and records a failure if the text is broken, then still returns
// the parsed part. It uses EXPECT because ASSERT returns without a value and so cannot stand in a
// function that returns one; the caller therefore runs on after a failure.
Exercise LoadOrFail(std::string_view name, std::string_view text) {
  const Loaded loaded = Load(name, text, {});
  // The streamed message is evaluated only when the expectation fails, that is when Broken holds a
  // problem, so reading through it here is valid.
  EXPECT_FALSE(loaded.Broken) << name << ":" << loaded.Broken->Line << ": "
                              << loaded.Broken->Message;
  return loaded.Parsed;
}

TEST(QuizTest, ShipsThirteenExercisesEachWithItsKey) {
  const auto paths = ShippedExercises();
  // The count is pinned so that an exercise lost from the folder is noticed, which the loop alone
  // would not show. Adding one means raising this number and adding its key file.
  EXPECT_EQ(paths.size(), 13U);
  for (const auto& path : paths) {
    const Exercise exercise = LoadOrFail(path.string(), Read(path));
    const std::string name = path.stem().string();
    // The key file is found by the exercise's file name: NAME.quiz is checked against
    // keys/NAME.key, character for character. A change in how answers are worded therefore needs
    // the key files changed with it.
    EXPECT_EQ(KeyText(exercise), Read(std::filesystem::path(EXERCISES) / "keys" / (name + ".key")))
        << name;
    // Grading the key against itself must give full marks, for example 4/4 for four questions.
    // This catches an answer the program writes in a form that its own comparison would refuse.
    EXPECT_EQ(ScoreText(Grade(exercise, exercise.Key)),
              std::to_string(exercise.Key.size()) + "/" + std::to_string(exercise.Key.size()));
  }
}

// Each question answered wrong, alone: the walk says wrong, shows the true
// answer and the picture, and the grade names that question's line and its
// answer.
TEST(QuizTest, CatchesAWrongAnswerToEachQuestionOfEveryExercise) {
  for (const auto& path : ShippedExercises()) {
    const Exercise exercise = LoadOrFail(path.string(), Read(path));
    // An exercise with n questions is walked n times, with a different question answered wrong
    // each time, so a mistake can be tied to exactly one question.
    for (std::size_t wrong = 0; wrong < exercise.Key.size(); ++wrong) {
      // A new walk per round, since a walk gathers the answers given so far and its session has
      // moved on to the end.
      Walk walk(exercise, {});
      walk.Start();
      std::size_t asked = 0;
      long line = 0;
      // The counter moves together with Next, so it is always the index into Key of the question
      // now shown. The last Next is the one that asks nothing, and it leaves the walk at its end.
      for (Shown shown = walk.Next(); shown.Asking; shown = walk.Next(), ++asked) {
        const bool givesWrong = asked == wrong;
        // Keeps the line of the question answered wrong; the later questions must not overwrite
        // it, because the mistake's text is checked against it after the loop.
        line = givesWrong ? shown.Line : line;
        // The wrong answer has to be wrong for whatever is asked, so it is a text that matches no
        // shipped key. An exercise that did accept it would stop at the next check.
        const Verdict verdict = walk.Answer(givesWrong ? "42 x" : exercise.Key[asked]);
        ASSERT_EQ(verdict.Right, !givesWrong) << path << " question " << asked + 1;
        EXPECT_EQ(verdict.Truth, exercise.Key[asked]);
        // The picture belongs to wrong answers alone: it must be there for the one wrong answer
        // and empty for the right ones.
        EXPECT_EQ(verdict.Drawing.empty(), !givesWrong) << path << " question " << asked + 1;
      }
      EXPECT_TRUE(walk.Session().Ended());
      const Graded graded = walk.Result();
      EXPECT_EQ(graded.Score + 1, static_cast<int>(exercise.Key.size()));
      // An empty key, such as the chain of an empty list, is written as the word nothing in the
      // list of mistakes, so that the sentence does not end in a blank.
      const std::string key = exercise.Key[wrong].empty() ? "nothing" : exercise.Key[wrong];
      const auto mistakes = Mistakes(exercise, graded);
      // Stops here unless there is exactly one mistake, since the checks below read the first
      // element.
      ASSERT_EQ(mistakes.size(), 1U);
      EXPECT_TRUE(mistakes[0].starts_with("line " + std::to_string(line) + ": ? ")) << mistakes[0];
      EXPECT_TRUE(mistakes[0].ends_with(": answered \"42 x\"; the answer is " + key))
          << mistakes[0];
    }
  }
}

// A stop asked between lines, as Ctrl-C asks it at the terminal, ends the
// run before the line it was asked at: the lines before it ran whole, none
// after it ran, and the questions not reached are unanswered.
TEST(QuizTest, AStopEndsTheRunBeforeTheLineItWasAskedAt) {
  const std::string text =
      "play linked-stack\npush a\n# then b\n? Top\npush b\n? pop\npush c\n? contents\n";
  // A stop that says yes the `asks`-th time it is asked. It is asked before
  // each line that runs (comments do not): lines 2, 4, 5, 6, 7 and 8.
  const auto stopAt = [](int asks) {
    return [asks, asked = 0]() mutable { return ++asked == asks; };
  };
  for (const auto& [asks, line] : {std::pair{1, 2L}, {3, 5L}, {6, 8L}}) {
    const Loaded loaded = Load("stack.quiz", text, {}, stopAt(asks));
    EXPECT_EQ(loaded.Stopped, line) << asks;
    EXPECT_FALSE(loaded.Broken);
  }

  const Exercise exercise = LoadOrFail("stack.quiz", text);
  Walk walk(exercise, {}, stopAt(4));
  walk.Start();
  ASSERT_TRUE(walk.Next().Asking);
  walk.Answer("a");
  const Shown stopped = walk.Next();
  EXPECT_FALSE(stopped.Asking);
  EXPECT_EQ(stopped.Stopped, 6);
  // push b ran; the stack is torn down before pop.
  EXPECT_EQ(TextOf(stopped.Lines),
            "stack.Push('b');\n"
            "}  // the end of stack's scope: ~LinkedStack() frees every node\n");
  EXPECT_TRUE(walk.Session().Ended());
  const Graded graded = walk.Result();
  EXPECT_EQ(graded.Given, (std::vector<std::string>{"a", "", ""}));
  EXPECT_EQ(ScoreText(graded), "1/3");
}

// The record form's list 9, 5, 1, whose Delete (containers/linked/
// linked_list.cpp) starts `Node* found = list->Head;` on line 49.
constexpr std::string_view kList = "play linked-list --form record\ninsert 1\ninsert 5\ninsert 9\n";

TEST(QuizTest, ReadsALocalVariableJustAfterALineOfTheSteppedCall) {
  struct Case {
    std::string Text;
    std::vector<std::string> Key;
  };
  const std::string list(kList);
  const std::vector<Case> cases = {
      {list + "? found after line 49 of delete 5\n", {"9"}},
      // The first of the loop's runs; the call then completes as delete 5.
      {list + "? found after line 51 of delete 1\n? contents\n", {"5", "9, 5"}},
      // Unlinked from the list and not yet freed: the node found was on.
      {list + "? found after line 62 of delete 5\n", {"5"}},
      {list + "? found after line 64 of delete 5\n", {"dangling"}},
      {"play linked-queue --form record\nenqueue 1\nenqueue 2\n"
       "? taken after line 61 of dequeue\n? Head\n",
       {"1", "2"}},
      {"play linked-queue\nenqueue 1\n? node after line 93 of enqueue 2\n", {"2"}},
      // Made by the call and not linked in yet: the new node, by its value.
      {list + "? node after line 41 of insert 3\n", {"3"}},
      {"play linked-stack --form record\npush a\npush \" \"\n? taken after line 30 of pop\n",
       {"\" \""}},
      {list + "? found after line 53 of delete 7\n", {"null"}},
      {list + "? value after line 49 of delete 5\n", {"5"}},
      // The loop's increment changes p, not count: count can be asked.
      {"play arrays\n? count after line 47 of printwalk\n? end after line 63 of copywalk\n"
       "? q after line 78 of copycondensed\n",
       {"5", "source[5]", "target[1]"}},
      {list + "? list after line 49 of delete 5\n", {"list"}},
      {"play sentinel-list\ninsert 1\n? found after line 48 of delete 7\n", {"Nil"}},
      {"play search-tree\ninsert m\ninsert \"two words\"\n"
       "? nodeToFree after line 90 of delete \"two words\"\n",
       {"\"two words\""}},
      // After the recursive call on line 83 is back: the outer call's link
      // is still Root, not the inner call's "m".Left.
      {"play search-tree\ninsert m\ninsert c\n? link after line 83 of delete c\n? contents\n",
       {"m", "m"}},
  };
  for (const auto& [text, key] : cases) {
    const Exercise exercise = LoadOrFail("local.quiz", text);
    EXPECT_EQ(exercise.Key, key) << text;
    EXPECT_EQ(ScoreText(Grade(exercise, key)),
              std::to_string(key.size()) + "/" + std::to_string(key.size()));
  }
}

// A wrong answer on a local shows the lines its call ran to get there, the
// recursive calls' lines left out; before the question, the call shows only
// its line of code, as a plain call does.
TEST(QuizTest, ExplainsAWrongAnswerOnALocalByTheLinesThatLedThere) {
  struct Case {
    std::string Text;
    std::string Code;
    std::string Explanation;
  };
  const std::vector<Case> cases = {
      {std::string(kList) + "? found after line 51 of delete 5\n",
       "Insert(&list, 1);\nInsert(&list, 5);\nInsert(&list, 9);\nDelete(&list, 5);\n",
       "// the lines Delete ran, up to line 51 the first time:\n"
       "    49 |   Node* found = list->Head;\n"
       "    50 |   while (found != nullptr && found->Value != value) {\n"
       "    51 |     found = found->Next;\n"},
      {"play search-tree\ninsert m\ninsert c\n? link after line 83 of delete c\n",
       "tree.Insert(tree.Root, \"m\");\ntree.Insert(tree.Root, \"c\");\n"
       "tree.Delete(tree.Root, \"c\");\n",
       "// the lines SearchTree::Delete ran, up to line 83 the first time:\n"
       "    79 |   if (link == nullptr) {\n"
       "    82 |   if (key < link->Key) {\n"
       "    83 |     Delete(link->Left, key);\n"},
  };
  for (const auto& [text, code, explanation] : cases) {
    const Exercise exercise = LoadOrFail("local.quiz", text);
    Walk walk(exercise, {});
    walk.Start();
    // One Next is enough, as each text has a single question. The lines it brings include those of
    // the setup calls before the question, which is why the inserts are expected in the code too.
    const Shown shown = walk.Next();
    ASSERT_TRUE(shown.Asking);
    EXPECT_EQ(TextOf(shown.Lines), code);
    // The true answers are 5 and m, so this is wrong in both rows and brings out the explanation.
    const Verdict verdict = walk.Answer("42");
    EXPECT_FALSE(verdict.Right);
    EXPECT_EQ(TextOf(verdict.Lines), explanation);
  }
}

// A chain ends where the structure ends it: at a null link, at the index
// that names no slot, at a dangling link or at the sentinel come round
// again; never at a value or key that reads like one of those. A key that
// reads so is answered in quotes, apart from the word itself.
TEST(QuizTest, EndsAChainByWhatTheStructureHoldsNotByHowAStopReads) {
  struct Case {
    std::string Text;
    std::vector<std::string> Key;
  };
  // Inserting at the front gives the order 2, -1, 1. The -1 stands in the middle on purpose: a
  // walk that took it for an end would lose the 1 behind it.
  const std::string minusOne = "insert 1\ninsert -1\ninsert 2\n";
  // The sentinel's own chain begins with Nil and stops on coming round to it, while the chain from
  // Current stops before it. An empty chain has the empty string as its answer. In the tree of
  // four keys each key sorts before those inserted earlier, so they form one line of left links:
  // the chain from Root names all four in quotes, and Root->Right is a real null, written bare.
  const std::vector<Case> cases = {
      {"play linked-list\n" + minusOne + "? chain Head\n", {"2, -1, 1"}},
      {"play linked-list --form record\n" + minusOne + "? chain Head\n", {"2, -1, 1"}},
      {"play linked-queue\nenqueue 1\nenqueue -1\nenqueue 2\n? chain Head\n", {"1, -1, 2"}},
      {"play sentinel-list\n" + minusOne + "? chain Nil\nreset\n? chain Current\n",
       {"Nil, 2, -1, 1", "2, -1, 1"}},
      // The cursor list's stops are slots; its values are contents.
      {"play cursor-list --form record\n" + minusOne + "? chain Head\n? contents\n",
       {"2, 1, 0", "2, -1, 1"}},
      {"play cursor-list\ninsert 1\ndelete 1\n? chain Free\n? chain Head\n", {"0, 1, 2, 3, 4", ""}},
      {"play search-tree\ninsert null\ninsert dangling\ninsert Nil\ninsert NULL\n"
       "? chain Root\n? Root->Left\n? Root->Right\n? contents\n",
       {"\"null\", \"dangling\", \"Nil\", \"NULL\"", "\"dangling\"", "null",
        "\"null\", \"dangling\", \"Nil\", \"NULL\""}},
      {"play search-tree\ninsert m\ninsert null\n? nodeToFree after line 90 of delete null\n",
       {"\"null\""}},
  };
  for (const auto& [text, key] : cases) {
    const Exercise exercise = LoadOrFail("chain.quiz", text);
    EXPECT_EQ(exercise.Key, key) << text;
    EXPECT_EQ(ScoreText(Grade(exercise, key)),
              std::to_string(key.size()) + "/" + std::to_string(key.size()));
  }
}

// A chain too long to name whole is named by its first 1000 stops and says
// that more follow: those stops alone are not the answer. A chain of 1000
// stops is whole.
TEST(QuizTest, AChainCutAtItsLongestSaysSo) {
  // Builds a list from 1 up to the length; as inserts go to the front, the chain from Head reads
  // downwards from the length to 1.
  const auto listOf = [](int length) {
    std::string text = "play linked-list\n";
    for (int value = 1; value <= length; ++value) {
      text += "insert " + std::to_string(value) + "\n";
    }
    return text + "? chain Head\n";
  };
  // Writes count numbers downwards from first, joined as an answer is: from 1005 with a count of
  // 1000 it ends at 6, so the stops 5 to 1 are the ones cut off.
  const auto stopsDownFrom = [](int first, int count) {
    std::string stops;
    for (int value = first; value > first - count; --value) {
      stops += (stops.empty() ? "" : ", ") + std::to_string(value);
    }
    return stops;
  };
  const Exercise cut = LoadOrFail("long.quiz", listOf(1005));
  ASSERT_EQ(cut.Key.size(), 1U);
  EXPECT_EQ(cut.Key[0], stopsDownFrom(1005, 1000) + ", and more");
  // Neither the 1000 stops without the closing words nor the full 1005 stops are accepted: the
  // answer is compared with the key as it was cut, closing words included.
  EXPECT_EQ(ScoreText(Grade(cut, {stopsDownFrom(1005, 1000)})), "0/1");
  EXPECT_EQ(ScoreText(Grade(cut, {stopsDownFrom(1005, 1005)})), "0/1");
  EXPECT_EQ(ScoreText(Grade(cut, cut.Key)), "1/1");

  // The boundary itself: exactly 1000 stops must come without the closing words, so a cut made one
  // stop early would show here.
  const Exercise whole = LoadOrFail("long.quiz", listOf(1000));
  EXPECT_EQ(whole.Key, std::vector<std::string>{stopsDownFrom(1000, 1000)});
}

TEST(QuizTest, StopsABrokenExerciseAtItsLineBeforeAnythingIsAsked) {
  struct Case {
    std::string Text;
    long Line;
    std::string Message;
  };
  const std::vector<Case> cases = {
      {"# no structure\n", 2, "the exercise names no structure"},
      {"enqueue 1\n", 1, "an exercise starts by naming its structure"},
      {"play heap\n? count\n", 1, "unknown structure 'heap'"},
      {"play queue --form tree\n", 1, "--form takes record or class, not 'tree'"},
      {"play queue --colour\n", 1, "'--colour' is no option of the play line"},
      {"play queue\nenqueue 1\n", 2, "the exercise asks nothing"},
      {"play queue\n\nenqueue x\n? isempty\n", 3, "enqueue takes a whole number"},
      {"play queue\n? search 5\n", 2, "unknown command 'search'"},
      {"play stack\n? Head\n", 2, "stack has no pointer 'Head'; its pointers: Top"},
      {"play linked-list\n? Head->Left\n", 2,
       "linked-list's nodes have no link 'Left'; their links: Next, Prev"},
      {"play linked-queue\n? Head->Next\n", 2, "Head is null: Head->Next would read through null"},
      {"play linked-queue\nenqueue 1\ndequeue\n? Tail->Next\n", 4,
       "Tail dangles: Tail->Next would read freed memory"},
      {"play queue\n? clear\n", 2, "'clear' gives back nothing and prints nothing here"},
      // A stepped call's steps are no note on what it gave.
      {"play linked-list\ninsert 5\n? step clear\n", 3,
       "'step clear' gives back nothing and prints nothing here; ask where a pointer stands"},
      {"play queue\n? isempty after clear\n", 2, "only a pointer, a chain or the contents"},
      {"play queue\n? Head after\n", 2, "'after' needs the call"},
      {"play queue\n?\n", 2, "a question needs what it asks"},
      // Latin-1, which a browser would read otherwise: a comment too.
      {"play queue\n# Fronta \xe8"
       "ek\xe1\n? isempty\n",
       2, "byte 10 of the line is not UTF-8: an exercise is written in UTF-8"},
      {"play queue\n? isempty\xed\xa0\x80\n", 2, "byte 10 of the line is not UTF-8"},
      {"play queue\n? isempty\nquit\n", 3, "quit ends the session"},
      {"play graph 3\n? chain Head\n", 2, "graph has no pointer 'Head'; its pointers: none"},
      {"play queue\n? x after line of dequeue\n", 2, "a line is named by its number and the call"},
      {"play queue\n? x after line 5 dequeue\n", 2, "a line is named by its number and the call"},
      {"play queue\n? x after line 0 of dequeue\n", 2, "a line is named by its number"},
      {"play linked-list\n? found->Next after line 51 of delete 5\n", 2,
       "a local variable is asked by its name alone"},
      {std::string(kList) + "? found after line 51 of remove 5\n", 5,
       "step takes one of this structure's operations; 'remove' is not one"},
      {std::string(kList) + "? found after line 70 of delete 5\n", 5,
       "'delete 5' never runs line 70 of containers/linked/linked_list.cpp; the lines it runs "
       "there are 49 to 65"},
      {std::string(kList) + "? found after line 65 of delete 5\n", 5,
       "line 65 ends Delete: after it, found is gone; ask after an earlier line"},
      {"play arrays\n? p after line 47 of printwalk\n", 2,
       "line 47 ends the body of the for loop on line 46, whose increment changes p before the "
       "next step: what line 47 left in it is never seen; ask after another line"},
      {std::string(kList) + "? taken after line 51 of delete 5\n", 5,
       "Delete has no variable 'taken' in scope after line 51; there: list, value, found"},
  };
  for (const auto& [text, line, message] : cases) {
    const Loaded loaded = Load("broken.quiz", text, {});
    ASSERT_TRUE(loaded.Broken) << text;
    EXPECT_EQ(loaded.Broken->Line, line) << text;
    EXPECT_NE(loaded.Broken->Message.find(message), std::string::npos) << text << "\n"
                                                                       << loaded.Broken->Message;
  }
}

// A traversal prints its keys run together; it is answered key by key, so
// that keys split in the wrong place, or the right keys in the wrong
// order, are wrong.
TEST(QuizTest, GradesATraversalKeyByKey) {
  struct Case {
    std::vector<std::string> Inserts;
    std::string Asked;
    std::vector<std::pair<std::string, bool>> Answers;
  };
  const std::vector<std::string> tree = {"45", "20", "60", "10", "30", "50", "70"};
  const std::vector<Case> cases = {
      {tree,
       "inorder",
       {{"10 20 30 45 50 60 70", true},
        {"10, 20, 30, 45, 50, 60, 70", true},
        {"1 02 03 04 55 06 07 0", false},
        {"10203045506070", false}}},
      {tree, "preorder", {{"45 20 10 30 60 50 70", true}}},
      {{"1", "11", "111"}, "inorder", {{"1 11 111", true}, {"111111", false}, {"11 1 111", false}}},
      {{"1", "11", "111"}, "postorder", {{"111 11 1", true}, {"1 11 111", false}}},
      // A key that holds a blank is answered quoted.
      {{"m", "\"a b\""}, "inorder", {{"\"a b\" m", true}, {"a b m", false}}},
  };
  for (const Case& c : cases) {
    std::string text = "play search-tree\n";
    for (const std::string& key : c.Inserts) {
      text += "insert " + key + "\n";
    }
    const Exercise exercise = LoadOrFail("traversal.quiz", text + "? " + c.Asked + "\n");
    for (const auto& [answer, right] : c.Answers) {
      EXPECT_EQ(ScoreText(Grade(exercise, {answer})), right ? "1/1" : "0/1")
          << c.Inserts.front() << "..., " << c.Asked << ": " << answer;
    }
  }
}

// A hand-in made when a traversal's keys were compared run together still
// checks: graded again key by key, with the score it says kept.
TEST(QuizTest, AHandInMadeBeforeTraversalsWereGradedKeyByKeyStillChecks) {
  const Exercise exercise = LoadOrFail("traversal.quiz",
                                       "play search-tree\ninsert b\ninsert a\ninsert c\n"
                                       "? inorder\n? count\n");
  const std::vector<std::string> answers = {"abc", "3"};
  const CheckedHandIn checked =
      CheckHandIn(exercise, HandIn(exercise, GradeAsBefore(exercise, answers)));
  ASSERT_FALSE(checked.Broken) << checked.Broken->Message;
  EXPECT_EQ(checked.StatedScore, "2/2");
  EXPECT_EQ(ScoreText(checked.Result), "1/2");
  // A score that no rule gives is an alteration, as before.
  std::string altered = HandIn(exercise, Grade(exercise, {"a b", "3"}));
  altered.replace(altered.find("score: 1/2"), 10, "score: 2/2");
  EXPECT_TRUE(CheckHandIn(exercise, altered).Broken);
}

TEST(QuizTest, ComparesAnswersAsValues) {
  struct Case {
    std::string Given;
    std::string Truth;
    Asks Kind;
    bool Same;
  };
  // A row's kind matters as much as its texts. True and false ignore case where a call's result or
  // a local is asked, but not where a key may be meant. Commas and blanks both separate items, and
  // printed output is compared without them, though its order still counts. Quotes are optional
  // around a plain key, yet needed when the key has blanks or spells a word such as null. In the
  // last row the escaped quote does not end the key, so its inner comma separates nothing.
  const std::vector<Case> cases = {
      {"NULL", "null", Asks::kWhere, true},
      {"nullptr", "null", Asks::kWhere, true},
      {" null ", "null", Asks::kWhere, true},
      {"0", "null", Asks::kWhere, false},
      {"3,4,  5", "3, 4, 5", Asks::kContents, true},
      {"3 4 5", "3, 4, 5", Asks::kContents, true},
      {"3, 5, 4", "3, 4, 5", Asks::kContents, false},
      {"3, 4", "3, 4, 5", Asks::kContents, false},
      {"M", "m", Asks::kWhere, false},
      {"\"m\"", "m", Asks::kWhere, true},
      {"m", "\"m\"", Asks::kGivesBack, true},
      {"c", "'c'", Asks::kGivesBack, true},
      {"'c'", "'c'", Asks::kGivesBack, true},
      {"True", "true", Asks::kGivesBack, true},
      {"FALSE", "false", Asks::kLocal, true},
      // Keys that spell a bool are keys: compared as written.
      {"true", "TRUE", Asks::kWhere, false},
      {"True", "true, FALSE", Asks::kContents, false},
      {"TRUE", "TRUE", Asks::kChain, true},
      {"\"two words\", a", "\"two words\", a", Asks::kContents, true},
      {"two words, a", "\"two words\", a", Asks::kContents, false},
      {"a b c", "abc", Asks::kPrints, true},
      {"a, b, c", "abc", Asks::kPrints, true},
      {"a c b", "abc", Asks::kPrints, false},
      {"", "", Asks::kContents, true},
      {"", "1", Asks::kWhere, false},
      // A key that reads as a word of the answers' own is answered in
      // quotes, and is not that word.
      {"null", "\"null\"", Asks::kWhere, false},
      {"\"null\"", "null", Asks::kWhere, false},
      {"\"null\"", "\"null\"", Asks::kWhere, true},
      {"'null'", "\"null\"", Asks::kWhere, true},
      {"NULL", "\"NULL\"", Asks::kWhere, false},
      {"Nil", "\"Nil\"", Asks::kWhere, false},
      {"m, dangling", "m, \"dangling\"", Asks::kChain, false},
      {"m, \"dangling\"", "m, \"dangling\"", Asks::kChain, true},
      // A quoted key may be followed by a comma or by a blank alone.
      {"\"null\",\"a, b\"", "\"null\", \"a, b\"", Asks::kChain, true},
      {"\"null\" \"a, b\"", "\"null\", \"a, b\"", Asks::kChain, true},
      {"null, \"a, b\"", "\"null\", \"a, b\"", Asks::kChain, false},
      {"\"null\", a, b", "\"null\", \"a, b\"", Asks::kChain, false},
      {"\"a\\\",\", b", "\"a\\\",\" b", Asks::kContents, true},
  };
  for (const auto& [given, truth, kind, same] : cases) {
    EXPECT_EQ(Same(given, truth, kind), same) << "'" << given << "' against '" << truth << "'";
  }
}

// Lines past the last question are left out and said, the rest graded.
TEST(QuizTest, AnswerFileWithMoreAnswersThanQuestionsIsGradedWithANote) {
  const Exercise exercise = LoadOrFail("q.quiz", "play queue\n? isempty\n? Head\n");
  EXPECT_EQ(ParseAnswers(exercise, "true\n0\n\n\n").Note, "");
  EXPECT_EQ(ParseAnswers(exercise, "true\n").Answers.size(), 1U);
  const auto read = ParseAnswers(exercise, "true\n0\n1\n");
  EXPECT_EQ(read.Answers, (std::vector<std::string>{"true", "0"}));
  EXPECT_EQ(read.Note,
            "line 3 and after: 1 more answer than the exercise's 2 questions, not graded");
  EXPECT_EQ(ParseAnswers(exercise, "true\n0\n1\n\n2\n").Note,
            "line 3 and after: 3 more answers than the exercise's 2 questions, not graded");
}

TEST(QuizTest, AHandInIsCheckedAgainstItsExerciseAndItsOwnChecksum) {
  const std::string text = "play queue\nenqueue 4\n? dequeue\n? Head\n";
  const Exercise exercise = LoadOrFail("dir/q.quiz", text);
  // The first answer is right and the second wrong, so the score line has something to say and can
  // be altered in both directions below.
  const std::string handIn = HandIn(exercise, Grade(exercise, {"4", "2"}));
  // The last line's checksum covers the text before it. The search starts at position 60 because
  // the word also occurs at 41, in the line with the exercise's own checksum; starting from 0
  // would cut the text there.
  EXPECT_EQ(handIn, "dstour quiz hand-in\nexercise: q\nexercise checksum: " + Checksum(text) +
                        "\nanswer 1: 4\nanswer 2: 2\nscore: 1/2\nchecksum: " +
                        Checksum(handIn.substr(0, handIn.find("checksum: ", 60))) + "\n");
  // Blank lines before the hand-in are skipped and do not count against its checksum.
  const CheckedHandIn checked = CheckHandIn(exercise, "\n  \n" + handIn);
  ASSERT_FALSE(checked.Broken) << checked.Broken->Message;
  EXPECT_EQ(ScoreText(checked.Result), "1/2");

  struct Case {
    std::string From;
    std::string To;
    std::string Message;
  };
  // Each row spoils one thing in a good hand-in. The final checksum no longer fits in these rows,
  // but a wrong exercise, a different exercise text, a missing answer or a missing heading is
  // named as such; the general message is left for a changed answer or score.
  const std::vector<Case> cases = {
      {"answer 2: 2", "answer 2: 1", "the hand-in was altered"},
      {"score: 1/2", "score: 2/2", "the hand-in was altered"},
      {"exercise: q", "exercise: r", "the hand-in is for exercise r, not q"},
      {"exercise checksum: ", "exercise checksum: 0", "another version of q"},
      {"answer 2: 2\n", "", "the hand-in has 1 answers; the exercise 2 questions"},
      {"dstour quiz hand-in", "hand-in", "not a hand-in"},
  };
  for (const auto& [from, to, message] : cases) {
    std::string altered = handIn;
    // Replaces the first occurrence only. The text to replace must be in the hand-in, or replace
    // throws on the position that find returns.
    altered.replace(altered.find(from), from.size(), to);
    const CheckedHandIn rejected = CheckHandIn(exercise, altered);
    ASSERT_TRUE(rejected.Broken) << altered;
    EXPECT_NE(rejected.Broken->Message.find(message), std::string::npos)
        << rejected.Broken->Message;
  }
  // Both names come down to q and the added comment changes no question and no answer, so it is
  // the checksum of the whole text alone that turns the hand-in away.
  const Exercise changed = LoadOrFail("q.quiz", text + "# a note\n");
  EXPECT_TRUE(CheckHandIn(changed, handIn).Broken);
}

// " after " inside a quoted key, or "after" as the key itself, is part of
// the call asked, not a question asked after a call.
TEST(QuizTest, AfterInsideAKeyIsPartOfTheCallAsked) {
  // In the last question the first after splits the pointer from the call, and the second is the
  // key to delete. Once that node is gone Root still holds the other key, which is answered in
  // quotes because of its blanks.
  const Exercise exercise =
      LoadOrFail("t.quiz",
                 "play search-tree\ninsert \"a after b\"\ninsert after\n? search \"a after b\"\n"
                 "? search after\n? search \"b after a\"\n? Root after delete after\n");
  // The parentheses around the vector are needed: without them the macro would take the commas
  // inside the braces as separating its own arguments.
  EXPECT_EQ(exercise.Key, (std::vector<std::string>{"true", "true", "false", "\"a after b\""}));
}

// A hand-in passed on honestly, as a mail, a terminal or an editor passes
// it, still checks: with CRLF line ends, with an empty answer's blank after
// its colon dropped, indented as a mail quotes it, with blanks around an
// answer given.
TEST(QuizTest, AnHonestHandInChecksHoweverItWasPassedOn) {
  const std::string text = "play queue\nenqueue 4\n? dequeue\n? Head\n";
  const Exercise exercise = LoadOrFail("dir/q.quiz", text);
  const std::string handIn = HandIn(exercise, Grade(exercise, {" 4 ", ""}));
  // The blanks around the 4 are dropped when the hand-in is written, while the empty answer keeps
  // the blank after its colon. The copied case below relies on that exact text being present.
  ASSERT_NE(handIn.find("\nanswer 1: 4\nanswer 2: \n"), std::string::npos) << handIn;
  // Wraps each line of the hand-in in the given texts. The hand-in ends with a line end, so the
  // last line, the checksum, is wrapped as well and nothing is left over.
  const auto everyLine = [&](const std::string& before, const std::string& after) {
    std::string changed;
    std::size_t start = 0;
    for (std::size_t end = handIn.find('\n'); end != std::string::npos;
         start = end + 1, end = handIn.find('\n', start)) {
      changed += before + handIn.substr(start, end - start) + after + "\n";
    }
    return changed;
  };
  struct Case {
    const char* Passed;
    std::string Text;
  };
  std::string copied = handIn;
  // The 11 is the length of the text searched for, line end included; only the blank after the
  // colon goes.
  copied.replace(copied.find("answer 2: \n"), 11, "answer 2:\n");
  // In all four rows the bytes differ from those the checksum was made from, so checking has to
  // undo the change before it compares. The mail row also puts a greeting in front, which must be
  // passed over to find where the hand-in begins.
  const std::vector<Case> cases{
      {"with CRLF line ends", everyLine("", "\r")},
      {"copied from a terminal", copied},
      {"quoted in a mail", "Dear teacher,\n\n" + everyLine("> ", "")},
      {"indented", everyLine("    ", "  ")},
  };
  for (const Case& c : cases) {
    const CheckedHandIn checked = CheckHandIn(exercise, c.Text);
    EXPECT_FALSE(checked.Broken) << c.Passed << ": " << checked.Broken->Message;
    // The score must survive as well: the empty second answer still counts as given and wrong, not
    // as missing.
    EXPECT_EQ(ScoreText(checked.Result), "1/2") << c.Passed;
  }
}

}  // namespace
}  // namespace ds::quiz
