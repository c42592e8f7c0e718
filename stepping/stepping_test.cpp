// The stepped copies against the real library, and what their steps record.

#include <gtest/gtest.h>
#include <rapidcheck.h>

#include <cctype>
#include <cstdint>
#include <functional>
#include <map>
#include <new>
#include <sstream>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "common/live_heap.h"
#include "common/output_capture.h"
#include "stepping/recorder.h"
#include "stepping/sources.h"
#include "stepping/stepped.h"
#include "testing/capture.h"
#include "testing/process.h"

namespace ds::stepping {
namespace {

// Checks the stepped copies from three sides. The generator script is run on fixtures it must
// refuse, and recordings of known calls are compared with the lines, variables and freed addresses
// expected at their steps. Random scripts of calls are then run twice, on one structure through
// the real library and on another through ds::stepped. That last part is driven by tables: a Row
// makes one call either way, Run measures it into an Outcome, and CheckSameAsLibrary compares the
// two outcomes and then the two structures' states before going on to the next call.
std::uintptr_t Address(const void* pointer) { return reinterpret_cast<std::uintptr_t>(pointer); }

// --- The generator refuses what it cannot step --------------------------

TEST(GeneratorTest, RefusesAFunctionItCannotStepNamingItAndItsLine) {
  struct Case {
    const char* file;
    const char* message;
  };
  const Case cases[] = {
      {"unsteppable_switch.cpp",
       "unsteppable_switch.cpp:5: cannot step a statement of kind SWITCH_STMT in Sign"},
      {"unsteppable_branch.cpp",
       "unsteppable_branch.cpp:6: cannot step a body without braces in Sum"},
  };
  const std::string out = ::testing::TempDir() + "stepping_refused";
  for (const Case& c : cases) {
    const auto result = ds::testing::RunProcess({DS_STEPPING_PYTHON, DS_STEPPING_GENERATOR,
                                                 "--root", DS_STEPPING_FIXTURES, "--out", out,
                                                 "--libclang", DS_LIBCLANG, c.file});
    EXPECT_EQ(result.ExitStatus, 1) << c.file;
    // The whole of the error output is compared, newline included, so a second message or a Python
    // traceback fails the test even when the right message is among it.
    EXPECT_EQ(result.Err, std::string("generate_stepped.py: ") + c.message + "\n");
    EXPECT_EQ(result.Out, "");
  }
}

// --- What a recording holds ----------------------------------------------

std::vector<int> LinesOf(const StepList& steps) {
  std::vector<int> lines;
  for (const Step& step : steps.Steps) {
    lines.push_back(step.Here().Line);
  }
  return lines;
}

TEST(RecorderTest, DeleteWalksFoundAndLeavesItDanglingAfterTheDelete) {
  LinkedListRec list{};
  Init(&list);
  for (const int value : {9, 5, 1}) {
    Insert(&list, value);
  }
  // The list reads 1, 5, 9, so one advance of the walk takes found from first to the node that
  // holds 5. Both addresses are read now because the list no longer leads to the middle node once
  // it is deleted.
  const Node* first = list.Head;
  const Node* middle = first->Next;
  Recording recording;
  stepped::Delete(&list, 5);
  const StepList steps = recording.Take();

  // Line 49 declares found; 50 is the loop's condition, 51 its body; 65
  // closes the function.
  EXPECT_EQ(LinesOf(steps), (std::vector<int>{49, 50, 51, 50, 53, 56, 57, 61, 62, 64, 65}));
  std::vector<std::uintptr_t> found;
  // A step taken before found is declared has no such variable and is passed over, so front is the
  // first address found held and back the last.
  for (const Step& step : steps.Steps) {
    if (const Variable* variable = step.Here().Find("found")) {
      EXPECT_TRUE(variable->IsPointer);
      found.push_back(variable->Pointer);
    }
  }
  EXPECT_EQ(found.front(), Address(first));
  EXPECT_EQ(found.back(), Address(middle)) << "found keeps the freed node's address";
  const std::size_t last = steps.Steps.size() - 1;
  EXPECT_FALSE(steps.Steps[last - 1].IsFreed(Address(middle))) << "before delete found;";
  EXPECT_TRUE(steps.Steps[last].IsFreed(Address(middle))) << "after delete found;";
  EXPECT_EQ(steps.Steps.back().Here().Function, "Delete");
  EXPECT_EQ(steps.Steps.back().Here().File, "containers/linked/linked_list.cpp");
  EXPECT_EQ(SourceLine("containers/linked/linked_list.cpp", 64), "  delete found;");
  const Variable* listVariable = steps.Steps.front().Here().Find("list");
  ASSERT_NE(listVariable, nullptr);
  EXPECT_EQ(listVariable->Type, "LinkedListRec*");
  EXPECT_EQ(listVariable->Pointer, Address(&list));
  EXPECT_FALSE(steps.RanOn);
  Clear(&list);
}

// The flag belongs to the lines already run, not to the line the step stands on. The link written
// at 57 is therefore reported by the step at 61, the one written at 62 by the step at 64, and the
// delete at 64 by the step at 65. Moving found along at 51 changes only a local variable, so the
// second step at 50 stays false.
TEST(RecorderTest, AStepSaysWhetherTheLinesRunSinceTheStepBeforeMayHaveWritten) {
  LinkedListRec list{};
  Init(&list);
  for (const int value : {9, 5, 1}) {
    Insert(&list, value);
  }
  Recording recording;
  stepped::Delete(&list, 5);
  const StepList steps = recording.Take();

  // The first step may find anything; the walk writes only found; 57 and 62
  // write links, 64 frees found.
  const std::vector<std::pair<int, bool>> expected = {
      {49, true},  {50, false}, {51, false}, {50, false}, {53, false}, {56, false},
      {57, false}, {61, true},  {62, false}, {64, true},  {65, true}};
  std::vector<std::pair<int, bool>> changed;
  for (const Step& step : steps.Steps) {
    changed.emplace_back(step.Here().Line, step.Changed);
  }
  EXPECT_EQ(changed, expected);
  Clear(&list);
}

TEST(RecorderTest, RecursiveInsertHasAFramePerLevelWithLinkNamingTheLink) {
  SearchTree tree;
  for (const char* key : {"m", "c", "x", "a", "e", "d"}) {
    tree.Insert(tree.Root, key);
  }
  Recording recording;
  stepped::Insert(tree, tree.Root, "b");
  const StepList steps = recording.Take();

  // Down m, c, a: the deepest step is in the fourth frame, where link is a's
  // Right field, null until the new node is linked in.
  const Step* deepest = &steps.Steps.front();
  for (const Step& step : steps.Steps) {
    // With >= the later of two equally deep steps wins, which gives the last step at the greatest
    // depth. A plain > would keep the first step there, where the new node is not linked in yet.
    if (step.Frames.size() >= deepest->Frames.size()) {
      deepest = &step;
    }
    for (const FrameState& frame : step.Frames) {
      EXPECT_EQ(frame.Function, "SearchTree::Insert");
    }
  }
  // The node a is reached as m's left child c and then c's left child. The key "b" sorts after
  // "a", so the new node hangs from a's Right.
  const TreeNode* a = tree.Root->Left->Left;
  // These are the addresses of the link fields themselves, not of the nodes they point to: the
  // root link first, then the link taken at each level down.
  const std::vector<std::uintptr_t> links = {Address(&tree.Root), Address(&tree.Root->Left),
                                             Address(&tree.Root->Left->Left), Address(&a->Right)};
  const Step& last = *deepest;
  // Stops the test on a wrong depth, since the loop below indexes Frames by level and would
  // otherwise read past its end.
  ASSERT_EQ(last.Frames.size(), 4u);
  EXPECT_EQ(last.Here().Line, 49) << "the closing brace, after the link took the node";
  for (std::size_t level = 0; level < links.size(); ++level) {
    const Variable* link = last.Frames[level].Find("link");
    ASSERT_NE(link, nullptr);
    EXPECT_TRUE(link->IsReference);
    // For a reference to a pointer two addresses are recorded: Refers is where the link lies,
    // Pointer is what the link holds. The innermost frame's Pointer is checked after the loop
    // against the new node.
    EXPECT_EQ(link->Refers, links[level]) << "level " << level;
    EXPECT_EQ(last.Frames[level].Find("key")->Value, "\"b\"");
  }
  EXPECT_EQ(last.Frames.back().Find("link")->Pointer, Address(a->Right));
  EXPECT_EQ(a->Right->Key, "b");
}

TEST(RecorderTest, AtItsLimitTheCallRunsOnWithoutStopping) {
  LinkedList list;
  for (int value = 0; value < 100; ++value) {
    list.Insert(value);
  }
  Recording recording(10);
  // Counting 100 nodes takes far more than the ten steps allowed, so the limit is met in the
  // middle of the walk. The full count shows that the function still went through the whole list.
  EXPECT_EQ(stepped::Count(list), 100);
  const StepList steps = recording.Take();
  EXPECT_EQ(steps.Steps.size(), 10u);
  EXPECT_TRUE(steps.RanOn);
}

// A step that cannot be kept must not cut the structure's operation off:
// the recording stops, keeping the steps before, and the call runs to its
// end. The watcher runs out of memory at the fourth step, the recorder's
// counting sees the heap it took up to there.
TEST(RecorderTest, MemoryRunningOutWhileRecordingStopsItAndTheCallRunsToItsEnd) {
  LinkedListRec list{};
  Init(&list);
  for (const int value : {9, 5, 1}) {
    Insert(&list, value);
  }
  int seen = 0;
  // A made-up figure that stands in for the live heap. The recorder reads it through the first
  // lambda, so what it counts depends only on what the watcher adds and not on real allocations.
  HeapFigure heap;
  std::vector<std::string> held;
  Recording recording(
      kStepLimit, [&] { return heap; },
      [&](Step&) {
        held.emplace_back("a name");
        // The block is added before the throw, so the fourth call counts although its step is
        // lost: three steps are kept and four blocks are reported.
        heap.Blocks += 1;
        if (++seen == 4) {
          throw std::bad_alloc();
        }
      });
  stepped::Delete(&list, 5);
  const StepList steps = recording.Take();

  EXPECT_EQ(LinesOf(steps), (std::vector<int>{49, 50, 51}));
  EXPECT_TRUE(steps.MemoryRanOut);
  EXPECT_FALSE(steps.RanOn);
  // An undisturbed Delete of this list makes eleven steps. The watcher is not called for the seven
  // that follow the failed one.
  EXPECT_EQ(seen, 4) << "no step is taken after memory ran out";
  EXPECT_EQ(recording.Taken().Blocks, 4) << "the step that failed is counted too";
  ASSERT_NE(list.Head, nullptr);
  ASSERT_NE(list.Head->Next, nullptr);
  EXPECT_EQ(list.Head->Value, 1);
  EXPECT_EQ(list.Head->Next->Value, 9);
  EXPECT_EQ(list.Head->Next->Prev, list.Head);
  EXPECT_EQ(list.Head->Next->Next, nullptr);
  Clear(&list);
}

// A value is written as the code lines and pictures write it, as C++ source
// that reads back as the same bytes: a control byte's escape is one that no
// following character can extend ("\x1bA" would be the one escape 0x1BA). A
// long key is cut as the pictures cut it, never inside a UTF-8 character.
TEST(RecorderTest, ValuesAreWrittenAsCppWritesThem) {
  struct KeyCase {
    // The text expected in Variable::Value, with the quotes and escapes as they would stand in
    // source. The raw string literals in the table keep their backslashes as they are.
    std::string key;
    const char* written;
  };
  // An octal escape takes at most three digits, so "\0017" reads back as the byte 1 and the
  // character 7. Bytes that do not form valid UTF-8 are escaped one by one, while a printable é
  // stays as it is. In the last row 23 letters and a two-byte é make 25 bytes; the é is dropped
  // whole, and the length given is that of the full key.
  const KeyCase keys[] = {
      {"\033A\xc3\xa9", R"("\033Aé")"},
      {"\0017", R"("\0017")"},
      {"say \"hi\"", R"("say \"hi\"")"},
      {"a\\b", R"("a\\b")"},
      {std::string("\0z", 2), R"("\000z")"},
      {"tab\there\n", R"("tab\there\n")"},
      {"\xff\xc3", R"("\377\303")"},
      {"\xc2\x9b", R"("\302\233")"},
      {std::string(23, 'a') + "\xc3\xa9", R"("aaaaaaaaaaaaaaaaaaaaaaa…" (25 bytes))"},
  };
  // Each key goes into a fresh, empty tree, and its parameter can already be read at the first
  // step of Insert.
  for (const KeyCase& c : keys) {
    SearchTree tree;
    Recording recording;
    stepped::Insert(tree, tree.Root, c.key);
    const StepList steps = recording.Take();
    const Variable* key = steps.Steps.front().Here().Find("key");
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(key->Value, c.written) << "key of " << c.key.size() << " bytes";
  }

  struct CharCase {
    char value;
    const char* written;
  };
  // A character literal holds a single character, so nothing can follow a hex escape and extend
  // it. That is why 0x1b is written '\x1b' here but "\033" within a key.
  const CharCase chars[] = {
      {'A', "'A'"},      {'\'', R"('\'')"},     {'\\', R"('\\')"},     {'\0', R"('\0')"},
      {'\n', R"('\n')"}, {'\x1b', R"('\x1b')"}, {'\xe9', R"('\xe9')"},
  };
  for (const CharCase& c : chars) {
    StaticStack stack{};
    Init(&stack);
    Recording recording;
    stepped::Push(&stack, c.value);
    const StepList steps = recording.Take();
    const Variable* value = steps.Steps.front().Here().Find("value");
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->Value, c.written) << "char " << static_cast<int>(c.value);
    EXPECT_FALSE(value->IsPointer);
    // The stack was empty, so the pushed character takes index 0.
    EXPECT_EQ(steps.Steps.back().Here().Find("slot")->Value, "0");
  }
}

// --- The stepped copies do what the library does -------------------------

// What one call did: what it gave back, printed and took from the heap.
struct Outcome {
  // The returned value as text, or empty when the function returns void.
  std::string Returned;
  std::string Out;
  std::string Err;
  // The net change in live heap over the call, without what capturing the output took. A stepped
  // copy that leaked or freed too little would differ here even if it printed and returned the
  // same.
  HeapFigure Heap;

