#include "web/input_hint.h"

#include <string_view>

namespace ds::web {
namespace {

// An argument a learner might type for a command that takes `takes`.
std::string_view ExampleArgument(play::Takes takes) {
  switch (takes) {
    case play::Takes::kValue:
      return " 5";
    case play::Takes::kKey:
      return " m";
    case play::Takes::kCharacter:
      return " a";
    case play::Takes::kTwoVertices:
      return " 1 2";
    case play::Takes::kNothing:
    case play::Takes::kDepth:  // the depth may be left out
      break;
  }
  return "";
}

std::string Typed(const play::Command& command) {
  return std::string(command.Name) + std::string(ExampleArgument(command.Argument));
}

}  // namespace

std::string InputHint(std::span<const play::Command> commands) {
  std::string hint;
  if (!commands.empty()) {
    hint += Typed(commands.front()) + ", ";
  }
  // The second command stepped shows what `step` does to what the first made.
  if (commands.size() > 1) {
    hint += "step " + Typed(commands[1]) + ", ";
  }
  return hint + "help, ...";
}

}  // namespace ds::web
