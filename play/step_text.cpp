#include "play/step_text.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

#include "stepping/sources.h"

namespace ds::play {
namespace {

std::string AddressText(std::uintptr_t address) {
  std::ostringstream text;
  text << "0x" << std::hex << address;
  return text.str();
}

// A pointer's value: null, or its address and what that is.
std::string PointerText(const stepping::Step& step, std::uintptr_t pointer) {
  if (pointer == 0) {
    return "nullptr";
  }
  std::string text = AddressText(pointer);
  if (step.IsFreed(pointer)) {
    return text + ", dangling: its node was freed";
  }
  if (const std::string* name = step.NameOf(pointer)) {
    return text + " -> " + *name;
  }
  return text;
}

std::string VariableText(const stepping::Step& step, const stepping::Variable& variable) {
  std::string value;
  if (variable.IsPointer) {
    value = PointerText(step, variable.Pointer);
  } else {
    value = variable.Value;
  }
  if (!variable.IsReference) {
    return std::string(variable.Name) + " = " + value;
  }
  // A reference is what it refers to: `link` = Root, or "e".Left.
  const std::string* name = step.NameOf(variable.Refers);
  const std::string referent = name != nullptr ? *name : AddressText(variable.Refers);
  return std::string(variable.Name) + " = " + referent +
         (value.empty() ? "" : ", which holds " + value);
}

std::string VariablesText(const stepping::Step& step, const stepping::FrameState& frame) {
  std::string text;
  for (const auto& variable : frame.Variables) {
    text += (text.empty() ? "" : "; ") + VariableText(step, variable);
  }
  return text;
}

std::string Padded(int line) {
  std::string number = std::to_string(line);
  return std::string(number.size() < 4 ? 4 - number.size() : 0, ' ') + number;
}

}  // namespace

std::vector<Line> StepLines(const stepping::Step& step, std::size_t number, std::size_t count,
                            Calls calls) {
  std::vector<Line> lines;
  const stepping::FrameState& here = step.Here();
  lines.push_back(
      {LineKind::kNote, std::string(kNoteMark) + "step " + std::to_string(number) + " of " +
                            std::to_string(count) + ": line " + std::to_string(here.Line) + " of " +
                            std::string(here.Function) + ", " + std::string(here.File)});
  if (const stepping::SourceFunction* function = stepping::FindFunction(here.File, here.Function)) {
    for (int line = function->First; line <= function->Last; ++line) {
      lines.push_back(CodeLine(here.File, line, line == here.Line));
    }
  }
  if (step.Frames.size() > 1) {
    lines.push_back(
        {LineKind::kNote, std::string(kNoteMark) + "calls under way, the first first:"});
    const std::size_t depth = step.Frames.size();
    const bool folds = calls == Calls::kFolded && depth > kOuterCallsShown + kInnerCallsShown + 1;
    for (std::size_t level = 0; level < depth; ++level) {
      if (folds && level == kOuterCallsShown) {
        level = depth - kInnerCallsShown;
        lines.push_back(FoldedCallsLine(kOuterCallsShown + 1, level));
      }
      const auto& frame = step.Frames[level];
      lines.push_back({LineKind::kNote, std::string(kNoteMark) + "  " + std::to_string(level + 1) +
                                            ". " + std::string(frame.Function) + ", line " +
                                            std::to_string(frame.Line) + ": " +
                                            VariablesText(step, frame)});
    }
  } else if (!here.Variables.empty()) {
    for (const auto& variable : here.Variables) {
      lines.push_back(
          {LineKind::kNote, std::string(kNoteMark) + "  " + VariableText(step, variable)});
    }
  }
  return lines;
}

Line CodeLine(std::string_view file, int line, bool current) {
  return {LineKind::kCode, (current ? "=>" : "  ") + Padded(line) + " | " +
                               std::string(stepping::SourceLine(file, line))};
}

Line FoldedCallsLine(std::size_t first, std::size_t last) {
  return {LineKind::kNote, std::string(kNoteMark) + "  ... calls " + std::to_string(first) +
                               " to " + std::to_string(last) + " folded (" +
                               std::to_string(last - first + 1) + " calls)"};
}

Line RanOnLine(std::size_t count) {
  return {LineKind::kNote, std::string(kNoteMark) + "after " + std::to_string(count) +
                               " steps, the rest ran without stopping"};
}

Line MemoryRanOutLine(std::size_t kept, bool ranToEnd) {
  std::string text = "memory ran out while recording: ";
  text += kept == 0 ? std::string("no step could be kept")
                    : "the steps after step " + std::to_string(kept) + " could not be kept";
  if (ranToEnd) {
    text += "; the call ran to its end";
  }
  return {LineKind::kNote, std::string(kNoteMark) + text};
}

}  // namespace ds::play