  friend bool operator==(const Outcome&, const Outcome&) = default;
};

std::string Text(bool value) { return value ? "true" : "false"; }
std::string Text(int value) { return std::to_string(value); }
// Written as a number, so that a character that does not print still shows in a failure message:
// 'a' becomes 97.
std::string Text(char value) { return std::to_string(static_cast<int>(value)); }

template <typename Call>
std::string Returned(Call call) {
  // The choice is made at compile time because Text(call()) would not compile for a void call.
  if constexpr (std::is_void_v<decltype(call())>) {
    call();
    return "";
  } else {
    return Text(call());
  }
}

// Tells the two forms of structure apart at compile time. A type with a free Init that takes its
// address is called as Function(&s); for other types the macros call the member s.Function().
template <typename Structure>
concept Record = requires(Structure* structure) {
  Init(structure);
};

// A row of a structure's table: one of its functions, called on the real
// library or on the stepped copy, in the structure's form.
template <typename Structure>
struct Row {
  const char* Name;
  // A plain function pointer, so only a lambda without captures fits and all it needs must come in
  // as arguments. The macros' generic lambdas get the type of s from this signature.
  std::string (*Call)(Structure& structure, int value, bool stepped);
};

// Rows for a function that takes nothing, and one that takes `argument`
// (made from the drawn `value`).
#define DS_ROW(Function)                                                            \
  {                                                                                 \
#Function, [](auto& s, int, bool stepped) {                                       \
      return Returned([&]() -> decltype(auto) {                                       \
        if constexpr (Record<std::remove_cvref_t<decltype(s)>>) {                     \
          return stepped ? ::ds::stepped::Function(&s) : ::ds::Function(&s);         \
        } else {                                                                      \
          return stepped ? ::ds::stepped::Function(s) : s.Function();                 \
        }                                                                             \
      });                                                                             \
    } \
  }
