/*
 * Runs the linked-structure tours with standard output captured and checks the text they narrate.
 * The stack tour's output is compared as a whole, so it also pins down how comments, steps,
 * results and pauses are laid out. The other tours are checked by how they open and by the report
 * that follows their Clear.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "testing/capture.h"
#include "tour/scenarios.h"

namespace ds {
namespace {

using testing::StdoutOf;

TEST(LinkedToursTest, NarratesTheLinkedStack) {
  // The steps are printed from their source text, so respacing or rewording a call or comment in
  // the tour changes this output too. In the expected text '\\0' is a backslash and a zero digit,
  // not a zero byte.
  EXPECT_EQ(StdoutOf(tour::LinkedStackTour),
            "// A stack of characters in singly linked heap nodes; Top is the node pushed last.\n"
            "LinkedStackRec stack{};\n"
            "Init(&stack);\n"
            "\n"
            "// Values leave newest first; Peek shows the top value without removing it.\n"
            "Push(&stack, 'a');\n"
            "Push(&stack, 'b');\n"
            "Push(&stack, 'c');\n"
            "Peek(&stack);\n"
            "  -> 'c'\n"
            "Pop(&stack);\n"
            "  -> 'c'\n"
            "Pop(&stack);\n"
            "  -> 'b'\n"
            "Pop(&stack);\n"
            "  -> 'a'\n"
            "IsEmpty(&stack);\n"
            "  -> true\n"
            "\n"
            "// Any character is stored as it is, the zero character included.\n"
            "Push(&stack, '\\0');\n"
            "Peek(&stack);\n"
            "  -> '\\0'\n"
            "IsEmpty(&stack);\n"
            "  -> false\n"
            "Pop(&stack);\n"
            "  -> '\\0'\n"
            "\n"
            "// Clear frees every node that is left.\n"
            "Push(&stack, 'x');\n"
            "Push(&stack, 'y');\n"
            "Clear(&stack);\n"
            "IsEmpty(&stack);\n"
            "  -> true\n");
}

// These print addresses, which differ from run to run, so only their last
// report, of the emptied structure, is compared. Run under the sanitizers
// they also show that each scenario frees what it makes and follows no freed
// link.
TEST(LinkedToursTest, ScenariosWithAddressesEndOnTheEmptiedStructure) {
  // How a null pointer prints depends on the standard library, so the expected text is made by
  // streaming one here.
  std::ostringstream null;
  null << static_cast<const void*>(nullptr);
  struct Case {
    void (*tour)();
    std::string ending;
  };
  const Case cases[] = {
      {tour::LinkedListTour,
       "Clear(&list);\nReport(&list);\nList report\n--------------------------\n"
       "Head: " +
           null.str() + "\nCurrent: " + null.str() + "\n--------------------------\n"},
      {tour::SentinelListTour, "list.Clear();\nlist.Report();\nList report\n"},
      {tour::LinkedQueueTour,
       "Clear(&queue);\nReport(&queue);\nQueue report\n--------------------------\n"
       "Head: " +
           null.str() + "\nTail: " + null.str() + "\n--------------------------\n\n"},
  };
  for (const Case& c : cases) {
    const std::string output = StdoutOf(c.tour);
    // A passing output starts with a narrated comment, before any step. The whole output is
    // streamed on failure so the difference can be read.
    EXPECT_TRUE(output.starts_with("// ")) << output;
    EXPECT_NE(output.find(c.ending), std::string::npos) << output;
  }
}

}  // namespace
}  // namespace ds
