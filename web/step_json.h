#ifndef DS_WEB_STEP_JSON_H_
#define DS_WEB_STEP_JSON_H_

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "draw/picture.h"
#include "play/session.h"
#include "play/transcript.h"
#include "web/json.h"

namespace ds::web {

// The kind of a transcript line as the page names it: "code", "returned", ...
std::string_view KindName(play::LineKind kind);

// Transcript lines as a JSON array of {"kind", "text"}.
std::string LinesJson(std::span<const play::Line> lines);

// A step's transcript lines as LinesJson writes them, except that the lines
// of a stepped call's steps (play::Step::Stepped), and the line saying that
// the rest ran without stopping when the call `ranOn`, are left out: the
// page's stepper shows them, and one {"kind": "stepper"} line stands in
// their place.
std::string LinesJson(const play::Step& step, bool ranOn);

// A picture's fields for the page: "dot", "alt" and, when it draws marks
// that a legend tells (draw/legend.h), "legend": [{"mark": 1, "words":
// "green, a node or slot new since the picture before"}], one a mark.
void AddPicture(JsonObject& json, const draw::Picture& picture);

// How many steps the stepped call of `step` recorded; 0 for a call not
// stepped.
std::size_t StepCount(const play::Step& step);

// Steps `first` to `first + count - 1` of the stepped call of `step`, the
// last line `session` ran (as many of them as there are), for the page's
// stepper, as the session shows each (Session::StepOf, play/step_text.h),
// made only for these steps:
//
//   {"count": 11, "ranOn": false,
//    "functions": {"7": {"file", "function", "first", "lines": ["..."]}},
//    "steps": [{"frames": [{"function", "file", "source", "line", "variables": [
//                 {"name", "value", "points", "refers"}]}],
//               "names": [{"address", "text"}],
//               "moves": {"next": 1, "over": 1, "finish": 10}}]}
//
// A step of a deep recursion has its calls folded (play::Calls::kFolded):
// the outermost and the innermost are frames, and the calls between stand
// as one {"folded": 993, "first": 2}, calls 2 to 994 (from 1, the
// outermost). StepCallsJson gives one step with every call.
// "moves" says, by index from 0, the step each move from this one goes to
// (play/step_moves.h): next, over the helpers folded by default; over a
// call; to the end of the call. "count" is the number of steps the call
// recorded, "ranOn" whether it ran on past them. "functions" holds the source of each function
// these steps show, by an index that is the same in every part of the call's steps; a frame's
// "source" is that index (-1 when its lines are not known), and the frames go from the outermost
// call to the one about to run "line". A variable's "value" is what it holds as the transcript
// writes it, a pointer's as its address (or nullptr); "points" says what a pointer points to ("node
// 5", "dangling: its node was freed"), "refers" what a reference is ("Root", "\"e\".Left",
// "Data[2]"); each is empty when it does not apply (a reference to an object holds no value of its
// own). A step's names say what each address its pointers hold is.
//
// A call of 2,000 steps gives some 600 kB of JSON: the page asks for it a
// part at a time, so that no part holds it up for long.
std::string StepsJson(const play::Session& session, const play::Step& step, std::size_t first,
                      std::size_t count);

// Step `index` (< session.StepCount()) of the last stepped call with every
// call under way, none folded: {"functions": {...}, "step": {"frames", "names"}}.
std::string StepCallsJson(const play::Session& session, std::size_t index);

}  // namespace ds::web

#endif  // DS_WEB_STEP_JSON_H_