// The argument is pasted into the lambda's body, so an expression such as value - 1 refers to the
// lambda's own parameter and is worked out anew at each call.
#define DS_ROW_WITH(Function, argument)                                              \
  {                                                                                  \
#Function, [](auto& s, [[maybe_unused]] int value, bool stepped) {                 \
      return Returned([&]() -> decltype(auto) {                                       \
        if constexpr (Record<std::remove_cvref_t<decltype(s)>>) {                     \
          return stepped ? ::ds::stepped::Function(&s, argument)                      \
                         : ::ds::Function(&s, argument);                              \
        } else {                                                                      \
          return stepped ? ::ds::stepped::Function(s, argument) : s.Function(argument); \
        }                                                                             \
      });                                                                             \
    } \
  }

// A report with each address written as the order it first appears in, so
// that two structures built alike report alike.
std::string Numbered(const std::string& report) {
  std::map<std::string, int> numbers;
  std::string numbered;
  std::size_t copied = 0;  // the report up to here is in `numbered`
  // The search goes on two characters further, past the "0x" just handled. It cannot stop inside
  // the same address, as hex digits contain no x.
  for (std::size_t at = report.find("0x"); at != std::string::npos;
       at = report.find("0x", at + 2)) {
    std::size_t end = at + 2;
    while (end < report.size() && std::isxdigit(static_cast<unsigned char>(report[end])) != 0) {
      ++end;
    }
    if (end == at + 2) {  // "0x" with no digits is no address
      continue;
    }
    numbered.append(report, copied, at - copied);
    // An address seen before keeps its entry, as emplace does not overwrite; a new one gets the
    // map's size before insertion plus one. A report with 0x5a, 0x7c and 0x5a again comes out with
    // @1, @2 and @1.
    const auto [entry, added] =
        numbers.emplace(report.substr(at, end - at), static_cast<int>(numbers.size()) + 1);
    numbered += "@" + std::to_string(entry->second);
    copied = end;
  }
  // Copies the text after the last address, or the whole report if it held none.
  numbered.append(report, copied);
  return numbered;
}

