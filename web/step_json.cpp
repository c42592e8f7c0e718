#include "web/step_json.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <unordered_set>
#include <vector>

#include "play/step_text.h"
#include "stepping/sources.h"
#include "web/json.h"

namespace ds::web {
namespace {

std::string LineJson(std::string_view kind, std::string_view text) {
  JsonObject item;
  item.Field("kind", kind);
  item.Field("text", text);
  return item.Text();
}

// Reading a step back from its transcript lines (play/step_text.h), which
// is how a session hands its steps to a front end:
//
//   // step 3 of 11: line 51 of Delete, containers/linked/linked_list.cpp
//   (the function's lines, as code)
//   //   found = 0x1c -> node 1                  one frame: a variable a line
//   // calls under way, the first first:          several: a frame a line,
//   //   1. SearchTree::Insert, line 45: link = Root, which holds 0x1c -> node "m"; key = "b"

struct ShownVariable {
  std::string Name;
  std::string Value;
  std::string Points;
  std::string Refers;
};

struct ShownFrame {
  std::string Function;
  std::string File;
  int Line = 0;
  std::vector<ShownVariable> Variables;
  // Calls folded into one line stand as a frame of no function: the first
  // of them (from 1, the outermost) and how many.
  std::size_t FoldedFirst = 0;
  std::size_t Folded = 0;
};

bool IsNameCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// The first `pattern` in `text` from `from` that is not inside a C++ string
// or character literal (a key may hold "; " or ", which holds ").
std::size_t FindOutsideLiterals(std::string_view text, std::string_view pattern,
                                std::size_t from = 0) {
  for (std::size_t at = from; at < text.size(); ++at) {
    if (text[at] == '"' || text[at] == '\'') {
      const char quote = text[at];
      for (++at; at < text.size() && text[at] != quote; ++at) {
        if (text[at] == '\\') ++at;
      }
    } else if (text.substr(at, pattern.size()) == pattern) {
      return at;
    }
  }
  return std::string_view::npos;
}

// "name = text": the variable's value, what a pointer points to, what a
// reference is.
ShownVariable VariableOf(std::string_view text) {
  ShownVariable variable;
  const std::size_t equals = text.find(" = ");
  variable.Name = text.substr(0, equals);
  std::string_view value = equals == std::string_view::npos ? "" : text.substr(equals + 3);
  constexpr std::string_view kHolds = ", which holds ";
  if (const std::size_t holds = FindOutsideLiterals(value, kHolds);
      holds != std::string_view::npos) {
    variable.Refers = value.substr(0, holds);
    value.remove_prefix(holds + kHolds.size());
  }
  if (value.starts_with("0x")) {
    constexpr std::string_view kDangling = ", dangling: ";
    constexpr std::string_view kTo = " -> ";
    if (const std::size_t dangling = value.find(kDangling); dangling != std::string_view::npos) {
      variable.Points = value.substr(dangling + 2);
      value = value.substr(0, dangling);
    } else if (const std::size_t to = value.find(kTo); to != std::string_view::npos) {
      variable.Points = value.substr(to + kTo.size());
      value = value.substr(0, to);
    }
  }
  variable.Value = value;
  return variable;
}

// "a = 1; link = Root, which holds ...": each "; " outside a literal that a
// variable's name and " = " follow starts the next variable.
std::vector<ShownVariable> VariablesOf(std::string_view text) {
  std::vector<ShownVariable> variables;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t at = FindOutsideLiterals(text, "; ", start);
    while (at != std::string_view::npos) {
      std::size_t name = at + 2;
      while (name < text.size() && IsNameCharacter(text[name])) ++name;
      if (name > at + 2 && text.substr(name, 3) == " = ") break;
      at = FindOutsideLiterals(text, "; ", at + 2);
    }
    variables.push_back(VariableOf(text.substr(start, at - start)));
    start = at == std::string_view::npos ? text.size() : at + 2;
  }
  return variables;
}

// The file of the stepped function `function`, `preferred` when it is there.
std::string FileOf(std::string_view function, std::string_view preferred) {
  if (stepping::FindFunction(preferred, function) != nullptr) return std::string(preferred);
  for (const auto& candidate : stepping::SourceFunctions()) {
    if (candidate.Function == function) return std::string(candidate.File);
  }
  return std::string(preferred);
}

// "... calls 2 to 994 folded (993 calls)" (play::FoldedCallsLine).
constexpr std::string_view kFoldedStart = "... calls ";

ShownFrame FoldedOf(std::string_view text) {
  ShownFrame frame;
  text.remove_prefix(kFoldedStart.size());
  const std::size_t to = text.find(" to ");
  frame.FoldedFirst = std::strtoul(std::string(text.substr(0, to)).c_str(), nullptr, 10);
  const std::size_t last =
      std::strtoul(std::string(text.substr(to + 4, text.find(' ', to + 4))).c_str(), nullptr, 10);
  frame.Folded = last - frame.FoldedFirst + 1;
  return frame;
}

// "1. SearchTree::Insert, line 45: link = ...; key = \"b\"".
ShownFrame FrameOf(std::string_view text, std::string_view file) {
  if (text.starts_with(kFoldedStart)) return FoldedOf(text);
  ShownFrame frame;
  const std::size_t name = text.find(". ") + 2;
  const std::size_t line = text.find(", line ", name);
  const std::size_t colon = text.find(": ", line);
  frame.Function = text.substr(name, line - name);
  frame.File = FileOf(frame.Function, file);
  frame.Line = std::atoi(std::string(text.substr(line + 7, colon - line - 7)).c_str());
  frame.Variables = VariablesOf(text.substr(std::min(colon + 2, text.size())));
  return frame;
}

// The calls under way at one step, from its lines.
std::vector<ShownFrame> FramesOf(std::span<const play::Line> lines) {
  const std::string header = std::string(lines.front().Text);
  constexpr std::string_view kLine = ": line ";
  const std::size_t line = header.find(kLine) + kLine.size();
  const std::size_t of = header.find(" of ", line);
  const std::size_t comma = header.rfind(", ");
  ShownFrame here;
  here.Line = std::atoi(header.substr(line, of - line).c_str());
  here.Function = header.substr(of + 4, comma - of - 4);
  here.File = header.substr(comma + 2);
  std::vector<ShownFrame> frames;
  const std::string indent = std::string(play::kNoteMark) + "  ";
  bool several = false;
  for (const auto& text : lines.subspan(1)) {
    if (text.Kind != play::LineKind::kNote) continue;
    if (!text.Text.starts_with(indent)) {
      several = true;  // "calls under way, the first first:"
    } else if (several) {
      frames.push_back(FrameOf(std::string_view(text.Text).substr(indent.size()), here.File));
    } else {
      here.Variables.push_back(VariableOf(std::string_view(text.Text).substr(indent.size())));
    }
  }
  if (frames.empty()) frames.push_back(std::move(here));
  return frames;
}

// The steps' JSON is written into one text as it goes: a call of 2,000
// steps makes some 600 kB of it, which the page waits for.
void Field(std::string& out, std::string_view name, std::string_view value) {
  AppendJsonString(out, name);
  out += ':';
  AppendJsonString(out, value);
}

void NumberField(std::string& out, std::string_view name, long long value) {
  AppendJsonString(out, name);
  out += ':';
  out += std::to_string(value);
}

// The functions whose lines some steps show, each once, by their index in
// the table of stepped functions, so that every part of a call's steps
// gives the same function the same index.
class Functions {
 public:
  // The index of the function; -1 when its lines are not known.
  int IndexOf(std::string_view file, std::string_view name) {
    for (const stepping::SourceFunction* function : used_) {
      if (function->Function == name && function->File == file) return Index(function);
    }
    const stepping::SourceFunction* function = stepping::FindFunction(file, name);
    if (function == nullptr) return -1;
    used_.push_back(function);
    return Index(function);
  }

