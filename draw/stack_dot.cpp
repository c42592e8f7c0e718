#include "draw/stack_dot.h"

#include <algorithm>
#include <string>

#include "draw/dot_writer.h"
#include "draw/inks.h"
#include "draw/slot_scene.h"

namespace ds::draw {
namespace {

// Each slot is a node of its own, a value over its index, in a row from the
// bottom slot, so that a slot never moves; Top stands above the slot it
// designates (the first free one).
constexpr double kSlotStep = 0.62;
constexpr double kPointerRise = 0.7;
constexpr double kSlotHalf = 0.3;  // half a slot's width, and a little room

std::string SlotLabel(const std::string& cell, const std::string& index) {
  return "<<table border=\"0\" cellborder=\"1\" cellspacing=\"0\" cellpadding=\"4\"><tr>" + cell +
         std::string("</tr><tr><td border=\"0\"><font color=\"") + kMutedInk + "\">" + index +
         "</font></td></tr></table>>";
}

// The slots pictured stand from the bottom; the run left out between the
// bottom ones and those near Top is one cell that counts it. Past the last
// slot pictured, the words say what follows: the slots not pictured, or
// the array's end.
Picture DrawStack(const SlotScene& scene) {
  const SlotIndex& top = scene.Index("Top");
  DotWriter dot("digraph", "rankdir=TB");
  std::string topEnd;
  double topX = 0;
  int column = 0;
  int next = 0;  // the first slot not yet placed
  const auto place = [&](const std::string& name) {
    dot.Place(name, kSlotStep * column, 0);
    ++column;
  };
  for (const SceneSlot& slot : scene.Slots) {
    if (!slot.Pictured) {
      continue;
    }
    if (slot.Index > next) {
      dot.Node("gap",
               "shape=plaintext label=" +
                   SlotLabel(std::string("<td border=\"0\"><font color=\"") + kMutedInk + "\">… " +
                                 std::to_string(slot.Index - next) + "</font></td>",
                             ""));
      place("gap");
    }
    next = slot.Index + 1;
    const std::string name = "s" + std::to_string(slot.Index);
    const std::string literal = scene.Text(slot);
    const std::string value = LabelMarkup(literal);
    const bool held = slot.Holds == SlotHolds::kValue;
    const std::string cell = held ? "<td port=\"v\" bgcolor=\"#cfe2ff\">" + value + "</td>"
                                  : std::string("<td port=\"v\"><font color=\"") + kStaleInk +
                                        "\">" + value + "</font></td>";
    if (!held) {
      dot.Uses(kMarkStale);
    }
    // A slot holds its value alone: whether it is on the stack is Top's fact,
    // so a Pop changes Top, never the slot it leaves.
    dot.Node(name, "shape=plaintext label=" + SlotLabel(cell, std::to_string(slot.Index)),
             {name, "slot " + std::to_string(slot.Index), literal});
    if (top.Is == SlotIndex::Names::kSlot && slot.Index == top.Value) {
      topEnd = name + ":v:n";
      topX = kSlotStep * column;
    }
    place(name);
  }
  const int pictured = next;
  const std::string restName = pictured < scene.Size ? "rest" : "end";
  const std::string rest = pictured < scene.Size
                               ? "... " + std::to_string(scene.Size - pictured) + " more"
                               : std::string("end");
  dot.Node(
      restName,
      std::string("shape=plaintext label=<<font color=\"") + kMutedInk + "\">" + rest + "</font>>",
      {"", restName, ""});
  // The words after the last slot begin clear of it, however long.
  const double restX =
      kSlotStep * (column - 1) + std::max(kSlotStep, kSlotHalf + WordWidth(rest) / 2);
  if (top.Is == SlotIndex::Names::kPastTheEnd) {
    topEnd = restName + ":n";
    topX = restX;
  }
  dot.Place(restName, restX, 0);
  if (!topEnd.empty()) {
    dot.Pointer("Top", topEnd);
  } else {
    dot.Node("pTop",
             "shape=plaintext label=" + QuotedLabel("Top " + std::to_string(top.Value)) +
                 std::string(" fontcolor=\"") + kDanglingInk + "\"",
             {"", "Top", ""});
    topX = -kSlotStep * 2;
  }
  dot.Place("pTop", topX, kPointerRise);

  std::string alt = std::to_string(scene.Size) + " slots, ";
  if (scene.Held == 0) {
    alt += "empty";
  } else {
    alt += std::to_string(scene.Held) + " from the bottom:";
    int told = 0;  // the slot after the last one told
    for (const int slot : scene.Order) {
      if (slot > told) {
        alt += " … " + std::to_string(slot - told) + " more";
      }
      alt += " " + scene.Text(*scene.Slot(slot));
      told = slot + 1;
    }
  }
  alt += "; Top " + std::to_string(top.Value);
  if (scene.Full) {
    alt += ", full";
  }
  return dot.Finish(alt);
}

}  // namespace

Picture Draw(const StaticStack& stack) { return DrawStack(SceneOf(stack)); }

Picture Draw(const ArrayStack& stack) { return DrawStack(SceneOf(stack)); }

Picture DrawUnder(const StaticStack& stack, const Overlay& /*overlay*/) { return Draw(stack); }

Picture DrawUnder(const ArrayStack& stack, const Overlay& /*overlay*/) { return Draw(stack); }

}  // namespace ds::draw