template <typename Structure>
Outcome Run(const Row<Structure>& row, Structure& structure, int value, bool stepped) {
  const HeapSource heap = LiveHeap;
  Outcome outcome;
  OutputCapture capture(heap);
  // Read after the capture is set up, so that memory taken in building it is not put down to the
  // call.
  const HeapFigure before = LiveHeap();
  if (stepped) {
    // A small limit, so that long calls run on past it.
    Recording recording(200);
    outcome.Returned = row.Call(structure, value, true);
    // The steps are dropped and the Recording itself ends with this block, before the heap is read
    // again. Kept any longer, its memory would count as the stepped call's.
    recording.Take();
  } else {
    outcome.Returned = row.Call(structure, value, false);
  }
  // Must come before the output is taken: the strings made for Out and Err are on the heap
  // themselves and would add to the figure.
  outcome.Heap = LiveHeap() - before - capture.Taken();
  outcome.Out = Numbered(capture.Out.Take());
  outcome.Err = capture.Err.Take();
  return outcome;
}

// The structure under test, made and unmade by the real library, with what
// its state is after each call.
template <typename Structure>
struct Subject {
  Subject() {
    if constexpr (Record<Structure>) {
      Init(&structure);
    }
  }
  ~Subject() {
    // Only a structure with a free Clear is emptied here; for the others the member's own
    // destructor runs as usual.
    if constexpr (requires { Clear(&structure); }) {
      Clear(&structure);
    }
  }
  // A copy would share its nodes with the first structure, and both destructors would then clear
  // them. It would also leave a TreeAndWalk's iterator pointing at the other object's tree.
  Subject(const Subject&) = delete;
  Subject& operator=(const Subject&) = delete;

