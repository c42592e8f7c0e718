/*
 * Turns what a session ran into the JSON texts the page parses: transcript lines, the steps of a
 * stepped call, and pictures. Steps are appended piece by piece to one string, while a Functions
 * collector notes each source function their frames mention. The collected functions are then
 * written beside the steps, so frames refer to source text by index instead of repeating it. Small
 * outer objects go through JsonObject; the inner writers place their own commas and braces.
 */
#include "web/step_json.h"

#include <algorithm>
#include <cstdint>
#include <unordered_set>
#include <vector>

#include "draw/legend.h"
#include "play/step_moves.h"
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
    // A function already used is found here without searching the whole table again, and this is
    // also what keeps used_ free of duplicates, which would become repeated keys in Json.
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
  // The subtraction is valid only for a pointer into the SourceFunctions table itself, not for a
  // copy of an entry.
  static int Index(const stepping::SourceFunction* function) {
    return static_cast<int>(function - stepping::SourceFunctions().data());
  }

  std::vector<const stepping::SourceFunction*> used_;
};

void AddVariable(std::string& out, const play::ShownVariable& variable) {
  out += '{';
  Field(out, "name", variable.Name);
  out += ',';
  Field(out, "value", play::HeldText(variable));
  out += ',';
  Field(out, "points", play::PointsText(variable));
  out += ',';
  // The field is present for every variable, and empty for one that is not a reference.
  Field(out, "refers", variable.IsReference ? play::RefersText(variable) : "");
  out += '}';
}

// The calls `first` to `last` (from 1) folded between two frames.
void AddFolded(std::string& out, std::size_t first, std::size_t last) {
  out += '{';
  NumberField(out, "folded", static_cast<long long>(last - first) + 1);
  out += ',';
  NumberField(out, "first", static_cast<long long>(first));
  out += '}';
}

void AddFrame(std::string& out, const play::ShownFrame& frame, Functions& functions) {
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
void AddNames(std::string& out, const play::ShownStep& step) {
  // Addresses already written, so that two pointers to one node give one entry. The insert comes
  // last in the test below: a null-named or non-pointer variable never claims an address, and the
  // set's size equals the entries written, which decides the comma.
  std::unordered_set<std::uintptr_t> named;
  out += '[';
  for (const auto& frame : step.Frames) {
    for (const auto& variable : frame.Variables) {
      const play::ShownAddress& pointer = variable.Pointer;
      if (!variable.IsPointer || pointer.Name.empty() || !named.insert(pointer.At).second) continue;
      if (named.size() > 1) out += ',';
      out += '{';
      Field(out, "address", play::HeldText(variable));
      out += ',';
      Field(out, "text", pointer.Name);
      out += '}';
    }
  }
  out += ']';
}

// Leaves the step's object open after "names", so that a caller can add moves; the caller must
// write the closing brace.
void AddStep(std::string& out, const play::ShownStep& step, Functions& functions) {
  out += "{\"frames\":[";
  // Frames must come in rising order of Call. With calls 1, 5 and 6, next is 2 when call 5
  // arrives, so calls 2 to 4 are written as folded 3, first 2; call 6 then follows with no gap.
  std::size_t next = 1;  // the call after the last frame written
  for (const auto& frame : step.Frames) {
    if (next > 1) out += ',';
    if (frame.Call > next) {
      AddFolded(out, next, frame.Call - 1);
      out += ',';
    }
    AddFrame(out, frame, functions);
    next = frame.Call + 1;
  }
  out += "],\"names\":";
  AddNames(out, step);
}

// Where each move from step `index` goes (play/step_moves.h), by index.
void AddMoves(std::string& out, const stepping::StepList& steps, std::size_t index) {
  out += ",\"moves\":{";
  for (const auto& [name, move] :
       {std::pair{"next", play::Move::kNext}, std::pair{"over", play::Move::kOver},
        std::pair{"finish", play::Move::kFinish}}) {
    if (move != play::Move::kNext) out += ',';
    NumberField(out, name, static_cast<long long>(play::MoveFrom(steps, index, move)));
  }
  out += '}';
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
  // Reached by a kind that has no case above.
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

std::string LinesJson(const play::Step& step, bool ranOn) {
  if (step.Stepped.empty()) return LinesJson(step.Lines);
  const std::span<const play::Line> lines = step.Lines;
  const std::size_t first = step.Stepped.front();
  const std::size_t after = std::min(step.Stepped.back() + (ranOn ? 1 : 0), lines.size());
  std::string json = LinesJson(lines.first(first));
  // Reopens the finished array by dropping its "]".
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
  // The last entry of Stepped is an end, not a step, so three entries mean two steps.
  return step.Stepped.empty() ? 0 : step.Stepped.size() - 1;
}

std::string StepsJson(const play::Session& session, const play::Step& step, std::size_t first,
                      std::size_t count) {
  // Clamping count before the addition keeps a huge count from wrapping the sum. With 10 steps,
  // first 8 and count 5 give steps 8 and 9; a first past the end gives an empty list.
  const std::size_t end = std::min(StepCount(step), first + std::min(count, StepCount(step)));
  Functions functions;
  std::string list = "[";
  for (std::size_t i = first; i < end; ++i) {
    if (i > first) list += ',';
    AddStep(list, session.StepOf(i, play::Calls::kFolded), functions);
    AddMoves(list, session.Steps(), i);
    list += '}';
  }
  list += ']';
  JsonObject json;
  json.Raw("count", std::to_string(StepCount(step)));
  json.Field("ranOn", StepCount(step) > 0 && session.Steps().RanOn);
  // Written only now, because the loop above is what fills functions.
  json.Raw("functions", functions.Json());
  json.Raw("steps", list);
  return json.Text();
}

// The index must already be in range, as nothing here checks it.
std::string StepCallsJson(const play::Session& session, std::size_t index) {
  Functions functions;
  std::string frames;
  AddStep(frames, session.StepOf(index), functions);
  frames += '}';
  JsonObject json;
  json.Raw("functions", functions.Json());
  json.Raw("step", frames);
  return json.Text();
}

void AddPicture(JsonObject& json, const draw::Picture& picture) {
  json.Field("dot", picture.Dot);
  json.Field("alt", picture.Alt);
  const std::vector<draw::LegendEntry> legend = draw::LegendOf(picture.Model.Marks);
  // A picture without marks gets no "legend" field at all, rather than an empty list.
  if (legend.empty()) {
    return;
  }
  std::string entries = "[";
  for (const draw::LegendEntry& entry : legend) {
    entries += (entries.size() == 1 ? "{\"mark\":" : ",{\"mark\":") + std::to_string(entry.Which) +
               ",\"words\":" + JsonString(entry.Look + ", " + entry.Meaning) + "}";
  }
  json.Raw("legend", entries + "]");
}

}  // namespace ds::web
