// The check's parts that run in its own process: the runner's frames read
// strictly, the contract told from a transcript, addresses numbered, the
// forms a learner's object defines, and the candidates a script shrinks to.

#include "check/check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "check/channel.h"
#include "check/compare.h"
#include "check/parts.h"
#include "check/shrink.h"

namespace ds::check {
namespace {

using play::Line;
using play::LineKind;

// A whole script as a runner sends it: start, lines and teardown.
std::string Sent(const std::vector<std::string>& lines) {
  // One payload serves as both the B and the F transcript, so a script built here starts and ends
  // with the same heap line.
  const std::string heap =
      TranscriptPayload({{LineKind::kHeap, "// live heap: 0 blocks, 0 bytes"}});
  // The order is what ReadRuns insists on: S opens a script and B tells its start, and an L is
  // refused until B has come.
  std::string sent = FrameText('S', "0") + FrameText('B', heap);
  for (const std::string& line : lines) {
    // Each L is followed at once by its T, because the reader refuses a second L while the last
    // call still waits for its transcript.
    sent +=
        FrameText('L', line) +
        FrameText('T', TranscriptPayload({{LineKind::kCode, line + ";"}, {LineKind::kHeap, "x"}}));
  }
  // The E frame is left to the caller, so a test can add it, leave it out or put it in the wrong
  // place.
  return sent + FrameText('F', heap);
}

TEST(RunsTest, ReadsWhatARunnerSendsAndNothingElse) {
  const std::string whole = Sent({"insert 5", "count"}) + FrameText('E', "");
  const Runs runs = ReadRuns(whole);
  ASSERT_EQ(runs.Scripts.size(), 1U);
  EXPECT_TRUE(runs.Ended);
  EXPECT_FALSE(runs.Garbled);
  EXPECT_EQ(LinesOf(runs.Scripts[0]), (std::vector<std::string>{"insert 5", "count"}));

  // Garbled and Ended are told apart on purpose. A run that merely stops early is neither, while
  // one that breaks the order may already have said that it ended.
  struct Case {
    const char* What;
    std::string Bytes;
    bool Garbled;
    std::size_t Calls;  // of the one script, the last perhaps without its transcript
    bool Ended;
  };
  // The shortest prefix after which an L is accepted. The empty payload of B reads as a transcript
  // with no lines.
  const std::string start = FrameText('S', "0") + FrameText('B', "");
  // Taking three bytes off the end breaks only the closing E, so both calls are still read and
  // Ended stays false. An E put first is accepted, because no script is open yet, and it is the S
  // after it that garbles the run. That is why this case expects Ended with no script. The "junk"
  // case keeps one call, since its L was taken before the T was refused.
  const Case cases[] = {
      {"cut short inside a call", start + FrameText('L', "delete 5"), false, 1, false},
      {"cut short inside a frame", whole.substr(0, whole.size() - 3), false, 2, false},
      {"an end before any script's", FrameText('E', "") + whole, true, 0, true},
      {"a forged end after a whole run", whole + FrameText('E', ""), true, 2, true},
      {"a length longer than its header says", "S 1\n00\n", true, 0, false},
      {"a payload not ended by a newline", "S 1\n0x", true, 0, false},
      {"a header with no length", "S x\n0\n", true, 0, false},
      {"a transcript before its line", start + FrameText('T', ""), true, 0, false},
      {"a transcript that is no list of lines",
       start + FrameText('L', "count") + FrameText('T', "junk"), true, 1, false},
      {"a script started inside another", start + start, true, 0, false},
  };
  for (const Case& c : cases) {
    const Runs read = ReadRuns(c.Bytes);
    EXPECT_EQ(read.Garbled, c.Garbled) << c.What;
    EXPECT_EQ(read.Ended, c.Ended) << c.What;
    // With no script read there is no back() to ask, so the count is then 0.
    EXPECT_EQ(read.Scripts.empty() ? 0 : read.Scripts.back().Calls.size(), c.Calls) << c.What;
  }
}

TEST(RunsTest, ATranscriptKeepsEveryKindOfLineAndAnyByte) {
  // The length 7 is given because the text holds a zero byte, at which a plain literal would end.
  // Its "\nS 9" looks like the start of a frame header and must still come back as text.
  const std::vector<Line> lines = {{LineKind::kCode, "Insert(&list, 5);"},
                                   {LineKind::kPrinted, std::string("a\0b\nS 9", 7)},
                                   {LineKind::kChanges, ""},
                                   {LineKind::kHelp, "help"}};
  EXPECT_EQ(ParseTranscript(TranscriptPayload(lines)), lines);
  EXPECT_EQ(ParseTranscript("z 1\nx\n"), std::nullopt);  // no kind of line
}

TEST(ContractTest, ACallIsOutsideWhenThePlaygroundExplainsItBeforeMakingIt) {
  const Line code{LineKind::kCode, "Dequeue(&queue);"};
  const Line note{LineKind::kNote, "// the queue is empty: ..."};
  const Line returned{LineKind::kReturned, "  -> 0"};
  // A second argument of false leaves the verdict to the order of the lines alone: with no note
  // before the code, the call is inside the contract.
  EXPECT_FALSE(OutsideContract({code, returned}, false));
  EXPECT_FALSE(OutsideContract({code, note}, false));  // explained after it ran
  EXPECT_TRUE(OutsideContract({note, code, returned}, false));
  EXPECT_TRUE(OutsideContract({note}, false));  // not called at all
  EXPECT_TRUE(OutsideContract({}, true));       // a line that could not run
}

TEST(CompareTest, TellsTheFirstCallThatDiffersInWords) {
  // Builds a run that went to its end, with one transcript for each call and an empty start.
  const auto run = [](std::vector<std::vector<Line>> calls) {
    ScriptRun script;
    script.Started = true;
    for (auto& lines : calls) {
      script.Calls.push_back({"call", std::move(lines)});
    }
    // An empty list, not none: FirstDifference takes a learner's run without a Finish for one that
    // stopped, and reads the textbook's Finish directly.
    script.Finish = std::vector<Line>{};
    return script;
  };
  const Line code{LineKind::kCode, "Delete(&list, 5);"};
  const std::vector<Line> textbook = {code,
                                      {LineKind::kPrinted, "Head: 0x1000"},
                                      {LineKind::kChanges, "* changed: node 5 freed; 9.Prev now 1"},
                                      {LineKind::kHeap, "// live heap: 1 block, 24 bytes"}};
  struct Case {
    std::vector<Line> Learner;
    const char* Words;
  };
  // Told words only the first kind that differs, so the first case names the value given back and
  // not the lines that are absent. The second agrees because 0x1000 and 0x2000 are each the first
  // address of their own run, @1 in both. In the third, "0" is no address and stays as it is. In
  // the fifth, the two changes to 9.Prev are told as one, and only "new node 7" is left over as
  // the learner's own.
  const Case cases[] = {
      {{code, {LineKind::kReturned, "  -> true"}},
       "gave back \"true\"; the textbook's gives back nothing"},
      {{code, {LineKind::kPrinted, "Head: 0x2000"}, textbook[2], textbook[3]}, ""},
      {{code, {LineKind::kPrinted, "Head: 0"}, textbook[2], textbook[3]},
       "printed otherwise: line 1 is \"Head: 0\"; the textbook's is \"Head: @1\""},
      {{code,
        textbook[1],
        {LineKind::kChanges, "* changed: node 5 freed; 1.Next now 9"},
        textbook[3]},
       "9.Prev should be 1; yours sets 1.Next to 9"},
      {{code,
        textbook[1],
        {LineKind::kChanges, "* changed: 9.Prev now 5; new node 7"},
        textbook[3]},
       "node 5 should be freed, yours still reaches it; 9.Prev should be 1, yours is 5; yours "
       "makes a new node 7"},
      {{code, textbook[1], textbook[2], {LineKind::kHeap, "// live heap: 2 blocks, 48 bytes"}},
       "yours holds 2 blocks, 48 bytes on the heap; the textbook's 1 block, 24 bytes"},
  };
  for (const Case& c : cases) {
    // Both runs begin with the same one-line call, so a difference has to be found at index 1 and
    // not just at the first call looked at.
    const auto difference = FirstDifference(run({{code}, textbook}), run({{code}, c.Learner}));
    if (std::string(c.Words).empty()) {
      EXPECT_EQ(difference, std::nullopt) << "addresses are compared by their numbers";
      continue;
    }
    ASSERT_TRUE(difference.has_value()) << c.Words;
    EXPECT_EQ(difference->Call, 1U);
    EXPECT_FALSE(difference->Stopped);
    EXPECT_EQ(difference->Words, c.Words);
  }
  // A run that stopped inside its second call: the call's line is there, its transcript and the
  // teardown are not.
  ScriptRun stopped = run({{code}});
  stopped.Calls.push_back({"delete 5", std::nullopt});
  stopped.Finish.reset();
  const auto difference = FirstDifference(run({{code}, textbook}), stopped);
  ASSERT_TRUE(difference.has_value());
  EXPECT_EQ(difference->Call, 1U);
  EXPECT_TRUE(difference->Stopped);
}

TEST(CompareTest, NumbersAddressesInTheOrderTheyFirstAppear) {
  // Shared by both calls below, so 0x7f10 and 0x7f20 keep the numbers 1 and 2 in the second text,
  // where they come in the other order. There "a0x5" stays because a letter stands before it, and
  // the bare "0x" because no digit follows.
  std::vector<std::string> numbers;
  EXPECT_EQ(NumberAddresses("Head: 0x7f10 Current: 0x7f20", numbers), "Head: @1 Current: @2");
  EXPECT_EQ(NumberAddresses("9\t0x7f20\t0x7f10 a0x5 0x", numbers), "9\t@2\t@1 a0x5 0x");
}

TEST(CompareTest, SetsTwoDrawingsSideBySide) {
  // The left column is five wide, and four spaces part it from the right one. Rows with nothing on
  // the right end without padding.
  EXPECT_EQ(SideBySide("yours", {"+---+", "| 1 |", "+---+"}, "the textbook's", {"null"}),
            "yours    the textbook's\n"
            "+---+    null\n"
            "| 1 |\n"
            "+---+\n");
}

// nm -C --defined-only of a weakened archive, cut down.
constexpr const char* kTextbookSymbols =
    "\nnode.cpp.o:\n"
    "0000000000000000 W ds::ReportNodeLine(ds::Node const&)\n"
    "\nlinked_list.cpp.o:\n"
    "0000000000000470 W ds::LinkedList::LinkedList()\n"
    "0000000000000470 W ds::LinkedList::LinkedList()\n"
    "0000000000000550 W ds::LinkedList::Insert(int)\n"
    "0000000000000000 W ds::Init(ds::LinkedListRec*)\n"
    "00000000000000c0 W ds::Insert(ds::LinkedListRec*, int)\n"
    "0000000000000130 W ds::Delete(ds::LinkedListRec*, int)\n"
    "0000000000000000 W void ds::report::Header<void const*>(std::basic_string_view<char>, void "
    "const* const&)\n"
    "0000000000000000 b ds::(anonymous namespace)::kLocal\n";

TEST(PartsTest, FindsTheFormsTheTextbookDefinesAndWhichTheLearnerDefinesWhole) {
  // Only linked_list.cpp.o is asked for, so ReportNodeLine from node.cpp.o belongs to no part. The
  // constructor is listed twice and counted once, and neither the Header template nor the local
  // kLocal adds to the record form's three functions.
  const auto parts = PartsOf(kTextbookSymbols, {"linked_list.cpp.o"});
  ASSERT_EQ(parts.size(), 2U);
  EXPECT_EQ(parts[0].Name, "class LinkedList");
  EXPECT_EQ(parts[0].Functions, (std::vector<std::string>{"ds::LinkedList::Insert(int)",
                                                          "ds::LinkedList::LinkedList()"}));
  EXPECT_EQ(parts[1].Name, "the record form");
  EXPECT_EQ(parts[1].Functions.size(), 3U);

  const auto defined = [](const std::string& listing) { return DefinedIn(listing); };
  // The functions are marked T here and W in the textbook's listing, and they match all the same.
  // The local Helper, marked t, does not get in the way of a whole form.
  const std::string record =
      "0000000000000000 T ds::Init(ds::LinkedListRec*)\n"
      "0000000000000010 T ds::Insert(ds::LinkedListRec*, int)\n"
      "0000000000000020 T ds::Delete(ds::LinkedListRec*, int)\n"
      "0000000000000030 t ds::Helper()\n";
  const std::string partly = "0000000000000000 T ds::Init(ds::LinkedListRec*)\n";
  struct Case {
    std::string Listing;
    std::optional<play::Form> Asked;
    std::vector<play::Form> Forms;
    const char* Problem;
  };
  // With no form asked for, the forms defined whole are chosen; with one asked for, only that one
  // will do, so the record listing fails when the class is wanted.
  const Case cases[] = {
      {record, std::nullopt, {play::Form::kRecord}, ""},
      {record, play::Form::kRecord, {play::Form::kRecord}, ""},
      {record, play::Form::kClass, {}, "mine.cpp does not define the class form"},
      {partly,
       std::nullopt,
       {},
       "mine.cpp defines the record form only in part: Delete(LinkedListRec*, int) and "
       "Insert(LinkedListRec*, int) are missing; a form is checked only whole"},
      {"", std::nullopt, {}, "mine.cpp defines none of the structure's functions"},
  };
  for (const Case& c : cases) {
    const Choice choice = Choose(parts, defined(c.Listing), c.Asked, "mine.cpp");
    EXPECT_EQ(choice.Forms, c.Forms) << c.Problem;
    EXPECT_EQ(choice.Problem, c.Problem);
  }
}

TEST(ShrinkTest, LeavesOutChunksFromTheLargestThenMakesValuesSmaller) {
  // Four lines lose a half at a time first, "a b" and then "c d", and after that one line at a
  // time from the front.
  EXPECT_EQ(Removals({"a", "b", "c", "d"}), (std::vector<Script>{{"c", "d"},
                                                                 {"a", "b"},
                                                                 {"b", "c", "d"},
                                                                 {"a", "c", "d"},
                                                                 {"a", "b", "d"},
                                                                 {"a", "b", "c"}}));
  // Never to a value the script already uses: 1 is taken, so 10 goes to 0
  // and 2 to 9 (but not 1).
  EXPECT_EQ(Smaller({"insert 2", "delete c", "addedge 1 10"}),
            (std::vector<Script>{{"insert 0", "delete c", "addedge 1 10"},
                                 {"insert 2", "delete a", "addedge 1 10"},
                                 {"insert 2", "delete b", "addedge 1 10"},
                                 {"insert 2", "delete c", "addedge 0 10"},
                                 {"insert 2", "delete c", "addedge 1 0"},
                                 {"insert 2", "delete c", "addedge 1 3"},
                                 {"insert 2", "delete c", "addedge 1 4"},
                                 {"insert 2", "delete c", "addedge 1 5"},
                                 {"insert 2", "delete c", "addedge 1 6"},
                                 {"insert 2", "delete c", "addedge 1 7"},
                                 {"insert 2", "delete c", "addedge 1 8"},
                                 {"insert 2", "delete c", "addedge 1 9"}}));
  // A value used twice goes down in both places first.
  EXPECT_EQ(Smaller({"insert 2", "delete 2"}), (std::vector<Script>{{"insert 0", "delete 0"},
                                                                    {"insert 1", "delete 1"},
                                                                    {"insert 0", "delete 2"},
                                                                    {"insert 1", "delete 2"},
                                                                    {"insert 2", "delete 0"},
                                                                    {"insert 2", "delete 1"}}));
}

TEST(ShrinkTest, KeepsTheShortestScriptThatStillFails) {
  // Fails whenever "insert 1" comes before "delete 1", at the delete.
  const FirstFailing fails = [](const std::vector<Script>& candidates) -> std::optional<Failing> {
    // The candidates are tried in the order given, and the answer holds two indexes: the
    // candidate's, then that of its failing call.
    for (std::size_t c = 0; c < candidates.size(); ++c) {
      bool inserted = false;
      for (std::size_t i = 0; i < candidates[c].size(); ++i) {
        // Once set it stays set for the rest of the candidate, so other calls may stand between
        // the insert and the delete.
        inserted = inserted || candidates[c][i] == "insert 1";
        if (inserted && candidates[c][i] == "delete 1") {
          return Failing{c, i};
        }
      }
    }
    return std::nullopt;
  };
  // The 4 passed to Shrink is the index of "delete 1", the call this script fails at. The value 1
  // cannot shrink to 0, because the failure asks for these exact lines.
  const Script script = {"insert 7", "insert 1", "count", "delete 3", "delete 1", "count", "clear"};
  EXPECT_EQ(Shrink(script, 4, fails), (Script{"insert 1", "delete 1"}));
}

TEST(CountedTest, MarksThousands) {
  EXPECT_EQ(Counted(0), "0");
  // 999 and 1000 are the two sides of the first comma; the last number needs two of them.
  EXPECT_EQ(Counted(999), "999");
  EXPECT_EQ(Counted(1000), "1,000");
  EXPECT_EQ(Counted(24000), "24,000");
  EXPECT_EQ(Counted(1234567), "1,234,567");
}

}  // namespace
}  // namespace ds::check