  // The empty braces zero a plain struct before Init sees it, and give one without Init, such as
  // TwoArrays, a defined starting state.
  Structure structure{};
};

template <typename Structure, typename State>
void CheckSameAsLibrary(const std::vector<Row<Structure>>& rows, State state,
                        std::function<void(Structure&)> afterCall = {}) {
  // The upper bounds are exclusive: the index picks an existing row, and the value lies between 0
  // and 5. Key's table and the arrays of TwoArrays are sized for that range, so widening it means
  // enlarging them too.
  const auto steps = rc::gen::container<std::vector<std::pair<int, int>>>(
      rc::gen::pair(rc::gen::inRange(0, static_cast<int>(rows.size())), rc::gen::inRange(0, 6)));
  const bool passed = rc::check([&] {
    // Both structures are made anew for each drawn script, so a failing script can be replayed
    // from an empty start.
    Subject<Structure> real;
    Subject<Structure> copy;
    std::string script;
    for (const auto& [index, value] : *steps) {
      const Row<Structure>& row = rows[static_cast<std::size_t>(index)];
      // The row is added before it is called, so the call that fails stands last in the message.
      script += std::string(row.Name) + " " + std::to_string(value) + "; ";
      const Outcome expected = Run(row, real.structure, value, false);
      const Outcome stepped = Run(row, copy.structure, value, true);
      if (!(stepped == expected)) {
        RC_FAIL("the stepped call differs, after " + script + "\ngave back " + stepped.Returned +
                " for " + expected.Returned + ", printed\n" + stepped.Out + stepped.Err + "for\n" +
                expected.Out + expected.Err + "heap " + std::to_string(stepped.Heap.Bytes) +
                " for " + std::to_string(expected.Heap.Bytes));
      }
      // An empty function tests false and is skipped. Otherwise it is applied to both structures,
      // after the outcomes are compared and before the states are read, so that neither side gets
      // ahead.
      if (afterCall) {
        afterCall(real.structure);
        afterCall(copy.structure);
      }
      const std::string realState = state(real.structure);
      const std::string steppedState = state(copy.structure);
      if (steppedState != realState) {
        RC_FAIL("the state differs, after " + script + "\n" + steppedState + "for\n" + realState);
      }
    }
  });
  EXPECT_TRUE(passed);
}

template <typename Structure>
std::string ReportState(Structure& structure) {
  // The nodes of the two structures lie at different addresses, so the raw reports would differ
  // even when the lists are alike. Numbered leaves only which addresses are equal to which.
  return Numbered(ds::testing::StdoutOf([&] {
    if constexpr (Record<Structure>) {
      Report(&structure);
    } else {
      structure.Report();
    }
  }));
}

