// The command layer in-process: every kind of bad input gives one line and
// changes nothing, every call outside a contract is explained before it is
// made, and a call that would read freed memory is explained instead.

#include "play/session.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "play/playground.h"
#include "play/script.h"
#include "play/step_text.h"

namespace ds::play {
namespace {

// Runs `lines` on a fresh session of `structure` and gives what the last one
// gave: its error, or its transcript.
std::string LastStep(const std::string& structure, const std::vector<std::string>& lines,
                     int treeHeight = kTreeHeightLimit) {
  Options options;
  options.Structure = structure;
  if (structure == "graph") {
    options.VertexCount = 3;
  }
  options.TreeHeight = treeHeight;
  Session session(options);
  session.Start();
  Step step;
  for (const auto& line : lines) {
    step = session.Run(line);
  }
  return step.Error.empty() ? Text(step) : "error: " + step.Error;
}

TEST(SessionTest, InputErrorsAreOneLineEach) {
  const struct {
    std::string Structure;
    std::string Line;
    std::string Gives;
  } cases[] = {
      {"linked-list", "inser 5",
       "error: unknown command 'inser'; nearest: insert (help lists them all)"},
      {"linked-list", "Frobnicate",
       "error: unknown command 'Frobnicate'; nearest: count, advance (help lists them all)"},
      {"linked-list", "insert", "error: insert takes a whole number, as in: insert 5; got 0 words"},
      {"linked-list", "insert 5 6",
       "error: insert takes a whole number, as in: insert 5; got 2 words"},
      {"linked-list", "insert 5x",
       "error: insert takes a whole number, as in: insert 5; '5x' is not a whole number"},
      {"linked-list", "insert \"5\"",
       "error: insert takes a whole number, as in: insert 5; '5' is not a whole number"},
      {"linked-list", "insert 2147483648",
       "error: 2147483648 is out of range: insert takes a whole number from -2147483648 to "
       "2147483647"},
      {"linked-list", "insert -99999999999999999999999",
       "error: -99999999999999999999999 is out of range: insert takes a whole number from "
       "-2147483648 to 2147483647"},
      {"linked-list", "count 1", "error: count takes no argument; got 1 word"},
      {"linked-stack", "push ab",
       "error: push takes one character, as in: push a or push \"\\0\"; got 2 bytes"},
      {"linked-stack", "push \"\"",
       "error: push takes one character, as in: push a or push \"\\0\"; got 0 bytes"},
      {"search-tree", "insert two words",
       "error: insert takes one key, as in: insert m or insert \"two words\"; got 2 words"},
      {"search-tree", "insert \"open", "error: unterminated quote: a quoted key ends with \""},
      {"search-tree", "insert \"open\\", "error: unterminated quote: a quoted key ends with \""},
      {"search-tree", "insert \"a\\qb\"",
       "error: unknown escape \\q in a quoted key; known: \\\" \\\\ \\n \\t \\r \\xHH \\ooo"},
      {"search-tree", "insert \"\\x\"", "error: \\x needs one or two hexadecimal digits"},
      {"search-tree", "insert \"\\777\"",
       "error: the octal escape \\777 is more than one byte (at most \\377)"},
      {"search-tree", "insert \"a\"b",
       "error: a quoted key is followed by a blank or the end of the line"},
      {"search-tree", "printindented 101",
       "error: 101 is out of range: printindented takes a whole number from -2147483648 to 100"},
      {"graph", "addedge 1", "error: addedge takes two vertices, as in: addedge 1 2; got 1 word"},
      {"graph", "addedge 1 x",
       "error: addedge takes two vertices, as in: addedge 1 2; 'x' is not a whole number"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LastStep(c.Structure, {c.Line}), c.Gives) << c.Line;
  }
}

// A bad line is quoted back short and with its control bytes escaped, so
// that it can neither flood nor drive the terminal; a word far longer than
// any command is not compared with each.
TEST(SessionTest, ABadLineIsQuotedBackShortAndEscaped) {
  const struct {
    std::string Line;
    std::string Gives;
  } cases[] = {
      {"x\x1b[2J",
       "error: unknown command 'x\\033[2J'; nearest: count, reset, isend, read, clear, draw, "
       "help, quit (help lists them all)"},
      {std::string(1 << 20, 'a'),
       "error: unknown command 'aaaaaaaaaaaaaaaaaaaaaaaa... (1048576 bytes)' (help lists them "
       "all)"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LastStep("linked-list", {c.Line}), c.Gives);
  }
}

TEST(SessionTest, EmptyAndCommentLinesAndVeryLongLinesAreFine) {
  EXPECT_EQ(LastStep("linked-list", {""}), "");
  EXPECT_EQ(LastStep("linked-list", {"   \t  "}), "");
  EXPECT_EQ(LastStep("linked-list", {"# insert 5"}), "");
  const std::string longKey(100000, 'k');
  EXPECT_EQ(LastStep("search-tree", {"insert " + longKey, "count"}),
            "tree.Count(tree.Root);\n  -> 1\n");
  EXPECT_EQ(LastStep("linked-list", {"insert 5 " + std::string(100000, ' ') + "6"}),
            "error: insert takes a whole number, as in: insert 5; got 2 words");
}

TEST(SessionTest, QuotedKeysTakeEscapesAndShowAsLiterals) {
  EXPECT_EQ(LastStep("search-tree", {R"(insert "tab\there \"q\" \\ \x41\101\0end")"}),
            "tree.Insert(tree.Root, \"tab\\there \\\"q\\\" \\\\ AA\\000end\");\n");
  EXPECT_EQ(LastStep("search-tree", {"insert \"a b\"", "reset", "read"}),
            "iterator.Read();\n  -> \"a b\"\n");
  EXPECT_EQ(LastStep("linked-stack", {"push \"\\x7f\"", "pop"}), "stack.Pop();\n  -> '\\x7f'\n");
}

TEST(SessionTest, CommandNamesAreCaseInsensitive) {
  EXPECT_EQ(LastStep("linked-list", {"INSERT 5", "IsEmpty"}), "list.IsEmpty();\n  -> false\n");
}

TEST(SessionTest, CallsOutsideTheContractAreExplainedBeforeTheyAreMade) {
  const struct {
    std::string Structure;
    std::vector<std::string> Lines;
    std::string Gives;
  } cases[] = {
      {"stack",
       {"pop"},
       "// the stack is empty: Pop is outside its contract; this stack gives '\\0' and changes "
       "nothing\nstack.Pop();\n  -> '\\0'\n"},
      {"linked-stack",
       {"peek"},
       "// the stack is empty: Peek is outside its contract; this stack gives '\\0' and changes "
       "nothing\nstack.Peek();\n  -> '\\0'\n"},
      {"queue",
       {"enqueue 1", "enqueue 2", "enqueue 3", "enqueue 4", "enqueue 5"},
       "// the queue is full: Enqueue is outside its contract; this queue refuses it and "
       "changes nothing\n// one slot is always kept free, so that full (the slot after Tail is "
       "Head) differs from empty (Tail equals Head): a queue of 5 slots holds at most 4 "
       "values\nqueue.Enqueue(5);\n"},
      {"linked-queue",
       {"front"},
       "// the queue is empty: Front is outside its contract; this queue gives 0 and changes "
       "nothing\nqueue.Front();\n  -> 0\n"},
      {"linked-list",
       {"read"},
       "// the cursor is at the end (Current is null): Read is outside its contract; this list "
       "gives 0\nlist.Read();\n  -> 0\n"},
      {"sentinel-list",
       {"insert 1", "reset", "advance", "read"},
       "// the cursor is at the end (Current is Nil): Read is outside its contract; this list "
       "gives 0\nlist.Read();\n  -> 0\n"},
      {"cursor-list",
       {"insert 1", "insert 2", "insert 3", "insert 4", "insert 5", "insert 6"},
       "// the list is full (Free is -1): Insert is outside its contract; this list writes "
       "\"List is full\" on standard error and changes nothing\nInsert(&list, 6);\n"
       "List is full\n"},
      {"cursor-list",
       {"insert 1", "reset", "delete 1", "read"},
       "// Current names slot 0, which is not on the list: Read is outside its contract; the "
       "slot is still part of the array, so this list reads what it last held\n"
       "Read(&list);\n  -> 1\n"},
      {"cursor-list",
       {"releaseslot 7"},
       "// 7 is not a slot of the array (0 to 4): ReleaseSlot is outside its contract; this "
       "list changes nothing\nReleaseSlot(&list, 7);\n"},
      {"graph",
       {"addedge 1 4"},
       "// vertex 4 is not one of 1 to 3: AddEdge is outside its contract; this graph changes "
       "nothing\ngraph.AddEdge(1, 4);\n"},
      {"search-tree",
       {"insert a", "reset", "advance", "advance"},
       "// the walk is over: Advance is outside its contract; this iterator does nothing\n"
       "iterator.Advance();\n"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LastStep(c.Structure, c.Lines), c.Gives) << c.Lines.back();
  }
}

// What a call's own output leaves unsaid is said after it.
TEST(SessionTest, NotesAfterACallSayWhatItsOutputHides) {
  const struct {
    std::string Structure;
    std::vector<std::string> Lines;
    std::string Gives;
  } cases[] = {
      {"queue",
       {"enqueue 1", "enqueue 2", "enqueue 3", "enqueue 4", "isfull"},
       "queue.IsFull();\n  -> true\n// one slot is always kept free, so that full (the slot "
       "after Tail is Head) differs from empty (Tail equals Head): a queue of 5 slots holds at "
       "most 4 values\n"},
      {"queue", {"enqueue 1", "isfull"}, "queue.IsFull();\n  -> false\n"},
      {"graph",
       {"addedge 2 2"},
       "graph.AddEdge(2, 2);\n// a self-loop: AddEdge set Matrix[2][2], on the diagonal, which "
       "the drawing shows as its 1; Print lists only edges between two vertices, so it never "
       "shows it\n"},
      // The keys run together as the tree writes them; the note sets them apart, "" too.
      {"search-tree",
       {"insert m", "insert \"\"", "insert \"a b\"", "insert x", "inorder"},
       "tree.InOrder(tree.Root);\na bmx\n// keys in order: \"\", \"a b\", \"m\", \"x\"\n"},
      {"search-tree",
       {"insert m", "insert c", "insert a", "insert x", "preorder"},
       "tree.PreOrder(tree.Root);\nmcax\n// keys in pre-order: \"m\", \"c\", \"a\", \"x\"\n"},
      {"search-tree",
       {"insert m", "insert c", "insert a", "insert x", "postorder"},
       "tree.PostOrder(tree.Root);\nacxm\n// keys in post-order: \"a\", \"c\", \"x\", \"m\"\n"},
      {"search-tree", {"inorder"}, "tree.InOrder(tree.Root);\n// no keys: the tree is empty\n"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LastStep(c.Structure, c.Lines), c.Gives) << c.Lines.back();
  }
}

TEST(SessionTest, ADanglingPointerIsExplainedAndNotFollowed) {
  const struct {
    std::string Structure;
    std::vector<std::string> Lines;
    std::string Gives;
  } cases[] = {
      {"linked-list",
       {"insert 1", "reset", "delete 1", "advance"},
       "// Current dangles: it holds the address of a freed node, not one of the nodes reached "
       "from Head. Advance would read freed memory, so it is not called; reset puts the cursor "
       "back on the list\n"},
      {"sentinel-list",
       {"insert 1", "insert 2", "reset", "delete 2", "read"},
       "// Current dangles: it holds the address of a freed node, not one of the nodes reached "
       "from Nil. Read would read freed memory, so it is not called; reset puts the cursor back "
       "on the list\n"},
      {"search-tree",
       {"insert b", "insert a", "reset", "delete a", "read"},
       "// the tree changed after the walk started: the iterator's stack may hold freed nodes, "
       "so Read is not called; reset or resetreverse starts a new walk\n"},
      {"search-tree",
       {"insert b", "reset", "insert c", "advance"},
       "// the tree changed after the walk started: the iterator's stack may hold freed nodes, "
       "so Advance is not called; reset or resetreverse starts a new walk\n"},
      {"linked-queue",
       {"enqueue 1", "dequeue"},
       "queue.Dequeue();\n  -> 1\n// Tail still holds the address of the node just freed; "
       "Enqueue on an empty queue sets Head and never follows it\n"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LastStep(c.Structure, c.Lines), c.Gives) << c.Lines.back();
  }
  // A duplicate insert or an absent delete changes nothing: the walk goes on.
  EXPECT_EQ(LastStep("search-tree", {"insert b", "reset", "insert b", "delete z", "read"}),
            "iterator.Read();\n  -> \"b\"\n");
}

// The freed node's address is given to the next node as a rule without the
// sanitizers, whose quarantine never reuses it: either way the cursor
// dangles, since its node was freed and no code of the list has set it since.
TEST(SessionTest, ACursorWhoseNodeWasFreedDanglesEvenWhenItsAddressIsReused) {
  for (const auto& [structure, form] :
       {std::pair{"linked-list", Form::kRecord}, std::pair{"linked-list", Form::kClass},
        std::pair{"sentinel-list", Form::kClass}}) {
    Options options;
    options.Structure = structure;
    options.ChosenForm = form;
    Session session(options);
    session.Start();
    for (const char* line : {"insert 1", "reset", "delete 1", "insert 2"}) {
      session.Run(line);
    }
    // The picture tells it too, drawn and in words.
    EXPECT_TRUE(session.Picture().Alt.ends_with("; Current dangling")) << session.Picture().Alt;
    for (const char* operation : {"Read", "Advance"}) {
      const std::string step = Text(session.Run(operation));
      EXPECT_TRUE(step.starts_with("// Current dangles: ")) << structure << ": " << step;
      EXPECT_NE(step.find(std::string(operation) + " would read freed memory, so it is not called"),
                std::string::npos)
          << structure << ": " << step;
      EXPECT_EQ(step.find('\n'), step.size() - 1) << "nothing but the note: " << step;
    }
    // Reset sets Current again, to the very address, and this time it holds:
    // the picture marks it moved from dangling onto the node.
    session.Run("reset");
    EXPECT_TRUE(session.Picture().Alt.ends_with("; Current on 2; changed: Current now 2"))
        << session.Picture().Alt;
    const std::string read = Text(session.Run("read"));
    EXPECT_TRUE(read.ends_with("  -> 2\n")) << structure << ": " << read;
  }
}

TEST(SessionTest, RefusesAnInsertThatWouldMakeTheTreeTallerThanTheLimit) {
  EXPECT_EQ(LastStep("search-tree", {"insert a", "insert b", "insert c"}, 2),
            "// not called: \"c\" would make the tree 3 levels high, and the playground holds "
            "trees of at most 2 levels, since the tree's operations recurse once per level\n");
  // A key already there, or one that fits beside the chain, is not refused.
  EXPECT_EQ(LastStep("search-tree", {"insert b", "insert a", "insert c", "insert a", "count"}, 2),
            "tree.Count(tree.Root);\n  -> 3\n");
}

TEST(SessionTest, HelpListsTheStructuresCommandsOneLineEach) {
  EXPECT_EQ(
      LastStep("linked-stack", {"help"}),
      "linked-stack: a stack of character nodes. One operation a line, in any case:\n"
      "  push C                 puts a node holding C on top\n"
      "  pop                    removes the top node and gives its character\n"
      "  peek                   the character on top\n"
      "  isempty                whether Top is null\n"
      "  clear                  frees every node\n"
      "  draw                   the picture of the structure as it is now\n"
      "  help                   this list\n"
      "  quit                   tears the structure down and ends (so does the end of input)\n"
      "  step COMMAND           runs COMMAND line by line through the structure's own code; at a\n"
      "                         terminal, each key as it is pressed: n or Enter the next line, o "
      "over a\n"
      "                         call, f to the end of the current call, i into any call, b back, c "
      "to\n"
      "                         the end, d the drawing, q stops stepping (the call still "
      "completes); n\n"
      "                         steps over the contract checks (IsOnChain, IsSlot, IsFull, "
      "IsEmpty,\n"
      "                         IsEnd) and the iterator's stack, i into them\n"
      "N is a whole number that fits an int; a KEY is a word, or a text in double quotes\n"
      "with \\\" \\\\ \\n \\t \\xHH or \\ooo; C is one character, \"\\0\" the zero "
      "character.\n");
}

TEST(SessionTest, QuitTearsDownAndEndsTheSession) {
  Options options;
  options.Structure = "linked-list";
  options.ChosenForm = Form::kRecord;
  Session session(options);
  session.Start();
  session.Run("insert 4");
  const Step quit = session.Run("quit");
  EXPECT_TRUE(quit.Ended);
  EXPECT_EQ(Text(quit), "Clear(&list);\n}  // the end of list's scope\n");
  EXPECT_TRUE(session.Ended());
  EXPECT_EQ(session.Run("insert 5").Error, "the session is over");
  EXPECT_EQ(Text(session.Finish()), "");
}

// Every structure, in every form it has, gives the DOT picture of its state,
// with its words, for front ends that draw it (the pages, the browser).
TEST(SessionTest, EveryStructureGivesItsPicture) {
  const struct {
    std::string Structure;
    std::string Line;
    std::string Words;  // a part of the picture's words after the line
  } cases[] = {
      {"cursor-list", "insert 6", "6"},   {"queue", "enqueue 7", "7"},
      {"stack", "push a", "'a'"},         {"linked-list", "insert 5", "5"},
      {"sentinel-list", "insert 5", "5"}, {"linked-queue", "enqueue 7", "7"},
      {"linked-stack", "push a", "'a'"},  {"search-tree", "insert m", "m"},
      {"graph", "addedge 1 2", "1"},
  };
  for (const auto& [structure, line, words] : cases) {
    const StructureInfo& info = *FindStructure(structure);
    for (const Form form : {Form::kRecord, Form::kClass}) {
      if (!(form == Form::kRecord ? info.HasRecord : info.HasClass)) continue;
      Options options;
      options.Structure = structure;
      options.ChosenForm = form;
      if (info.TakesVertexCount) options.VertexCount = 3;
      Session session(options);
      session.Start();
      ASSERT_EQ(session.Run(line).Error, "") << structure;
      const draw::Picture picture = session.Picture();
      EXPECT_NE(picture.Dot.find("graph"), std::string::npos) << structure;
      EXPECT_NE(picture.Alt.find(words), std::string::npos) << structure << ": " << picture.Alt;
    }
  }
}

// The words under each picture follow the structure's own order, after
// calls that would show any other order: deletes in the middle, a wrap, the
// ring of the sentinel list.
TEST(SessionTest, EveryCaptionFollowsTheStructuresOwnOrder) {
  const std::vector<std::string> list = {"insert 1", "insert 2", "insert 3", "insert 4",
                                         "delete 3", "reset",    "advance"};
  const std::vector<std::string> queue = {"enqueue 1", "enqueue 2", "enqueue 3", "dequeue",
                                          "enqueue 4"};
  const std::vector<std::string> stack = {"push a", "push b", "push c", "pop"};
  const struct {
    std::string Structure;
    std::vector<std::string> Lines;
    std::string Caption;
  } cases[] = {
      {"cursor-list",
       {"insert 1", "insert 2", "insert 3", "delete 2", "insert 4", "reset", "advance"},
       "list 4, 3, 1 in slots 1, 2, 0; free chain: 3, 4; Current on slot 2"},
      {"queue", queue, "5 slots, 3 values from Head: 2 3 4; Head at slot 1, Tail at slot 4"},
      {"stack", stack, "100 slots, 2 from the bottom: 'a' 'b'; Top 2"},
      {"linked-list", list, "3 nodes: 4, 2, 1; Current on 2"},
      {"sentinel-list", list, "Nil and 3 nodes: 4, 2, 1; Current on 2"},
      {"linked-queue", queue, "3 nodes: 2, 3, 4; Head on 2, Tail on 4"},
      {"linked-stack", stack, "2 nodes: 'b', 'a' from Top"},
      {"search-tree",
       {"insert m", "insert c", "insert x", "insert a", "insert e", "delete c"},
       "4 nodes, level by level: \"m\" | \"a\" \"x\" | \"e\"; \"e\" right of \"a\" alone"},
      {"graph",
       {"addedge 3 1", "addedge 2 3"},
       "3 vertices, 2 edges: 1-3, 2-3; row and column 0 unused"},
  };
  for (const auto& [structure, lines, caption] : cases) {
    const StructureInfo& info = *FindStructure(structure);
    for (const Form form : {Form::kRecord, Form::kClass}) {
      if (!(form == Form::kRecord ? info.HasRecord : info.HasClass)) continue;
      Options options;
      options.Structure = structure;
      options.ChosenForm = form;
      if (info.TakesVertexCount) options.VertexCount = 3;
      Session session(options);
      session.Start();
      for (const auto& line : lines) {
        ASSERT_EQ(session.Run(line).Error, "") << structure << ": " << line;
      }
      EXPECT_EQ(session.Picture().Alt, caption) << structure;
    }
  }
}

// A row is found by its name: two rows of one name, or a row named like a
// command every session knows, would leave one of them never run.
TEST(SessionTest, EveryCommandOfAStructureHasANameOfItsOwn) {
  for (const StructureInfo& info : Structures()) {
    for (const Form form : {Form::kRecord, Form::kClass}) {
      if (!(form == Form::kRecord ? info.HasRecord : info.HasClass)) continue;
      Sizes sizes;
      sizes.VertexCount = 1;
      sizes.TreeHeight = 1;
      std::set<std::string_view> names = {"draw", "help", "quit"};
      for (const Command& command : info.Make(form, sizes)->Commands()) {
        EXPECT_TRUE(names.insert(command.Name).second) << info.Name << ": " << command.Name;
      }
    }
  }
}

// The lines of a picture that carry a change mark: new (green), changed or
// re-pointed (orange), and the ghosts of freed nodes.
std::vector<std::string> MarkedLines(const std::string& dot) {
  std::vector<std::string> marked;
  std::istringstream lines(dot);
  for (std::string line; std::getline(lines, line);) {
    if (line.find("#2e7d32") != std::string::npos || line.find("#c2410c") != std::string::npos ||
        line.find("dashed,rounded") != std::string::npos) {
      marked.push_back(line);
    }
  }
  return marked;
}

// The line under the drawing of `call`, in a session that draws every step;
// none when nothing is drawn or nothing follows the drawing.
std::optional<Line> UnderTheDrawing(Options options, const std::vector<std::string>& before,
                                    const std::string& call) {
  options.Draw = true;
  Session session(options);
  session.Start();
  for (const auto& line : before) {
    session.Run(line);
  }
  const std::vector<Line> lines = session.Run(call).Lines;
  const auto drawing = std::find_if(lines.rbegin(), lines.rend(), [](const Line& line) {
    return line.Kind == LineKind::kDrawing;
  });
  if (drawing == lines.rend() || drawing == lines.rbegin()) {
    return std::nullopt;
  }
  return *std::prev(drawing);
}

// After a call that re-points links, the picture marks what changed against
// the one before it, and its words name the same changes: the list's middle
// delete (a ghost where 5 stood), the cursor list's insert into the slot a
// delete freed, the queue's wrap, the tree's delete of a node with two
// children (its predecessor's key moves up, the predecessor is freed).
TEST(SessionTest, APictureMarksWhatTheCallChanged) {
  const struct {
    std::string Structure;
    std::vector<std::string> Before;
    std::string Call;
    std::string Alt;
    std::vector<std::string> Marked;
  } cases[] = {
      {"linked-list",
       {"insert 1", "insert 5", "insert 9"},
       "delete 5",
       R"(2 nodes: 9, 1; Current null; changed: node 5 freed; 9.Next now 1; 1.Prev now 9)",
       {R"(  n1:next:c -> n3:prev:c [color="#c2410c" penwidth=2];)",
        R"(  n3:prev:c -> n1:next:c [color="#888888" color="#c2410c" penwidth=2];)",
        R"(  n2 [shape=box style="dashed,rounded" color="#aaaaaa" fontcolor="#666666" label=<5 <font point-size="9">freed</font>> pos="144,-32!"];)"}},
      {"cursor-list",
       {"insert 1", "insert 2", "insert 3", "delete 2"},
       "insert 4",
       R"(list 4, 3, 1 in slots 1, 2, 0; free chain: 3, 4; Current none; changed: slot 1 now 4, Prev none, Next 2; slot 2 now Prev 1; slot 1.Next now slot 2; Head now slot 1; Free now slot 3)",
       {R"(  slot1 [shape=plaintext label=<<table border="0" cellborder="1" cellspacing="0" cellpadding="3"><tr><td colspan="2" border="0">slot 1</td></tr><tr><td>Value</td><td>4</td></tr><tr><td>Prev</td><td>none</td></tr><tr><td>Next</td><td>2</td></tr></table>> color="#c2410c" penwidth=2 pos="97,0!"];)",
        R"(  slot2 [shape=plaintext label=<<table border="0" cellborder="1" cellspacing="0" cellpadding="3"><tr><td colspan="2" border="0">slot 2</td></tr><tr><td>Value</td><td>3</td></tr><tr><td>Prev</td><td>1</td></tr><tr><td>Next</td><td>0</td></tr></table>> color="#c2410c" penwidth=2 pos="194,0!"];)",
        R"(  slot1:n -> slot2:n [color="#1f4e8c" color="#c2410c" penwidth=2];)",
        R"(  pHead -> slot1:n [color="#1f4e8c" color="#c2410c" penwidth=2];)",
        R"(  pFree -> slot3:s [color="#1f4e8c" color="#c2410c" penwidth=2];)"}},
      {"queue",
       {"enqueue 1", "enqueue 2", "enqueue 3", "enqueue 4", "dequeue", "dequeue"},
       "enqueue 5",
       R"(5 slots, 3 values from Head: 3 4 5; Head at slot 2, Tail at slot 0; changed: slot 4 now 5; Tail now slot 0)",
       {R"(  s4 [shape=plaintext label=<<table border="0" cellborder="1" cellspacing="0" cellpadding="4"><tr><td port="v" bgcolor="#cfe2ff">5</td></tr><tr><td port="i" border="0"><font color="#666666">4</font></td></tr></table>> color="#c2410c" penwidth=2 pos="251,0!"];)",
        R"(  pTail -> s0:i:s [color="#1f4e8c" color="#c2410c" penwidth=2];)"}},
      {"search-tree",
       {"insert m", "insert c", "insert x", "insert a", "insert e", "insert d"},
       "delete c",
       R"(5 nodes, level by level: "m" | "a" "x" | "e" | "d"; "e" right of "a" alone; "d" left of "e" alone; changed: node "a" freed; node "c" now "a"; "a".Left now null)",
       {R"(  n2 [shape=ellipse label=<a> color="#c2410c" penwidth=2 pos="0,-54!"];)",
        R"(  n2:sw -> null1 [arrowhead=none color="#666666" color="#c2410c" penwidth=2];)",
        R"(  n4 [shape=box style="dashed,rounded" color="#aaaaaa" fontcolor="#666666" label=<&quot;a&quot; <font point-size="9">freed</font>> pos="0,-140!"];)"}},
  };
  for (const auto& [structure, before, call, alt, marked] : cases) {
    Options options;
    options.Structure = structure;
    Session session(options);
    session.Start();
    for (const auto& line : before) {
      ASSERT_EQ(session.Run(line).Error, "") << structure << ": " << line;
    }
    const draw::Picture first = session.Picture();
    EXPECT_TRUE(MarkedLines(first.Dot).empty()) << "the first picture of a run has no marks";
    ASSERT_EQ(session.Run(call).Error, "") << structure << ": " << call;
    const draw::Picture picture = session.Picture();
    EXPECT_EQ(picture.Alt, alt) << structure;
    EXPECT_EQ(MarkedLines(picture.Dot), marked) << structure;
    const std::string words = alt.substr(alt.find(draw::kChangesHeading) +
                                         std::string_view(draw::kChangesHeading).size());
    EXPECT_EQ(picture.Changes, words) << structure;

    // Drawn at every step, the call's drawing ends with the same words.
    EXPECT_EQ(UnderTheDrawing(options, before, call),
              std::optional(Line{LineKind::kChanges, std::string(kChangesMark) + words}))
        << structure;
  }
}

// A node keeps its name while it lives; a node that takes a freed node's
// address is another node, with a name of its own; the same lines give the
// same pictures, byte for byte, wherever the nodes were allocated.
TEST(SessionTest, PicturesNameNodesByFirstSightForTheWholeRun) {
  const auto pictures = [] {
    Options options;
    options.Structure = "linked-stack";
    Session session(options);
    session.Start();
    std::vector<std::string> dots;
    for (const char* line : {"push a", "push b", "pop", "push c"}) {
      session.Run(line);
      dots.push_back(session.Picture().Dot);
    }
    return dots;
  };
  const std::vector<std::string> dots = pictures();
  EXPECT_NE(dots[1].find("  n2 [shape=plaintext label=<<table"), std::string::npos) << dots[1];
  // b's node is a ghost after the pop, and c's node is n3 though it may
  // have b's address.
  EXPECT_NE(dots[2].find("  n2 [shape=box style=\"dashed,rounded\""), std::string::npos) << dots[2];
  EXPECT_NE(dots[3].find("  n3 [shape=plaintext"), std::string::npos) << dots[3];
  EXPECT_EQ(dots[3].find("n2"), std::string::npos) << dots[3];
  EXPECT_NE(dots[3].find("  n1 [shape=plaintext"), std::string::npos) << dots[3];
  EXPECT_EQ(pictures(), dots);
}

// A page asks for the lines of the steps it shows: they are the lines a
// terminal's transcript gives those steps, and the transcript without them
// is the terminal's less its steps' lines.
TEST(SessionTest, StepLinesAreMadeWhenAskedAsTheTranscriptWritesThem) {
  struct Case {
    std::string Structure;
    std::vector<std::string> Lines;
  };
  const std::vector<Case> cases = {
      {"linked-list", {"insert 1", "insert 2", "insert 3", "step delete 1"}},
      {"search-tree", {"insert m", "insert c", "step insert d"}},
      {"stack", {"push a", "step pop"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Structure);
    Options options;
    options.Structure = c.Structure;
    Session written(options);
    options.WriteSteps = false;
    Session asked(options);
    written.Start();
    asked.Start();
    Step full;
    Step lean;
    for (const auto& line : c.Lines) {
      full = written.Run(line);
      lean = asked.Run(line);
    }
    ASSERT_GT(written.StepCount(), 1U);
    ASSERT_EQ(full.Stepped.size(), written.StepCount() + 1);
    ASSERT_EQ(lean.Stepped, std::vector<std::size_t>(full.Stepped.size(), full.Stepped.front()));
    Step withoutSteps = full;
    withoutSteps.Lines.erase(
        withoutSteps.Lines.begin() + static_cast<std::ptrdiff_t>(full.Stepped.front()),
        withoutSteps.Lines.begin() + static_cast<std::ptrdiff_t>(full.Stepped.back()));
    EXPECT_EQ(Text(lean), Text(withoutSteps));
    for (std::size_t index = 0; index < written.StepCount(); ++index) {
      const std::vector<Line> inTranscript(
          full.Lines.begin() + static_cast<std::ptrdiff_t>(full.Stepped[index]),
          full.Lines.begin() + static_cast<std::ptrdiff_t>(full.Stepped[index + 1]));
      EXPECT_EQ(written.StepLinesOf(index), inTranscript) << "step " << index;
    }
    EXPECT_EQ(asked.StepLinesOf(0).front().Text, written.StepLinesOf(0).front().Text);
  }
}

// A page shows a step deep in a recursion with the calls between its
// outermost and its innermost folded into one line: the same lines as the
// transcript's but for those calls, and no fold where it would hide a
// single call.
TEST(SessionTest, AStepDeepInARecursionFoldsTheCallsBetween) {
  Options options;
  options.Structure = "search-tree";
  Session session(options);
  session.Start();
  for (const char* key : {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"}) {
    session.Run(std::string("insert ") + key);
  }
  session.Run("step search j");
  constexpr std::size_t kShown = kOuterCallsShown + kInnerCallsShown;
  std::size_t folds = 0;
  for (std::size_t index = 0; index < session.StepCount(); ++index) {
    std::vector<Line> expected = session.StepLinesOf(index);
    const auto calls = std::find_if(expected.begin(), expected.end(), [](const Line& line) {
      return line.Text == "// calls under way, the first first:";
    });
    const std::size_t depth =
        calls == expected.end() ? 1 : static_cast<std::size_t>(expected.end() - calls) - 1;
    if (depth > kShown + 1) {
      const auto first = calls + 1 + static_cast<std::ptrdiff_t>(kOuterCallsShown);
      const auto last = expected.end() - static_cast<std::ptrdiff_t>(kInnerCallsShown);
      *first = FoldedCallsLine(kOuterCallsShown + 1, depth - kInnerCallsShown);
      expected.erase(first + 1, last);
      ++folds;
    }
    const auto joined = [](const std::vector<Line>& lines) {
      std::string text;
      for (const Line& line : lines) {
        text += line.Text + "\n";
      }
      return text;
    };
    EXPECT_EQ(joined(session.StepLinesOf(index, Calls::kFolded)), joined(expected))
        << "step " << index;
  }
  // Ten calls deep at the end: the steps at depths 8 and 9 (four lines
  // each) and 10 (three) fold, none at 7.
  EXPECT_EQ(folds, 11U);
  EXPECT_EQ(FoldedCallsLine(2, 4).Text, "//   ... calls 2 to 4 folded (3 calls)");
}

// A stop asked for while a line runs takes effect before the next line: the
// line ran whole, the session is finished as at the end of the script, and
// the line not run is named.
TEST(RunScriptTest, StopsBeforeTheNextLineAndFinishesTheSession) {
  Options options;
  options.Structure = "linked-stack";
  options.ChosenForm = Form::kClass;
  Session session(options);
  session.Start();
  std::istringstream script("push a\npush b\npush c\n");
  bool stopAsked = false;
  std::string shown;
  const auto stopped = RunScript(
      session, script,
      [&](std::string_view typed, const Step& step) {
        shown += "> " + std::string(typed) + "\n" + Text(step);
        stopAsked = typed == "push b";
      },
      [&] { return stopAsked; });
  ASSERT_TRUE(stopped);
  EXPECT_EQ(stopped->Line, 3);
  EXPECT_TRUE(stopped->Stopped);
  EXPECT_FALSE(stopped->Unreadable);
  EXPECT_TRUE(session.Ended());
  EXPECT_EQ(shown,
            "> push a\n"
            "stack.Push('a');\n"
            "> push b\n"
            "stack.Push('b');\n"
            "> \n"
            "}  // the end of stack's scope: ~LinkedStack() frees every node\n");
}

}  // namespace
}  // namespace ds::play
