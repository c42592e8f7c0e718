#include "draw/queue_dot.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "draw/dot_writer.h"
#include "draw/inks.h"
#include "draw/limits.h"
#include "draw/slot_scene.h"

namespace ds::draw {
namespace {

// Each slot is a node of its own, a value over its index, standing in a row
// in index order, so that a slot never moves; a run of slots left out is one
// node that counts them. Head stands above its slot, Tail below its index;
// the arrow that says the values wrap bows under the row, below the indices.
constexpr double kSlotGap = 0.12;
constexpr double kCharacter = 0.095;
constexpr double kPointerRise = 0.7;
constexpr double kWrapDrop = 1.0;

std::string SlotName(int slot) { return "s" + std::to_string(slot); }

std::string SlotLabel(const std::string& cell, const std::string& index) {
  return "<<table border=\"0\" cellborder=\"1\" cellspacing=\"0\" cellpadding=\"4\"><tr>" + cell +
         std::string("</tr><tr><td port=\"i\" border=\"0\"><font color=\"") + kMutedInk + "\">" +
         index + "</font></td></tr></table>>";
}

// The slots pictured stand in index order; a run left out between two of
// them is one cell that counts it.
Picture DrawRing(const SlotScene& scene) {
  std::size_t widest = 1;
  for (const SceneSlot& slot : scene.Slots) {
    if (slot.Pictured) {
      widest = std::max(widest, scene.Text(slot).size());
    }
  }
  const double step = std::max(0.75, 0.3 + kCharacter * static_cast<double>(widest)) + kSlotGap;

  DotWriter dot("digraph", "rankdir=TB");
  std::vector<double> places(static_cast<std::size_t>(scene.Size), 0);
  int column = 0;
  int next = 0;  // the first slot not yet placed
  for (const SceneSlot& slot : scene.Slots) {
    if (!slot.Pictured) {
      continue;
    }
    if (slot.Index > next) {
      const std::string name = "gap" + std::to_string(next);
      dot.Node(name, "shape=plaintext label=" +
                         SlotLabel(std::string("<td border=\"0\"><font color=\"") + kMutedInk +
                                       "\">… " + std::to_string(slot.Index - next) + "</font></td>",
                                   ""));
      dot.Place(name, step * column, 0);
      ++column;
    }
    const double x = step * column;
    ++column;
    next = slot.Index + 1;
    places[static_cast<std::size_t>(slot.Index)] = x;
    const std::string value = scene.Text(slot);
    std::string cell;
    if (slot.Holds == SlotHolds::kValue) {
      cell = "<td port=\"v\" bgcolor=\"#cfe2ff\">" + value + "</td>";
    } else if (scene.Full && slot.Index == scene.Index("Tail").Value) {
      cell = std::string("<td port=\"v\" bgcolor=\"") + kStaleGround +
             std::string("\"><font color=\"") + kStaleInk + "\">" + value +
             "</font><br/><font point-size=\"9\">kept free</font></td>";
    } else {
      cell =
          std::string("<td port=\"v\"><font color=\"") + kStaleInk + "\">" + value + "</font></td>";
    }
    if (slot.Holds != SlotHolds::kValue) {
      dot.Uses(kMarkStale);
    }
    // A slot holds its value alone: whether it is in the queue is Head's and
    // Tail's fact, so an index that moves changes the index, never the slot.
    const std::string name = SlotName(slot.Index);
    dot.Node(name, "shape=plaintext label=" + SlotLabel(cell, std::to_string(slot.Index)),
             {name, "slot " + std::to_string(slot.Index), value});
    dot.Place(name, x, 0);
  }

  // The arrow that says the values wrap runs under the row, below Tail's
  // word, through two corners.
  if (scene.Wraps) {
    const std::string line = std::string("color=\"") + kPointerInk + "\" style=dashed";
    dot.Node("wrap0", std::string("shape=point width=0.02 color=\"") + kPointerInk + "\"");
    dot.Place("wrap0", places[static_cast<std::size_t>(scene.Size - 1)], -kWrapDrop);
    dot.Node("wrap1", std::string("shape=point width=0.02 color=\"") + kPointerInk + "\"");
    dot.Place("wrap1", places[0], -kWrapDrop);
    dot.Edge(SlotName(scene.Size - 1) + ":i:s", "wrap0", std::string(line) + " arrowhead=none",
             kContinued);
    dot.Edge("wrap0", "wrap1", std::string(line) + " arrowhead=none label=\"wraps\"", kContinued);
    dot.Edge("wrap1", SlotName(0) + ":i:s", line, kContinued);
  }
  const auto pointer = [&](const SlotIndex& index, double rise) {
    const std::string label(index.Name);
    const std::string name = "p" + label;
    if (index.Is == SlotIndex::Names::kSlot) {
      dot.Pointer(label, SlotName(index.Value) + (rise > 0 ? ":v:n" : ":i:s"));
      dot.Place(name, places[static_cast<std::size_t>(index.Value)], rise);
    } else {
      const std::string null = dot.Null();
      dot.Pointer(label, null);
      dot.Place(name, -step, rise);
      dot.Place(null, -step, rise / 3);
    }
  };
  const SlotIndex& head = scene.Index("Head");
  const SlotIndex& tail = scene.Index("Tail");
  pointer(head, kPointerRise);
  pointer(tail, -kPointerRise);

  std::string alt = std::to_string(scene.Size) + " slots, ";
  if (scene.Held == 0) {
    alt += "empty";
  } else {
    alt += std::to_string(scene.Held) + (scene.Held == 1 ? " value" : " values") + " from Head:";
    for (const int slot : scene.Order) {
      alt += " " + scene.Text(*scene.Slot(slot));
    }
    if (scene.Order.size() < scene.Held) {
      alt += " and " + std::to_string(scene.Held - scene.Order.size()) + " more";
    }
  }
  alt += "; Head at slot " + std::to_string(head.Value) + ", Tail at slot " +
         std::to_string(tail.Value);
  if (scene.Full) {
    alt += "; full";
  }
  if (scene.Wraps) {
    alt += "; wraps around";
  }
  return dot.Finish(alt);
}

}  // namespace

Picture Draw(const StaticQueue& queue) { return DrawRing(SceneOf(queue)); }

Picture Draw(const ArrayQueue& queue) { return DrawRing(SceneOf(queue)); }

Picture DrawUnder(const StaticQueue& queue, const Overlay& /*overlay*/) { return Draw(queue); }

Picture DrawUnder(const ArrayQueue& queue, const Overlay& /*overlay*/) { return Draw(queue); }

}  // namespace ds::draw
