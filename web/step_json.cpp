#include "web/step_json.h"

#include "web/json.h"

namespace ds::web {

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
    JsonObject item;
    item.Field("kind", KindName(line.Kind));
    item.Field("text", line.Text);
    json += item.Text();
  }
  return json + "]";
}

}  // namespace ds::web
