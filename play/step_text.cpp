/*
 * Turns a recorded step into a ShownStep, and a ShownStep into lines of text. ShowStep resolves
 * each address to a name or a freed mark while it has the recorded step, so the writers look up no
 * names themselves. HeldText, PointsText and RefersText give the pieces that AddVariable joins,
 * and EachNote lays the results out for both VariableNotes and StepLines. The caller's
 * AddressWriter may number addresses by first sight, so the order of calls to it shows in the
 * text. ShowStep leaves Drawing and Changes empty; a caller that wants them written fills them in
 * before StepLines.
 */
#include "play/step_text.h"

#include <array>
#include <charconv>

namespace ds::play {
namespace {

ShownAddress AddressShown(const stepping::Step& step, std::uintptr_t address) {
  ShownAddress shown;
  shown.At = address;
  // Null returns before any lookup, so it is neither freed nor named.
  if (address == 0) {
    return shown;
  }
  shown.Freed = step.IsFreed(address);
  // A step can still hold the name a node had before its free. Freed wins and the name is dropped,
  // so a dangling pointer is not shown as standing on a node.
  if (const std::string* name = step.NameOf(address); name != nullptr && !shown.Freed) {
    shown.Name = *name;
  }
  return shown;
}

ShownVariable VariableShown(const stepping::Step& step, const stepping::Variable& variable) {
  ShownVariable shown;
  shown.Name = variable.Name;
  shown.Type = variable.Type;
  shown.IsPointer = variable.IsPointer;
  shown.IsReference = variable.IsReference;
  // Only one of the two is filled: a pointer leaves Value empty, and any other variable leaves
  // Pointer at its null default.
  if (variable.IsPointer) {
    shown.Pointer = AddressShown(step, variable.Pointer);
  } else {
    shown.Value = variable.Value;
  }
  if (variable.IsReference) {
    shown.Refers.At = variable.Refers;
    if (const std::string* name = step.NameOf(variable.Refers)) {
      shown.Refers.Name = *name;
    }
  }
  return shown;
}

ShownFrame FrameShown(const stepping::Step& step, std::size_t level) {
  const stepping::FrameState& frame = step.Frames[level];
  ShownFrame shown;
  // Counted from the recorded frames, not the kept ones, so a fold leaves a gap in the numbers
  // that EachNote can find.
  shown.Call = level + 1;
  shown.File = frame.File;
  shown.Function = frame.Function;
  shown.Line = frame.Line;
  shown.Variables.reserve(frame.Variables.size());
  for (const auto& variable : frame.Variables) {
    shown.Variables.push_back(VariableShown(step, variable));
  }
  return shown;
}

// Both ends are counted, so 2 to 994 is 993 calls; `last` must not be below `first`, or the
// unsigned count wraps.
std::string FoldedCallsText(std::size_t first, std::size_t last) {
  return "  ... calls " + std::to_string(first) + " to " + std::to_string(last) + " folded (" +
         std::to_string(last - first + 1) + " calls)";
}

void AddVariable(std::string& text, const ShownVariable& variable, const AddressWriter& address) {
  text += variable.Name;
  text += " = ";
  // A reference is what it refers to: `link` = Root, or "e".Left. The
  // addresses are written in the order they are read.
  if (variable.IsReference) {
    text += RefersText(variable, address);
    // A reference to an object has neither pointer nor value, so its text ends at what it refers
    // to, as in "removed = node 5".
    if (variable.IsPointer || !variable.Value.empty()) {
      text += ", which holds ";
    }
  }
  text += HeldText(variable, address);
  if (const std::string_view points = PointsText(variable); !points.empty()) {
    text += variable.Pointer.Freed ? ", " : " -> ";
    text += points;
  }
}

void AddSourceLines(const ShownStep& step, std::vector<Line>& lines) {
  if (const stepping::SourceFunction* function = step.Source) {
    for (int line = function->First; line <= function->Last; ++line) {
      lines.push_back(CodeLine(function->File, line, line == step.Here().Line));
    }
  }
}

// Each line that says the variables, begun with `mark`, handed to `add`.
template <typename Add>
void EachNote(const ShownStep& step, const AddressWriter& address, std::string_view mark, Add add) {
  // A lone outermost call needs no heading or number: each variable gets its own line. Otherwise
  // each call gets one line with its variables joined by "; ".
  if (step.Frames.size() == 1 && step.Here().Call == 1) {
    for (const auto& variable : step.Here().Variables) {
      std::string note(mark);
      note += "  ";
      AddVariable(note, variable, address);
      add(std::move(note));
    }
    return;
  }
  add(std::string(mark) + "calls under way, the first first:");
  std::size_t next = 1;  // the call after the last frame written
  for (const ShownFrame& frame : step.Frames) {
    // With frames 1 and 4 kept, `next` is 2 when frame 4 comes up, so the line says calls 2 to 3
    // are folded.
    if (frame.Call > next) {
      add(std::string(mark) + FoldedCallsText(next, frame.Call - 1));
    }
    std::string note(mark);
    note += "  " + std::to_string(frame.Call) + ". ";
    note += frame.Function;
    note += ", line " + std::to_string(frame.Line) + ": ";
    for (std::size_t at = 0; at < frame.Variables.size(); ++at) {
      note += at == 0 ? "" : "; ";
      AddVariable(note, frame.Variables[at], address);
    }
    add(std::move(note));
    next = frame.Call + 1;
  }
}

std::string Padded(int line) {
  std::string number = std::to_string(line);
  // The size is unsigned, so the test keeps the subtraction from wrapping; a number of more than
  // four digits is written whole and widens its line.
  return std::string(number.size() < 4 ? 4 - number.size() : 0, ' ') + number;
}

}  // namespace

// The first match wins if two variables share a name. The pointer leads into Variables and is good
// only while that vector is unchanged.
const ShownVariable* ShownFrame::Find(std::string_view name) const {
  for (const ShownVariable& variable : Variables) {
    if (variable.Name == name) {
      return &variable;
    }
  }
  return nullptr;
}

// The step needs at least one frame, since Here() reads the last one. File, Function, Name and
// Type are views, so the text behind them must outlive the result.
ShownStep ShowStep(const stepping::Step& step, std::size_t number, std::size_t count, Calls calls) {
  ShownStep shown;
  shown.Number = number;
  shown.Count = count;
  const std::size_t depth = step.Frames.size();
  // The extra 1 means a fold hides at least two calls: at depth 7 it would put one line in place
  // of one call, so folding starts at depth 8.
  const bool folds = calls == Calls::kFolded && depth > kOuterCallsShown + kInnerCallsShown + 1;
  shown.Frames.reserve(folds ? kOuterCallsShown + kInnerCallsShown : depth);
  for (std::size_t level = 0; level < depth; ++level) {
    if (folds && level == kOuterCallsShown) {
      // Jumps to the first inner call, which the same pass then adds: at depth 8, level 1 becomes
      // 3, giving calls 1 and 4 to 8.
      level = depth - kInnerCallsShown;
    }
    shown.Frames.push_back(FrameShown(step, level));
  }
  shown.Source = stepping::FindFunction(shown.Here().File, shown.Here().Function);
  return shown;
}

std::string HexAddress(std::uintptr_t address) {
  // Two hex digits a byte hold the largest address, so to_chars cannot run out of room. It writes
  // no terminating null, hence the length taken from `written.ptr`.
  std::array<char, 2 * sizeof address> digits{};
  const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), address, 16);
  return "0x" + std::string(digits.data(), written.ptr);
}

