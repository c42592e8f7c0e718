// Exercises as the page calls them from JavaScript, in the same module as
// the playground (play_module.cpp): the same C++ as `dstour quiz` loads,
// runs and grades them.
//
// The page holds one exercise at a time; each call gives a JSON text that
// stays valid until the next call:
//
//   ds_quiz_open(name, text)  {"error"} for a broken exercise ("NAME:LINE:
//                             message"), or {"name", "questions", "lines"}:
//                             the teacher's introduction and the declaration
//   ds_quiz_next()            {"lines", "asking", "prompt", "line"}: the
//                             steps up to the next question and the
//                             question; at the end, the teardown
//   ds_quiz_answer(text)      {"right", "truth", "lines", "dot", "alt", "legend"}: the
//                             verdict, the rest of the question's step, and
//                             when wrong the structure's picture
//   ds_quiz_handin()          {"score", "text"}: the hand-in to copy

#include <emscripten/emscripten.h>

#include <memory>
#include <optional>
#include <string>

#include "common/live_heap.h"
#include "quiz/answers.h"
#include "quiz/exercise.h"
#include "quiz/walk.h"
#include "web/json.h"
#include "web/step_json.h"
#include "web/web_limits.h"

namespace {

std::optional<ds::quiz::Exercise> exercise;
std::unique_ptr<ds::quiz::Walk> walk;
std::string answer;

const char* Answer(std::string text) {
  answer = std::move(text);
  return answer.c_str();
}

const char* Error(const std::string& message) {
  ds::web::JsonObject json;
  json.Field("error", message);
  return Answer(json.Text());
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* ds_quiz_open(const char* name, const char* text) {
  walk.reset();
  exercise.reset();
  ds::play::Options options;
  options.TreeHeight = ds::web::kWebTreeHeight;
  options.Heap = ds::LiveHeap;
  ds::quiz::Loaded loaded = ds::quiz::Load(name, text, options);
  if (loaded.Broken) {
    return Error(ds::quiz::NameOf(name) + ":" + std::to_string(loaded.Broken->Line) + ": " +
                 loaded.Broken->Message);
  }
  exercise = std::move(loaded.Parsed);
  walk = std::make_unique<ds::quiz::Walk>(*exercise, options);
  ds::web::JsonObject json;
  json.Field("name", exercise->Name);
  json.Raw("questions", std::to_string(exercise->Key.size()));
  json.Raw("lines", ds::web::LinesJson(walk->Start()));
  return Answer(json.Text());
}

EMSCRIPTEN_KEEPALIVE const char* ds_quiz_next() {
  if (!walk) return Error("no exercise");
  const ds::quiz::Shown shown = walk->Next();
  ds::web::JsonObject json;
  json.Raw("lines", ds::web::LinesJson(shown.Lines));
  json.Field("asking", shown.Asking);
  json.Field("prompt", shown.Prompt);
  json.Raw("line", std::to_string(shown.Line));
  return Answer(json.Text());
}

EMSCRIPTEN_KEEPALIVE const char* ds_quiz_answer(const char* given) {
  if (!walk) return Error("no exercise");
  const ds::quiz::Verdict verdict = walk->Answer(given);
  ds::web::JsonObject json;
  json.Field("right", verdict.Right);
  json.Field("truth", verdict.Truth);
  json.Raw("lines", ds::web::LinesJson(verdict.Lines));
  if (!verdict.Right) {
    ds::web::AddPicture(json, walk->Session().Picture());
  }
  return Answer(json.Text());
}

EMSCRIPTEN_KEEPALIVE const char* ds_quiz_handin() {
  if (!walk) return Error("no exercise");
  const ds::quiz::Graded graded = walk->Result();
  ds::web::JsonObject json;
  json.Field("score", ds::quiz::ScoreText(graded));
  json.Field("text", ds::quiz::HandIn(*exercise, graded));
  return Answer(json.Text());
}

}  // extern "C"