// A list whose cursor stood on the node a Delete freed gets it back with a
// Reset, as a caller within the contract does: a dangling cursor's address
// may be reused by one run's next node and not by the other's.
template <typename List>
void ResetFreedCursor(List& list) {
  // The value that ends the walk: null for lists that end in a null link, the Nil node for the
  // sentinel list, whose walk starts behind it.
  const Node* end = nullptr;
  const Node* node = nullptr;
  if constexpr (std::is_same_v<List, SentinelList>) {
    end = list.Nil;
    node = list.Nil->Next;
  } else {
    node = list.Head;
  }
  for (; node != end; node = node->Next) {
    // The cursor is only compared, not followed, since it may hold the address of a freed node.
    if (node == list.Current) {
      return;
    }
  }
  // The cursor is on no live node here. If it stands at the end it is valid and is left alone;
  // what remains is a cursor whose node is gone.
  if (list.Current != end) {
    if constexpr (Record<List>) {
      Reset(&list);
    } else {
      list.Reset();
    }
  }
}

template <typename List>
std::vector<Row<List>> ListRows() {
  // Insert is listed twice so that it is drawn twice as often as any other row; otherwise Delete
  // and Clear would keep the lists close to empty. The queue and stack tables repeat their adding
  // row in the same way.
  return {DS_ROW_WITH(Insert, value),
          DS_ROW_WITH(Insert, value),
          DS_ROW_WITH(Delete, value),
          DS_ROW_WITH(Search, value),
          DS_ROW(Count),
          DS_ROW(IsEmpty),
          DS_ROW(Reset),
          DS_ROW(IsEnd),
          DS_ROW(Read),
          DS_ROW(Advance),
          DS_ROW(Clear),
          DS_ROW(Report)};
}

TEST(SteppedCopyTest, ListsDoWhatTheLibraryDoes) {
  CheckSameAsLibrary<LinkedListRec>(ListRows<LinkedListRec>(), ReportState<LinkedListRec>,
                                    ResetFreedCursor<LinkedListRec>);
  CheckSameAsLibrary<LinkedList>(ListRows<LinkedList>(), ReportState<LinkedList>,
                                 ResetFreedCursor<LinkedList>);
  CheckSameAsLibrary<SentinelList>(ListRows<SentinelList>(), ReportState<SentinelList>,
                                   ResetFreedCursor<SentinelList>);
}

TEST(SteppedCopyTest, CursorListDoesWhatTheLibraryDoes) {
  std::vector<Row<CursorList>> rows = ListRows<CursorList>();
  rows.push_back(DS_ROW(AllocateSlot));
  // Passes -1 to 4, so a negative slot number is tried as well.
  rows.push_back(DS_ROW_WITH(ReleaseSlot, value - 1));
  CheckSameAsLibrary<CursorList>(rows, ReportState<CursorList>);
}

template <typename Queue>
std::vector<Row<Queue>> QueueRows() {
  return {DS_ROW_WITH(Enqueue, value),
          DS_ROW_WITH(Enqueue, value),
          DS_ROW(Dequeue),
          DS_ROW(Front),
          DS_ROW(IsEmpty),
          DS_ROW(Clear),
          DS_ROW(Report)};
}

TEST(SteppedCopyTest, QueuesDoWhatTheLibraryDoes) {
  // Takes the rows by value and returns them with IsFull added, for the queues that have that
  // function; the linked ones use the plain table.
  auto bounded = [](auto rows) {
    rows.push_back(DS_ROW(IsFull));
    return rows;
  };
  CheckSameAsLibrary<StaticQueue>(bounded(QueueRows<StaticQueue>()), ReportState<StaticQueue>);
  CheckSameAsLibrary<ArrayQueue>(bounded(QueueRows<ArrayQueue>()), ReportState<ArrayQueue>);
  CheckSameAsLibrary<LinkedQueueRec>(QueueRows<LinkedQueueRec>(), ReportState<LinkedQueueRec>);
  CheckSameAsLibrary<LinkedQueue>(QueueRows<LinkedQueue>(), ReportState<LinkedQueue>);
}