  // {"index": {"file", "function", "first", "lines"}, ...}
  std::string Json() const {
    std::string json = "{";
    for (const stepping::SourceFunction* function : used_) {
      if (json.size() > 1) json += ',';
      AppendJsonString(json, std::to_string(Index(function)));
      json += ":{";
      Field(json, "file", function->File);
      json += ',';
      Field(json, "function", function->Function);
      json += ',';
      NumberField(json, "first", function->First);
      json += ",\"lines\":[";
      for (int line = function->First; line <= function->Last; ++line) {
        if (line > function->First) json += ',';
        AppendJsonString(json, stepping::SourceLine(function->File, line));
      }
      json += "]}";
    }
    return json + "}";
  }

 private:
  static int Index(const stepping::SourceFunction* function) {
    return static_cast<int>(function - stepping::SourceFunctions().data());
  }

  std::vector<const stepping::SourceFunction*> used_;
};

void AddVariable(std::string& out, const ShownVariable& variable) {
  out += '{';
  Field(out, "name", variable.Name);
  out += ',';
  Field(out, "value", variable.Value);
  out += ',';
  Field(out, "points", variable.Points);
  out += ',';
  Field(out, "refers", variable.Refers);
  out += '}';
}

void AddFrame(std::string& out, const ShownFrame& frame, Functions& functions) {
  if (frame.Folded > 0) {
    out += '{';
    NumberField(out, "folded", static_cast<long long>(frame.Folded));
    out += ',';
    NumberField(out, "first", static_cast<long long>(frame.FoldedFirst));
    out += '}';
    return;
  }
  out += '{';
  Field(out, "function", frame.Function);
  out += ',';
  Field(out, "file", frame.File);
  out += ',';
  NumberField(out, "source", functions.IndexOf(frame.File, frame.Function));
  out += ',';
  NumberField(out, "line", frame.Line);
  out += ",\"variables\":[";
  for (std::size_t i = 0; i < frame.Variables.size(); ++i) {
    if (i > 0) out += ',';
    AddVariable(out, frame.Variables[i]);
  }
  out += "]}";
}

// A step's names: what each address its pointers hold is in the structure.
void AddNames(std::string& out, const std::vector<ShownFrame>& frames) {
  std::unordered_set<std::string_view> named;
  out += '[';
  for (const auto& frame : frames) {
    for (const auto& variable : frame.Variables) {
      const bool names = !variable.Points.empty() && !variable.Points.starts_with("dangling");
      if (!names || named.contains(variable.Value)) continue;
      if (!named.empty()) out += ',';
      named.insert(variable.Value);
      out += '{';
      Field(out, "address", variable.Value);
      out += ',';
      Field(out, "text", variable.Points);
      out += '}';
    }
  }
  out += ']';
}

void AddStep(std::string& out, std::span<const play::Line> lines, Functions& functions) {
  const std::vector<ShownFrame> frames = FramesOf(lines);
  out += "{\"frames\":[";
  for (std::size_t i = 0; i < frames.size(); ++i) {
    if (i > 0) out += ',';
    AddFrame(out, frames[i], functions);
  }
  out += "],\"names\":";
  AddNames(out, frames);
  out += '}';
}

// Whether the stepped call ran on past the steps it kept: the line after
// its steps says so.
bool RanOn(const play::Step& step) {
  const std::size_t after = step.Stepped.back();
  return after < step.Lines.size() &&
         step.Lines[after].Text == play::RanOnLine(step.Stepped.size() - 1).Text;
}

}  // namespace

