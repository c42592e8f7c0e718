// The playground's command layer as the page calls it from JavaScript.
//
// The page holds one session at a time. Each call gives a JSON text that
// the page parses; the texts stay valid until the next call:
//
//   ds_projector_marks()          the CSS that draws the pictures' marks in shapes on a
//                                 projector, as a JSON string (lecture.js adds it)
//   ds_play_structures()          [{"name", "shows", "record", "class", "capacity", "vertices",
//                                  "printsIn", "hint"}]: "hint" is what the command
//                                  box shows before anything is typed
//   ds_play_start(name, form, size)   a step: the declaration, or {"error"}
//   ds_play_run(line, length, picture)   a step: what the typed line, of
//                                 `length` bytes, did; its picture only when
//                                 `picture` is not 0
//   ds_play_finish()              a step: the structure torn down
//   ds_play_steps(first, count)   steps first.. of the last line run, when it
//                                 was a stepped call (web/step_json.h)
//   ds_play_step_calls(index)     step `index` (from 0) of that call with
//                                 every call under way, none folded, or
//                                 {"error"}
//   ds_play_step_picture(index)   {"dot", "alt", "legend"}: the structure at step
//                                 `index` (from 0) of that call, or {"error"}
//   ds_play_picture()             {"dot", "alt", "legend"}: the structure now,
//                                 for a replay stopped where its steps had
//                                 no pictures; or {"error"}
//
// A step is {"error", "lines": [{"kind", "text"}], "ended", "dot", "alt",
// "legend"}: the same transcript lines as the terminal's, and the
// structure's picture as DOT with its text alternative and the words of its
// marks (web/step_json.h AddPicture). A page that replays a long session asks
// only for the pictures it will show: each one grows with the structure.
// In a stepped call's lines, one {"kind": "stepper"} stands for the lines of
// its steps, which the page shows from ds_play_steps a step at a time: the
// session keeps a stepped call's steps and their pictures until the next
// line runs, and makes a step's picture only when it is asked for.

#include <emscripten/emscripten.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/live_heap.h"
#include "draw/legend.h"
#include "play/form.h"
#include "play/script.h"
#include "play/session.h"
#include "web/input_hint.h"
#include "web/json.h"
#include "web/step_json.h"
#include "web/web_limits.h"

namespace {

std::unique_ptr<ds::play::Session> session;
std::string answer;
ds::play::Step lastStep;  // what the last line run did, for ds_play_steps

const char* Answer(std::string text) {
  answer = std::move(text);
  return answer.c_str();
}

std::string StepJson(const ds::play::Step& step, bool withPicture = true) {
  ds::web::JsonObject json;
  json.Field("error", step.Error);
  json.Raw("lines", ds::web::LinesJson(step, session && session->Steps().RanOn));
  json.Field("ended", step.Ended);
  if (withPicture && session && !step.Ended && step.Error.empty()) {
    ds::web::AddPicture(json, session->Picture());
  }
  return json.Text();
}

// The commands of a structure, as its class (or, without one, its record)
// takes them: both forms take the same.
std::vector<ds::play::Command> HintedCommands(const ds::play::StructureInfo& structure) {
  const ds::play::Form form = structure.HasClass ? ds::play::Form::kClass : ds::play::Form::kRecord;
  return structure.Make(form, ds::play::Sizes{})->Commands();
}

std::string ErrorJson(std::string_view message) {
  ds::web::JsonObject json;
  json.Field("error", message);
  json.Raw("lines", "[]");
  json.Field("ended", true);
  return json.Text();
}

}  // namespace

