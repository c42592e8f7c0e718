/*
 * Checks the exact hint text InputHint builds for short command lists, covering each kind of
 * argument a command can take, a list with one command and an empty list.
 */
#include "web/input_hint.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ds::web {
namespace {

using play::Command;
using play::Takes;

TEST(InputHintTest, TheFirstCommandThenTheSecondSteppedEachWithAnArgumentOfItsKind) {
  // Commands of kDepth and kNothing are both expected bare, as in "printindented, step count";
  // with one command the "step" part drops out, and with none only "help, ..." is left.
  const struct {
    std::vector<Command> commands;
    std::string hint;
  } cases[] = {
      {{{"enqueue", Takes::kValue, ""}, {"dequeue", Takes::kNothing, ""}},
       "enqueue 5, step dequeue, help, ..."},
      {{{"insert", Takes::kKey, ""}, {"delete", Takes::kKey, ""}},
       "insert m, step delete m, help, ..."},
      {{{"push", Takes::kCharacter, ""}, {"pop", Takes::kNothing, ""}},
       "push a, step pop, help, ..."},
      {{{"addedge", Takes::kTwoVertices, ""}, {"print", Takes::kNothing, ""}},
       "addedge 1 2, step print, help, ..."},
      {{{"printindented", Takes::kDepth, ""}, {"count", Takes::kNothing, ""}},
       "printindented, step count, help, ..."},
      {{{"fill", Takes::kNothing, ""}}, "fill, help, ..."},
      {{}, "help, ..."},
  };
  for (const auto& [commands, hint] : cases) {
    EXPECT_EQ(InputHint(commands), hint);
  }
}

}  // namespace
}  // namespace ds::web