std::string WhereText(const ShownStep& step) {
  const ShownFrame& here = step.Here();
  return "step " + std::to_string(step.Number) + " of " + std::to_string(step.Count) + ": line " +
         std::to_string(here.Line) + " of " + std::string(here.Function) + ", " +
         std::string(here.File);
}

std::string HeldText(const ShownVariable& variable, const AddressWriter& address) {
  if (!variable.IsPointer) {
    return variable.Value;
  }
  // Null does not reach the writer, so a page that numbers addresses spends no number on it.
  return variable.Pointer.At == 0 ? "nullptr" : address(variable.Pointer.At);
}

// The view may point into the variable's own name, so it must not outlive `variable`.
std::string_view PointsText(const ShownVariable& variable) {
  if (!variable.IsPointer) {
    return "";
  }
  if (variable.Pointer.Freed) {
    return "dangling: its node was freed";
  }
  return variable.Pointer.Name;
}

std::string RefersText(const ShownVariable& variable, const AddressWriter& address) {
  // The writer is called only for an unnamed target, so a named one takes no number.
  return variable.Refers.Name.empty() ? address(variable.Refers.At) : variable.Refers.Name;
}

std::vector<Line> SourceLines(const ShownStep& step) {
  std::vector<Line> lines;
  AddSourceLines(step, lines);
  return lines;
}

std::vector<std::string> VariableNotes(const ShownStep& step, const AddressWriter& address) {
  std::vector<std::string> notes;
  EachNote(step, address, "", [&](std::string note) { notes.push_back(std::move(note)); });
  return notes;
}

std::vector<Line> StepLines(const ShownStep& step) {
  std::vector<Line> lines;
  const std::size_t source =
      step.Source == nullptr ? 0 : static_cast<std::size_t>(step.Source->Last - step.Source->First);
  // The where line, the source, a line for each frame or variable and one
  // for folded calls, the drawing and the changes.
  lines.reserve(1 + source + 1 + step.Frames.size() + step.Here().Variables.size() + 1 +
                step.Drawing.size() + 1);
  lines.push_back({LineKind::kNote, std::string(kNoteMark) + WhereText(step)});
  AddSourceLines(step, lines);
  EachNote(step, HexAddress, kNoteMark, [&](std::string note) {
    lines.push_back({LineKind::kNote, std::move(note)});
  });
  for (const std::string& line : step.Drawing) {
    lines.push_back({LineKind::kDrawing, line});
  }
  if (!step.Changes.empty()) {
    lines.push_back({LineKind::kChanges, std::string(kChangesMark) + step.Changes});
  }
  return lines;
}

Line CodeLine(std::string_view file, int line, bool current) {
  // Both marks are two characters wide, which keeps the source columns aligned.
  return {LineKind::kCode, (current ? "=>" : "  ") + Padded(line) + " | " +
                               std::string(stepping::SourceLine(file, line))};
}

Line FoldedCallsLine(std::size_t first, std::size_t last) {
  return {LineKind::kNote, std::string(kNoteMark) + FoldedCallsText(first, last)};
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
