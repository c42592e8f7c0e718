// The playground's command layer as the page calls it from JavaScript.
//
// The page holds one session at a time. Each call gives a JSON text that
// the page parses; the texts stay valid until the next call:
//
//   ds_play_structures()          [{"name", "shows", "record", "class", "capacity", "vertices"}]
//   ds_play_start(name, form, size)   a step: the declaration, or {"error"}
//   ds_play_run(line, picture)    a step: what the typed line did; its picture
//                                 only when `picture` is not 0
//   ds_play_finish()              a step: the structure torn down
//
// A step is {"error", "lines": [{"kind", "text"}], "ended", "dot", "alt"}:
// the same transcript lines as the terminal's, and the structure's picture
// as DOT with its text alternative. A page that replays a long session asks
// only for the pictures it will show: each one grows with the structure.

#include <emscripten/emscripten.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "common/live_heap.h"
#include "play/form.h"
#include "play/script.h"
#include "play/session.h"
#include "web/json.h"
#include "web/step_json.h"
#include "web/web_limits.h"

namespace {

std::unique_ptr<ds::play::Session> session;
std::string answer;

const char* Answer(std::string text) {
  answer = std::move(text);
  return answer.c_str();
}

std::string StepJson(const ds::play::Step& step, bool withPicture = true) {
  ds::web::JsonObject json;
  json.Field("error", step.Error);
  json.Raw("lines", ds::web::LinesJson(step.Lines));
  json.Field("ended", step.Ended);
  if (withPicture && session && !step.Ended && step.Error.empty()) {
    const ds::draw::Picture picture = session->Picture();
    json.Field("dot", picture.Dot);
    json.Field("alt", picture.Alt);
  }
  return json.Text();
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
  if (const std::string problem = ds::play::CheckOptions(options); !problem.empty()) {
    return Answer(ErrorJson(problem));
  }
  session = std::make_unique<ds::play::Session>(std::move(options));
  return Answer(StepJson(session->Start()));
}

EMSCRIPTEN_KEEPALIVE const char* ds_play_run(const char* line, int picture) {
  if (!session || session->Ended()) return Answer(ErrorJson("no session: choose a structure"));
  return Answer(StepJson(session->Run(line), picture != 0));
}

EMSCRIPTEN_KEEPALIVE const char* ds_play_finish() {
  if (!session) return Answer(ErrorJson("no session"));
  const ds::play::Step step = session->Ended() ? ds::play::Step{} : session->Finish();
  std::string text = StepJson(step);
  session.reset();
  return Answer(std::move(text));
}

}  // extern "C"