extern "C" {

// The CSS that draws the pictures' marks in shapes on a projector, as a
// JSON string (draw/legend.h ProjectorMarksStyle).
EMSCRIPTEN_KEEPALIVE const char* ds_projector_marks() {
  return Answer(ds::web::JsonString(ds::draw::ProjectorMarksStyle()));
}

EMSCRIPTEN_KEEPALIVE const char* ds_play_structures() {
  std::string list = "[";
  for (const auto& structure : ds::play::Structures()) {
    if (list.size() > 1) list += ',';
    ds::web::JsonObject item;
    item.Field("name", structure.Name);
    item.Field("shows", structure.Shows);
    item.Field(ds::play::FormName(ds::play::Form::kRecord), structure.HasRecord);
    item.Field(ds::play::FormName(ds::play::Form::kClass), structure.HasClass);
    item.Field("capacity", structure.TakesCapacity);
    item.Field("vertices", structure.TakesVertexCount);
    item.Field("printsIn", structure.PrintsIn);
    item.Field("hint", ds::web::InputHint(HintedCommands(structure)));
    list += item.Text();
  }
  return Answer(list + "]");
}

// `form` is "record", "class" or empty (the class, where there is one);
// `size` is the capacity or the vertex count, or empty.
EMSCRIPTEN_KEEPALIVE const char* ds_play_start(const char* name, const char* form,
                                               const char* size) {
  session.reset();
  ds::play::Options options;
  options.Structure = name;
  const std::string_view chosen = form;
  options.ChosenForm = ds::play::ParseForm(chosen);
  if (!chosen.empty() && !options.ChosenForm) {
    return Answer(ErrorJson("unknown form '" + std::string(chosen) + "'; valid: record, class"));
  }
  if (const std::string_view sized = size; !sized.empty()) {
    const std::optional<int> number = ds::play::WholeNumber(sized);
    if (!number) {
      return Answer(ErrorJson("the size must be a whole number, not '" + std::string(sized) + "'"));
    }
    const ds::play::StructureInfo* info = ds::play::FindStructure(options.Structure);
    if (info != nullptr && info->TakesVertexCount) options.VertexCount = number;
    if (info != nullptr && info->TakesCapacity) options.Capacity = number;
  }
  options.TreeHeight = ds::web::kWebTreeHeight;
  options.Heap = ds::LiveHeap;
  options.WriteSteps = false;  // ds_play_steps makes the lines of the steps it gives
  if (const std::string problem = ds::play::CheckOptions(options); !problem.empty()) {
    return Answer(ErrorJson(problem));
  }
  lastStep = {};
  session = std::make_unique<ds::play::Session>(std::move(options));
  return Answer(StepJson(session->Start()));
}

EMSCRIPTEN_KEEPALIVE const char* ds_play_run(const char* line, int length, int picture) {
  if (!session || session->Ended()) return Answer(ErrorJson("no session: choose a structure"));
  lastStep = session->Run(std::string_view(line, static_cast<std::size_t>(std::max(length, 0))));
  return Answer(StepJson(lastStep, picture != 0));
}

EMSCRIPTEN_KEEPALIVE const char* ds_play_steps(int first, int count) {
  if (!session) return Answer(ErrorJson("no session"));
  return Answer(ds::web::StepsJson(*session, lastStep, static_cast<std::size_t>(std::max(first, 0)),
                                   static_cast<std::size_t>(std::max(count, 0))));
}

EMSCRIPTEN_KEEPALIVE const char* ds_play_step_calls(int index) {
  if (!session || session->Ended() || index < 0 ||
      static_cast<std::size_t>(index) >= session->StepCount()) {
    return Answer(ErrorJson("no such step"));
  }
  return Answer(ds::web::StepCallsJson(*session, static_cast<std::size_t>(index)));
}

EMSCRIPTEN_KEEPALIVE const char* ds_play_step_picture(int index) {
  ds::web::JsonObject json;
  if (!session || session->Ended() || index < 0 ||
      static_cast<std::size_t>(index) >= session->StepCount()) {
    json.Field("error", "no such step");
    return Answer(json.Text());
  }
  ds::web::AddPicture(json, session->StepPicture(static_cast<std::size_t>(index)));
  return Answer(json.Text());
}

EMSCRIPTEN_KEEPALIVE const char* ds_play_picture() {
  ds::web::JsonObject json;
  if (!session || session->Ended()) {
    json.Field("error", "no session");
    return Answer(json.Text());
  }
  ds::web::AddPicture(json, session->Picture());
  return Answer(json.Text());
}

EMSCRIPTEN_KEEPALIVE const char* ds_play_finish() {
  if (!session) return Answer(ErrorJson("no session"));
  const ds::play::Step step = session->Ended() ? ds::play::Step{} : session->Finish();
  std::string text = StepJson(step);
  session.reset();
  return Answer(std::move(text));
}

}  // extern "C"