// A stack's state: its characters from the bottom.
template <typename Stack>
std::string StackState(Stack& stack) {
  std::string characters;
  // Told apart by the Data member: with it Top is a count of characters, without it Top is a
  // pointer to the uppermost node.
  if constexpr (requires { stack.Data; }) {
    characters.assign(stack.Data, static_cast<std::size_t>(stack.Top));
  } else {
    for (const StackNode* node = stack.Top; node != nullptr; node = node->Next) {
      // The nodes are met from the top down, so each character goes in front of those before it.
      // After pushing a and then b the walk meets b, a and the text is "ab", the same order as in
      // the array form.
      characters.insert(characters.begin(), node->Value);
    }
  }
  return characters;
}

template <typename Stack>
std::vector<Row<Stack>> StackRows() {
  return {DS_ROW_WITH(Push, static_cast<char>('a' + value)),
          DS_ROW_WITH(Push, static_cast<char>('a' + value)),
          DS_ROW(Pop),
          DS_ROW(Peek),
          DS_ROW(IsEmpty),
          DS_ROW(Clear)};
}

TEST(SteppedCopyTest, StacksDoWhatTheLibraryDoes) {
  auto bounded = [](auto rows) {
    rows.push_back(DS_ROW(IsFull));
    return rows;
  };
  CheckSameAsLibrary<StaticStack>(bounded(StackRows<StaticStack>()), StackState<StaticStack>);
  CheckSameAsLibrary<ArrayStack>(bounded(StackRows<ArrayStack>()), StackState<ArrayStack>);
  CheckSameAsLibrary<LinkedStackRec>(StackRows<LinkedStackRec>(), StackState<LinkedStackRec>);
  CheckSameAsLibrary<LinkedStack>(StackRows<LinkedStack>(), StackState<LinkedStack>);
}

// The tree with an iterator over it; every walk starts with a Reset, so the
// iterator never holds a node the tree has freed.
struct TreeAndWalk {
  SearchTree Tree;
  // Holds the address of Tree in this same object, so a TreeAndWalk must stay where it was made.
  TreeIterator Walk{&Tree};
};

std::string Key(int value) {
  // One key for each value that can be drawn, 0 to 5. The index is not checked, so the table must
  // not become shorter than that range.
  static const char* const kKeys[] = {"m", "c", "x", "a", "e", "ab"};
  return kKeys[value];
}

// A row that calls the tree's function on its root link.
#define DS_TREE_ROW(Function, ...)                                                  \
  Row<TreeAndWalk> {                                                                \
#Function, [](TreeAndWalk& s, [[maybe_unused]] int value, bool stepped) {         \
      return Returned([&]() -> decltype(auto) {                                       \
        return stepped ? ::ds::stepped::Function(s.Tree, s.Tree.Root __VA_ARGS__)     \
                       : s.Tree.Function(s.Tree.Root __VA_ARGS__);                    \
      });                                                                             \
    } \
  }

// Walks the whole tree with the iterator: Reset, then Read and Advance
// until IsEnd.
template <bool kReverse>
std::string Walk(TreeAndWalk& s, int, bool stepped) {
  std::string keys;
  TreeIterator& walk = s.Walk;
  // Both branches make the same calls in the same order, and the keys read are compared as the
  // returned text. On the stepped side they all fall into the one Recording that Run holds open,
  // so its limit applies to the walk as a whole.
  if (stepped) {
    kReverse ? stepped::ResetReverse(walk) : stepped::Reset(walk);
    for (; !stepped::IsEnd(walk);
         kReverse ? stepped::AdvanceReverse(walk) : stepped::Advance(walk)) {
      keys += stepped::Read(walk) + " ";
    }
  } else {
    kReverse ? walk.ResetReverse() : walk.Reset();
    for (; !walk.IsEnd(); kReverse ? walk.AdvanceReverse() : walk.Advance()) {
      keys += walk.Read() + " ";
    }
  }
  return keys;
}

std::string TreeState(TreeAndWalk& s) {
  return ds::testing::StdoutOf([&] { s.Tree.PrintIndented(s.Tree.Root, 0); });
}