std::string_view KindName(play::LineKind kind) {
  switch (kind) {
    case play::LineKind::kCode:
      return "code";
    case play::LineKind::kReturned:
      return "returned";
    case play::LineKind::kPrinted:
      return "printed";
    case play::LineKind::kPrintedOnError:
      return "printedOnError";
    case play::LineKind::kNote:
      return "note";
    case play::LineKind::kDrawing:
      return "drawing";
    case play::LineKind::kChanges:
      return "changes";
    case play::LineKind::kHeap:
      return "heap";
    case play::LineKind::kHelp:
      return "help";
  }
  return "text";
}

std::string LinesJson(std::span<const play::Line> lines) {
  std::string json = "[";
  for (const auto& line : lines) {
    if (json.size() > 1) json += ',';
    json += LineJson(KindName(line.Kind), line.Text);
  }
  return json + "]";
}

std::string LinesJson(const play::Step& step) {
  if (step.Stepped.empty()) return LinesJson(step.Lines);
  const std::span<const play::Line> lines = step.Lines;
  const std::size_t first = step.Stepped.front();
  const std::size_t after = std::min(step.Stepped.back() + (RanOn(step) ? 1 : 0), lines.size());
  std::string json = LinesJson(lines.first(first));
  json.pop_back();
  if (json.size() > 1) json += ',';
  json += LineJson("stepper", "");
  for (const auto& line : lines.subspan(after)) {
    json += ',';
    json += LineJson(KindName(line.Kind), line.Text);
  }
  return json + "]";
}

std::size_t StepCount(const play::Step& step) {
  return step.Stepped.empty() ? 0 : step.Stepped.size() - 1;
}

std::string StepsJson(const play::Session& session, const play::Step& step, std::size_t first,
                      std::size_t count) {
  const std::size_t end = std::min(StepCount(step), first + std::min(count, StepCount(step)));
  Functions functions;
  std::string list = "[";
  for (std::size_t i = first; i < end; ++i) {
    if (i > first) list += ',';
    AddStep(list, session.StepLinesOf(i, play::Calls::kFolded), functions);
  }
  list += ']';
  JsonObject json;
  json.Raw("count", std::to_string(StepCount(step)));
  json.Field("ranOn", StepCount(step) > 0 && RanOn(step));
  json.Raw("functions", functions.Json());
  json.Raw("steps", list);
  return json.Text();
}

std::string StepCallsJson(const play::Session& session, std::size_t index) {
  Functions functions;
  std::string frames;
  AddStep(frames, session.StepLinesOf(index), functions);
  JsonObject json;
  json.Raw("functions", functions.Json());
  json.Raw("step", frames);
  return json.Text();
}

}  // namespace ds::web
