#ifndef DS_WEB_STEP_JSON_H_
#define DS_WEB_STEP_JSON_H_

#include <span>
#include <string>
#include <string_view>

#include "play/transcript.h"

namespace ds::web {

// The kind of a transcript line as the page names it: "code", "returned", ...
std::string_view KindName(play::LineKind kind);

// Transcript lines as a JSON array of {"kind", "text"}.
std::string LinesJson(std::span<const play::Line> lines);

}  // namespace ds::web

#endif  // DS_WEB_STEP_JSON_H_