TEST(SteppedCopyTest, TreeAndIteratorDoWhatTheLibraryDoes) {
  // The empty argument after a name gives the macro's variable part a leading comma, so that ",
  // Key(value)" can follow the root link directly. Count and the plain walks pass nothing and get
  // the root alone.
  const std::vector<Row<TreeAndWalk>> rows = {
      DS_TREE_ROW(Insert, , Key(value)),
      DS_TREE_ROW(Insert, , Key(value)),
      DS_TREE_ROW(Delete, , Key(value)),
      DS_TREE_ROW(Search, , Key(value)),
      {"SearchIterative",
       [](TreeAndWalk& s, int value, bool stepped) {
         // Written out by hand because this function takes no root link, which DS_TREE_ROW would
         // pass.
         return Text(stepped ? stepped::SearchIterative(s.Tree, Key(value))
                             : s.Tree.SearchIterative(Key(value)));
       }},
      DS_TREE_ROW(Count),
      DS_TREE_ROW(InOrder),
      DS_TREE_ROW(PreOrder),
      DS_TREE_ROW(PostOrder),
      DS_TREE_ROW(PrintIndented, , value),
      {"Destroy",
       [](TreeAndWalk& s, int, bool stepped) {
         stepped ? stepped::Destroy(s.Tree, s.Tree.Root) : s.Tree.Destroy(s.Tree.Root);
         // Done on both sides whatever Destroy leaves in the link, so that no later call, nor the
         // clearing of the tree, follows it to freed nodes.
         s.Tree.Root = nullptr;
         return std::string();
       }},
      {"Clear",
       [](TreeAndWalk& s, int, bool stepped) {
         stepped ? stepped::Clear(s.Tree) : s.Tree.Clear();
         return std::string();
       }},
      {"Walk", Walk<false>},
      {"WalkReverse", Walk<true>},
  };
  CheckSameAsLibrary<TreeAndWalk>(rows, TreeState);
}

// Two arrays of five ints; each call takes the drawn value, 0 to 5, as its
// count.
struct TwoArrays {
  // Zeroed, so that the two subjects start out equal and printing before any fill reads defined
  // values.
  int Source[5]{};
  int Target[5]{};
};

std::string ArraysState(const TwoArrays& s) {
  std::string state;
  for (const int* array : {s.Source, s.Target}) {
    // All five elements are written whatever the count of the last call, so a write beyond the
    // count shows up as a difference.
    for (int i = 0; i < 5; ++i) {
      state += std::to_string(array[i]) + " ";
    }
    state += "| ";
  }
  return state;
}

// A row for an array routine `Function(Arguments..., count)`.
#define DS_ARRAY_ROW(Function, ...)                                                   \
  {                                                                                   \
#Function, [](TwoArrays& s, int count, bool stepped) {                              \
      stepped ? ::ds::stepped::Function(__VA_ARGS__, count) : ::ds::Function(__VA_ARGS__, count); \
      return std::string();                                                             \
    } \
  }

TEST(SteppedCopyTest, ArrayRoutinesDoWhatTheLibraryDoes) {
  // The rows work on the same two arrays, so what one call stores is what later calls in the
  // script print, change or copy.
  const std::vector<Row<TwoArrays>> rows = {
      DS_ARRAY_ROW(FillArray, s.Source),
      DS_ARRAY_ROW(AddTwo, s.Source),
      DS_ARRAY_ROW(PrintArray, s.Source),
      DS_ARRAY_ROW(PrintArrayAsArray, s.Target),
      DS_ARRAY_ROW(PrintArrayPointerWalk, s.Source),
      DS_ARRAY_ROW(CopyArray, s.Source, s.Target),
      DS_ARRAY_ROW(CopyArrayPointerWalk, s.Target, s.Source),
      DS_ARRAY_ROW(CopyArrayCondensed, s.Source, s.Target),
  };
  CheckSameAsLibrary<TwoArrays>(rows, ArraysState);
}

// A graph on 5 vertices; an edge to 0 or 6 is outside it, and AddEdge ignores it.
struct SmallGraph {
  Graph Structure{5};
};

TEST(SteppedCopyTest, GraphDoesWhatTheLibraryDoes) {
  const std::vector<Row<SmallGraph>> rows = {
      {"AddEdge",
       [](SmallGraph& s, int value, bool stepped) {
         const int a = value;
         // The values 1, 2 and 3 give the edges 1-3, 2-4 and 3-5, which lie inside the graph. The
         // values 0, 4 and 5 give 0-2, 4-6 and 5-0, each with one end outside, so both cases are
         // drawn.
         const int b = (value + 2) % 7;
         stepped ? stepped::AddEdge(s.Structure, a, b) : s.Structure.AddEdge(a, b);
         return std::string();
       }},
      {"Print",
       [](SmallGraph& s, int, bool stepped) {
         stepped ? stepped::Print(s.Structure) : s.Structure.Print();
         return std::string();
       }},
  };
  // Both graphs' states are printed by the real library. The stepped Print is judged by its own
  // row, through the output Run captures.
  CheckSameAsLibrary<SmallGraph>(
      rows, [](SmallGraph& s) { return ds::testing::StdoutOf([&] { s.Structure.Print(); }); });
}

}  // namespace
}  // namespace ds::stepping
