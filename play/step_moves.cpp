/*
 * Turns a learner's move into an index in a recorded list of steps, without running anything
 * again. Moves compare call depths: going over a call means scanning ahead for a step no deeper
 * than a given depth. Folding, decided by function name alone, makes the plain next move scan in
 * the same way when the following step lies in a helper.
 */
#include "play/step_moves.h"

#include <array>

namespace ds::play {
namespace {

// The contract checks, by the name of the function without its class.
constexpr std::array<std::string_view, 5> kContractChecks = {"IsOnChain", "IsSlot", "IsFull",
                                                             "IsEmpty", "IsEnd"};
constexpr std::string_view kIteratorStack = "NodeStack::";

// Cuts after the last "::": "ArrayQueue::IsFull" gives "IsFull", and a name without one comes back
// whole.
std::string_view Unqualified(std::string_view function) {
  const std::size_t colons = function.rfind("::");
  return colons == std::string_view::npos ? function : function.substr(colons + 2);
}

std::size_t DepthOf(const stepping::StepList& steps, std::size_t at) {
  return steps.Steps[at].Frames.size();
}

// The first step after `at` whose depth is at most `depth`, or the last.
std::size_t FirstUpTo(const stepping::StepList& steps, std::size_t at, std::size_t depth) {
  const std::size_t last = steps.Steps.size() - 1;
  for (std::size_t next = at + 1; next <= last; ++next) {
    // "At most" rather than "equal", so that a call which returns at once lands in its caller.
    if (DepthOf(steps, next) <= depth) {
      return next;
    }
  }
  return last;
}

// Whether step `next` is inside a call, made from step `at`'s depth or
// deeper, of a helper folded by default.
bool InFoldedHelper(const stepping::StepList& steps, std::size_t at, std::size_t next) {
  const auto& frames = steps.Steps[next].Frames;
  // Starts past the frames step `at` already has: with 2 there and 4 at `next`, frames 2 and 3 are
  // checked. A learner who has gone into a helper can therefore still step through it line by
  // line.
  for (std::size_t frame = DepthOf(steps, at); frame < frames.size(); ++frame) {
    if (FoldedByDefault(frames[frame].Function)) {
      return true;
    }
  }
  return false;
}

}  // namespace

bool FoldedByDefault(std::string_view function) {
  // Matched on the qualified name, unlike the checks below, so a Push of another class is not
  // folded.
  if (function.starts_with(kIteratorStack)) {
    return true;
  }
  for (const std::string_view check : kContractChecks) {
    if (Unqualified(function) == check) {
      return true;
    }
  }
  return false;
}

std::string_view FoldedHelperOf(const stepping::Step& step) {
  // Frame 0 is the outermost call, the one being stepped, and is not counted even if its name is a
  // folded one. Where folded calls nest, the outer one is given.
  for (std::size_t frame = 1; frame < step.Frames.size(); ++frame) {
    if (FoldedByDefault(step.Frames[frame].Function)) {
      return step.Frames[frame].Function;
    }
  }
  return {};
}

std::string StepHelp() {
  std::string checks;
  for (const std::string_view check : kContractChecks) {
    checks += std::string(checks.empty() ? "" : ", ") + std::string(check);
  }
  return "runs COMMAND line by line through the structure's own code; at a terminal, each key "
         "as it is pressed: n or Enter the next line, o over a call, f to the end of the "
         "current call, i into any call, b back, c to the end, d the drawing, q stops stepping "
         "(the call still completes); n steps over the contract checks (" +
         checks + ") and the iterator's stack, i into them";
}

std::size_t MoveFrom(const stepping::StepList& steps, std::size_t at, Move move) {
  // The list must hold at least one step, or this subtraction wraps around.
  const std::size_t last = steps.Steps.size() - 1;
  if (at >= last) {
    return last;
  }
  const std::size_t depth = DepthOf(steps, at);
  switch (move) {
    case Move::kInto:
      return at + 1;
    case Move::kNext:
      return InFoldedHelper(steps, at, at + 1) ? FirstUpTo(steps, at, depth) : at + 1;
    case Move::kOver:
      return FirstUpTo(steps, at, depth);
    case Move::kFinish:
      // The outermost call has no caller to stop in, so finishing it goes to the last step. From
      // depth 3, the scan stops at depth 2 or less.
      return depth <= 1 ? last : FirstUpTo(steps, at, depth - 1);
  }
  return at + 1;
}

}  // namespace ds::play
