// The array-backed structures in terminal cells, drawn from their slot
// scenes (draw/slot_scene.h) alone: a row of cells, a column a slot, the
// indices under the slots they name.

#include <string>
#include <string_view>
#include <vector>

#include "draw/slot_scene.h"
#include "draw/text_shapes.h"
#include "draw/text_structures.h"

namespace ds::draw {
namespace {

// An index under the slot it names, or after the last slot shown when it
// names the one past the end; otherwise on a line of its own with its value.
Marker MarkerOf(const SlotIndex& index) {
  if (index.Is == SlotIndex::Names::kSlot || index.Is == SlotIndex::Names::kPastTheEnd) {
    return {std::string(index.Name), index.Value, ""};
  }
  return {std::string(index.Name), -1, std::to_string(index.Value)};
}

// The slots the terminal shows as table columns, a row for each field, the
// indices as markers; a long array is cut where the scene says.
CellGrid SlotTable(const SlotScene& scene, Ink ink) {
  CellGrid table;
  table.Rows.resize(scene.Fields.size());
  for (const std::string_view field : scene.Fields) {
    table.RowLabels.emplace_back(field);
  }
  int shown = 0;
  for (const SceneSlot& slot : scene.Slots) {
    if (!slot.InTerminal) {
      continue;
    }
    ++shown;
    table.ColumnHeads.push_back(std::to_string(slot.Index));
    for (std::size_t field = 0; field < scene.Fields.size(); ++field) {
      const std::string value = scene.Text(slot, field);
      table.Rows[field].push_back(scene.IsStale(slot, field) ? Stale(value, ink) : value);
    }
  }
  if (shown < scene.Size) {
    table.After = "(" + std::to_string(scene.Size) + " slots in all)";
  }
  for (const SlotIndex& index : scene.Indices) {
    Marker marker = MarkerOf(index);
    if (marker.Target > shown) {
      marker.Target = shown;  // beyond the cut: drawn after the last slot shown
    }
    table.Markers.push_back(marker);
  }
  return table;
}

bool AnyStale(const SlotScene& scene) {
  for (const SceneSlot& slot : scene.Slots) {
    if (slot.InTerminal && slot.Holds == SlotHolds::kStale) {
      return true;
    }
  }
  return false;
}

// The table, and the legend when some value in it is stale.
Drawing DrawSlots(const SlotScene& scene, Drawing lines, std::string_view staleMeaning,
                  Charset charset, Ink ink) {
  Drawing drawing = DrawTable(SlotTable(scene, ink), charset);
  drawing.insert(drawing.end(), lines.begin(), lines.end());
  if (AnyStale(scene)) {
    drawing.push_back(StaleLegend(staleMeaning, ink));
  }
  return drawing;
}

// The slots of a cursor-list chain, written "2 → 0 → 1".
std::string ChainText(const std::vector<int>& chain, Charset charset) {
  std::string text;
  const std::string arrow = std::string(" ") + (charset == Charset::kAscii ? "->" : "→") + " ";
  for (const int slot : chain) {
    text += (text.empty() ? "" : arrow) + std::to_string(slot);
  }
  return text.empty() ? "none" : text;
}

Drawing DrawCursorList(const SlotScene& scene, Charset charset, Ink ink) {
  if (scene.Uninitialised) {
    return {
        "(not yet initialised: every field is 0 until Init links the slots into the free "
        "chain)"};
  }
  Drawing lines{"list: " + ChainText(scene.Order, charset),
                "free: " + ChainText(scene.FreeChain, charset)};
  if (const std::string dangling = DanglingWords(scene, scene.Index("Current"));
      !dangling.empty()) {
    lines.push_back(dangling);
  }
  for (std::string& held : HeldByTheCallWords(scene)) {
    lines.push_back(std::move(held));
  }
  return DrawSlots(scene, std::move(lines),
                   "a stale Value or Prev of a slot off the list: a free slot keeps only Next",
                   charset, ink);
}

Drawing DrawQueue(const SlotScene& scene, Charset charset, Ink ink) {
  return DrawSlots(scene, {},
                   "a stale value, left in a slot outside Head to Tail: not in the queue", charset,
                   ink);
}

Drawing DrawStack(const SlotScene& scene, Charset charset, Ink ink) {
  return DrawSlots(scene, {}, "a stale character, left in a slot at or above Top: not on the stack",
                   charset, ink);
}

}  // namespace

Drawing DrawText(const CursorList& list, Charset charset, Ink ink) {
  return DrawCursorList(SceneOf(list), charset, ink);
}

Drawing DrawText(const CursorList& list, Charset charset, Ink ink, const Overlay& /*overlay*/) {
  return DrawCursorList(SceneOf(list, true), charset, ink);
}

Drawing DrawText(const StaticQueue& queue, Charset charset, Ink ink) {
  return DrawQueue(SceneOf(queue), charset, ink);
}

Drawing DrawText(const ArrayQueue& queue, Charset charset, Ink ink) {
  return DrawQueue(SceneOf(queue), charset, ink);
}

Drawing DrawText(const StaticStack& stack, Charset charset, Ink ink) {
  return DrawStack(SceneOf(stack), charset, ink);
}

Drawing DrawText(const ArrayStack& stack, Charset charset, Ink ink) {
  return DrawStack(SceneOf(stack), charset, ink);
}

}  // namespace ds::draw
