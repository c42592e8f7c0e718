// The pictures of a stepped call: the call's pointers drawn over the
// structure as each step found it, a freed node never read.

#include "view/step_pictures.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "play/session.h"

namespace ds::play {
namespace {

Options OptionsOf(const std::string& structure, std::optional<Form> form) {
  Options options;
  options.Structure = structure;
  options.ChosenForm = form;
  if (FindStructure(structure)->TakesVertexCount) {
    options.VertexCount = 3;
  }
  return options;
}

// Runs `lines` on `session`, each after the one before.
void RunAll(Session& session, const std::vector<std::string>& lines) {
  session.Start();
  for (const std::string& line : lines) {
    const Step step = session.Run(line);
    ASSERT_EQ(step.Error, "") << line;
  }
}

// The words of every step's picture, one a line.
std::string EveryAlt(const Session& session) {
  std::string alts;
  for (std::size_t i = 0; i < session.StepCount(); ++i) {
    alts += session.StepPicture(i).Alt + "\n";
  }
  return alts;
}

std::string Held(const std::string& name) {
  std::ifstream file(std::string(DS_PLAY_TESTDATA) + "/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

TEST(StepPicturesTest, FoundWalksTheListThenDanglesOnTheGhostOfItsNode) {
  Session session(OptionsOf("linked-list", Form::kRecord));
  RunAll(session, {"insert 9", "insert 5", "insert 1", "step delete 5"});
  EXPECT_EQ(EveryAlt(session),
            "3 nodes: 1, 5, 9; Current null\n"
            "3 nodes: 1, 5, 9; Current null; found on 1\n"
            "3 nodes: 1, 5, 9; Current null; found on 1\n"
            "3 nodes: 1, 5, 9; Current null; found on 5\n"
            "3 nodes: 1, 5, 9; Current null; found on 5\n"
            "3 nodes: 1, 5, 9; Current null; found on 5\n"
            "3 nodes: 1, 5, 9; Current null; found on 5\n"
            "2 nodes: 1, 9; Current null; found on 5; changed: 1.Next now 9\n"
            "2 nodes: 1, 9; Current null; found on 5\n"
            "2 nodes: 1, 9; Current null; found on 5; changed: 9.Prev now 1\n"
            "2 nodes: 1, 9; Current null; found dangling; changed: node 5 freed\n");
  // After `delete found;`: the arrow from found ends on the ghost where the
  // node stood.
  EXPECT_EQ(session.StepPicture(session.StepCount() - 1).Dot,
            Held("pictures/linked-list-delete-5-found-dangling.dot"));
}

TEST(StepPicturesTest, EachFrameOfTheRecursiveInsertShowsTheLinkItWasGiven) {
  Session session(OptionsOf("search-tree", std::nullopt));
  RunAll(session,
         {"insert m", "insert c", "insert x", "insert a", "insert e", "insert d", "step insert b"});
  std::vector<std::string> links;
  for (std::size_t i = 0; i < session.StepCount(); ++i) {
    const std::string alt = session.StepPicture(i).Alt;
    const std::string words = alt.substr(alt.find("; link") + 2);
    if (links.empty() || links.back() != words) {
      links.push_back(words);
    }
  }
  const std::vector<std::string> expected{
      "link = Root",
      "link#1 = Root, link = \"m\".Left",
      "link#1 = Root, link#2 = \"m\".Left, link = \"c\".Left",
      "link#1 = Root, link#2 = \"m\".Left, link#3 = \"c\".Left, link = \"a\".Right",
      "link#1 = Root, link#2 = \"m\".Left, link#3 = \"c\".Left, link = \"a\".Right; changed: new "
      "node \"b\"; \"a\".Right now \"b\"",
      "link#1 = Root, link#2 = \"m\".Left, link = \"c\".Left",
      "link#1 = Root, link = \"m\".Left",
      "link = Root",
  };
  EXPECT_EQ(links, expected);
  // The innermost frame's link, drawn to the port its field leaves the
  // node by, where the field's edge leaves too.
  const std::string dot = session.StepPicture(12).Dot;
  EXPECT_NE(dot.find(R"([shape=plaintext label="link = \"a\".Right")"), std::string::npos) << dot;
  EXPECT_NE(dot.find("-> n4:se [style=dashed color=\"#6a1b9a\"];"), std::string::npos) << dot;
  EXPECT_NE(dot.find("n4:se -> "), std::string::npos) << dot;
}

// A key that holds Graphviz's own escapes is written so that Graphviz draws
// it as it is, in the words of a call's variable and in the ghost of its
// node: each backslash of the literal "a\\Nb" doubled.
TEST(StepPicturesTest, AKeyWithBackslashesIsWrittenForGraphvizToDrawAsItIs) {
  Session session(OptionsOf("search-tree", std::nullopt));
  RunAll(session, {"insert \"a\\\\Nb\"", "insert c", "step delete c"});
  std::string dots;
  for (std::size_t i = 0; i < session.StepCount(); ++i) {
    dots += session.StepPicture(i).Dot;
  }
  EXPECT_NE(dots.find(R"(label="link = \"a\\\\Nb\".Right")"), std::string::npos) << dots;
  // The picture before the call, against which the next marks its node gone.
  static_cast<void>(session.Picture());
  ASSERT_EQ(session.Run("delete \"a\\\\Nb\"").Error, "");
  const std::string dot = session.Picture().Dot;
  EXPECT_NE(dot.find("label=<&quot;a\\\\\\\\Nb&quot; <font point-size=\"9\">freed</font>>"),
            std::string::npos)
      << dot;
}

TEST(StepPicturesTest, APictureIsTheSameHoweverOftenAndInWhateverOrderItIsAsked) {
  Session session(OptionsOf("search-tree", std::nullopt));
  RunAll(session, {"insert m", "insert c", "insert x", "insert a", "insert e", "step delete c"});
  std::vector<std::string> forwards;
  for (std::size_t i = 0; i < session.StepCount(); ++i) {
    forwards.push_back(session.StepPicture(i).Dot);
  }
  for (std::size_t i = session.StepCount(); i-- > 0;) {
    EXPECT_EQ(session.StepPicture(i).Dot, forwards[i]) << "step " << i;
  }
  EXPECT_EQ(session.StepPicture(3).Dot, forwards[3]);
  session.Run("count");
  EXPECT_EQ(session.StepCount(), 0U);
}

// Steps at which a drawing once said what memory did not hold, each
// drawn in the terminal as the session draws it, with its changed words.
TEST(StepPicturesTest, TheTerminalDrawsEachStepAsMemoryHoldsIt) {
  struct Case {
    const char* Structure;
    std::vector<std::string> Lines;  // the last one stepped
    std::size_t Step;                // counted from 1, as the transcript counts them
    std::string Drawn;
  };
  const Case cases[] = {
      // After found->Prev->Next = found->Next: node 5 still held by found
      // and by 9.Prev, 9.Prev not yet set back to 1.
      {"linked-list",
       {"insert 9", "insert 5", "insert 1", "step delete 5"},
       8,
       "        +---+   +---+\n"
       "null <--| 1 |-->| 9 |--> null\n"
       "        +---+   +---+\n"
       "          ^\n"
       "         Head\n"
       "Current --> null\n"
       "9.Prev --> 5 (held apart)\n"
       "held apart: 5, Prev --> 1, Next --> 9\n"
       "pointers: found on 5\n"
       "changed: 1.Next now 9\n"},
      // Tail has wrapped to slot 0, and nothing is written yet.
      {"queue",
       {"enqueue 1", "enqueue 2", "enqueue 3", "enqueue 4", "dequeue", "dequeue", "step enqueue 5"},
       7,
       "    0     1   2   3   4\n"
       "+-----+-----+---+---+---+\n"
       "| (1) | (2) | 3 | 4 | 0 |\n"
       "+-----+-----+---+---+---+\n"
       "    ^         ^\n"
       "   Tail      Head\n"
       "(v): a stale value, left in a slot outside Head to Tail: not in the queue\n"
       "changed: Tail now slot 0\n"},
      // Slot 2 unlinked from the list, not yet released to the free chain:
      // on neither chain, held by the call, its values not stale.
      {"cursor-list",
       {"insert 1", "insert 2", "insert 3", "insert 4", "insert 5", "step delete 3"},
       11,
       "         0   1   2   3    4\n"
       "      +----+---+---+---+----+\n"
       "Value |  1 | 2 | 3 | 4 |  5 |\n"
       "Prev  |  1 | 2 | 3 | 4 | -1 |\n"
       "Next  | -1 | 0 | 1 | 1 |  3 |\n"
       "      +----+---+---+---+----+\n"
       "                          ^\n"
       "                         Head\n"
       "Current --> -1\n"
       "Free --> -1\n"
       "list: 4 -> 3 -> 1 -> 0\n"
       "free: none\n"
       "slot 2 on neither chain, held by the call\n"
       "pointers: removed = Data[2]\n"
       "changed: slot 3 now Next 1; slot 3.Next now slot 1\n"},
      // Inside ReleaseSlot, its Next written and Free not yet on it: still
      // the call's, and changed.
      {"cursor-list",
       {"insert 1", "insert 2", "insert 3", "step delete 2"},
       27,
       "         0   1    2     3     4\n"
       "      +----+---+----+-----+-----+\n"
       "Value |  1 | 2 |  3 | (0) | (0) |\n"
       "Prev  |  2 | 2 | -1 | (0) | (0) |\n"
       "Next  | -1 | 3 |  0 |   4 |  -1 |\n"
       "      +----+---+----+-----+-----+\n"
       "                  ^     ^\n"
       "                 Head  Free\n"
       "Current --> -1\n"
       "list: 2 -> 0\n"
       "free: 3 -> 4\n"
       "slot 1 on neither chain, held by the call\n"
       "(v): a stale Value or Prev of a slot off the list: a free slot keeps only Next\n"
       "pointers: removed#1 = Data[1]\n"
       "changed: slot 1 now Next 3\n"},
      // A node made and not yet linked in is drawn apart from the stack.
      {"linked-stack",
       {"push a", "step push b"},
       2,
       "+-----+\n"
       "| 'a' |--> null\n"
       "+-----+\n"
       "   ^\n"
       "  Top\n"
       "held apart: 'b', Next --> 'a'\n"
       "pointers: node on 'b'\n"
       "changed: new node 'b'\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.Structure) + " " + c.Lines.back());
    Options options = OptionsOf(c.Structure, std::nullopt);
    options.Draw = true;
    options.Charset = draw::Charset::kAscii;
    Session session(options);
    RunAll(session, c.Lines);
    ASSERT_LE(c.Step, session.StepCount());
    const ShownStep step = session.StepOf(c.Step - 1);
    std::string drawn;
    for (const std::string& line : step.Drawing) {
      drawn += line + "\n";
    }
    EXPECT_EQ(drawn + "changed: " + step.Changes + "\n", c.Drawn);
  }
}

// At every step of a cursor list's Insert and Delete, the terminal and the
// picture's words name the same slots held by the call: those on neither
// chain, taken from one and not yet on the other.
TEST(StepPicturesTest, TheTerminalAndThePictureTellTheSameSlotsHeldByTheCall) {
  for (const char* stepped : {"step insert 4", "step delete 2"}) {
    SCOPED_TRACE(stepped);
    Options options = OptionsOf("cursor-list", std::nullopt);
    options.Draw = true;
    Session session(options);
    RunAll(session, {"insert 1", "insert 2", "insert 3", stepped});
    std::size_t held = 0;
    for (std::size_t i = 0; i < session.StepCount(); ++i) {
      const std::string alt = session.StepPicture(i).Alt + ";";
      std::size_t told = 0;
      for (const std::string& line : session.StepOf(i).Drawing) {
        if (line.ends_with(", held by the call")) {
          ++told;
          EXPECT_NE(alt.find("; " + line + ";"), std::string::npos) << "step " << i + 1 << alt;
        }
      }
      std::size_t inAlt = 0;
      for (std::size_t at = alt.find(", held by the call;"); at != std::string::npos;
           at = alt.find(", held by the call;", at + 1)) {
        ++inAlt;
      }
      EXPECT_EQ(told, inAlt) << "step " << i + 1 << alt;
      held += told;
    }
    EXPECT_GT(held, 0U);
  }
}

// The arguments a command of each kind is given: those its structure is
// filled with before a call is stepped, and the one the stepped call takes.
struct KindArguments {
  Takes Kind;
  std::vector<std::string> Held;
  std::string Stepped;
};

const KindArguments kArgumentsOfKind[] = {
    {Takes::kValue, {"9", "5", "1"}, "5"},
    {Takes::kKey, {"m", "c", "x", "a", "e"}, "c"},
    {Takes::kCharacter, {"a", "b"}, "c"},
    {Takes::kTwoVertices, {"1 2", "2 3"}, "1 3"},
};

const KindArguments* ArgumentsOf(Takes kind) {
  for (const KindArguments& arguments : kArgumentsOfKind) {
    if (arguments.Kind == kind) {
      return &arguments;
    }
  }
  return nullptr;
}

std::string StepLine(const Command& command) {
  const KindArguments* arguments = ArgumentsOf(command.Argument);
  return "step " + std::string(command.Name) + (arguments ? " " + arguments->Stepped : "");
}

// What a structure holds before a call is stepped: its first command that
// takes an argument (insert, enqueue, push, addedge) run on each held one,
// then its reset where it has one, so that a walk has nodes to pass and a
// cursor stands on one. Where that would miss a case the lines are given.
std::vector<std::string> LinesBefore(const std::string& structure,
                                     const std::vector<Command>& commands) {
  if (structure == "queue") {
    return {"enqueue 1", "enqueue 2", "dequeue", "enqueue 3"};  // Head past slot 0
  }
  std::vector<std::string> lines;
  for (const Command& command : commands) {
    if (const KindArguments* arguments = ArgumentsOf(command.Argument)) {
      for (const std::string& argument : arguments->Held) {
        lines.push_back(std::string(command.Name) + " " + argument);
      }
      break;
    }
  }
  for (const Command& command : commands) {
    if (command.Name == "reset") {
      lines.emplace_back("reset");
    }
  }
  return lines;
}

// Every operation of every structure, in both forms, stepped with every
// picture made: under the sanitizers, no picture reads a node the call freed.
TEST(StepPicturesTest, EveryStepOfEveryOperationIsDrawnWithoutReadingFreedNodes) {
  for (const StructureInfo& info : Structures()) {
    const std::string structure(info.Name);
    for (const Form form : {Form::kRecord, Form::kClass}) {
      if ((form == Form::kRecord && !info.HasRecord) || (form == Form::kClass && !info.HasClass)) {
        continue;
      }
      const std::vector<Command> commands = Session(OptionsOf(structure, form)).Played().Commands();
      const std::vector<std::string> before = LinesBefore(structure, commands);
      for (const Command& command : commands) {
        const std::string line = StepLine(command);
        SCOPED_TRACE(structure + " " + line);
        Session session(OptionsOf(structure, form));
        RunAll(session, before);
        const Step step = session.Run(line);
        ASSERT_EQ(step.Error, "");
        // Every operation steps into the structure's own code.
        EXPECT_FALSE(step.Stepped.empty());
        // One picture for each step the transcript shows.
        ASSERT_EQ(session.StepCount() + (step.Stepped.empty() ? 0 : 1), step.Stepped.size());
        for (std::size_t i = 0; i < session.StepCount(); ++i) {
          EXPECT_FALSE(session.StepPicture(i).Dot.empty());
        }
      }
    }
  }
}

}  // namespace
}  // namespace ds::play
