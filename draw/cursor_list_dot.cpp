#include "draw/cursor_list_dot.h"

#include <string>
#include <vector>

#include "draw/dot_writer.h"
#include "draw/inks.h"
#include "draw/slot_scene.h"

namespace ds::draw {
namespace {

std::string Slot(int index) { return "slot" + std::to_string(index); }

std::string IndexText(int index) { return index == -1 ? "none" : std::to_string(index); }

constexpr std::size_t kValue = 0;
constexpr std::size_t kPrev = 1;
constexpr std::size_t kNext = 2;

// A slot's table: its Value, Prev and Next, a stale value in grey on grey.
std::string SlotLabel(const SlotScene& scene, const SceneSlot& slot) {
  const auto cell = [&](std::size_t field, const std::string& text) {
    return scene.IsStale(slot, field)
               ? std::string("<td bgcolor=\"") + kStaleGround + std::string("\"><font color=\"") +
                     kStaleInk + "\">" + text + "</font></td>"
               : "<td>" + text + "</td>";
  };
  return "<<table border=\"0\" cellborder=\"1\" cellspacing=\"0\" cellpadding=\"3\">"
         "<tr><td colspan=\"2\" border=\"0\">slot " +
         std::to_string(slot.Index) + "</td></tr><tr><td>Value</td>" +
         cell(kValue, scene.Text(slot, kValue)) + "</tr><tr><td>Prev</td>" +
         cell(kPrev, IndexText(slot.Values[kPrev])) + "</tr><tr><td>Next</td>" +
         cell(kNext, IndexText(slot.Values[kNext])) + "</tr></table>>";
}

std::string Slots(const std::vector<int>& slots) {
  std::string text;
  for (const int slot : slots) {
    text += (text.empty() ? "" : ", ") + std::to_string(slot);
  }
  return text.empty() ? "none" : text;
}

// The slots stand in a row in index order, whatever the chains say: a
// slot never moves. The list's arrows bow above the row, the free chain's
// below it; Head and Current stand above their slots, Free below.
constexpr double kSlotStep = 1.35;  // inches between neighbouring slots
constexpr double kPointerRise = 1.05;
// Head and Current on one slot stand this far either side of it.
constexpr double kPointerAside = kSlotStep / 4;
// The words of a slot the call holds stand under it, right of where the
// word of a call's variable that refers to the slot sends its arrow up and
// below the free chain's arrows, along the slots' feet (above it Current's
// arrow may come down to the slot, labelled). The slot itself keeps its
// size, so that no arrow passing it comes to lie on it.
constexpr Point kHeldWords{0.36, -0.8};

Point SlotPlace(int index) { return {kSlotStep * index, 0}; }

// What the words say a slot holds, compared between pictures: its three
// fields, whichever chain it is on. A slot joins or leaves a chain when
// another slot's Next or Head or Free is written; only a write to the slot
// itself changes it.
std::string SlotContent(const SlotScene& scene, const SceneSlot& slot) {
  return scene.Text(slot, kValue) + ", Prev " + IndexText(slot.Values[kPrev]) + ", Next " +
         IndexText(slot.Values[kNext]);
}

Picture DrawUninitialised(const SlotScene& scene) {
  DotWriter dot("digraph", "rankdir=LR");
  for (const SceneSlot& slot : scene.Slots) {
    dot.Node(Slot(slot.Index), "shape=plaintext label=" + SlotLabel(scene, slot),
             {Slot(slot.Index), "slot " + std::to_string(slot.Index), "not yet initialised"});
    dot.Place(Slot(slot.Index), SlotPlace(slot.Index).X, 0);
  }
  dot.Node("uninitialised",
           std::string("shape=plaintext label=\"not yet initialised: Init makes the list and its "
                       "free chain\" fontcolor=\"") +
               kDanglingInk + "\"",
           {"", "not yet initialised", ""});
  dot.Place("uninitialised", SlotPlace(kCursorListCapacity - 1).X / 2, kPointerRise);
  return dot.Finish("not yet initialised: Head " + std::to_string(scene.Index("Head").Value) +
                    ", Free " + std::to_string(scene.Index("Free").Value) + ", Current " +
                    std::to_string(scene.Index("Current").Value) +
                    "; Init makes the list and its free chain");
}

Picture DrawCursorList(const SlotScene& scene) {
  if (scene.Uninitialised) {
    return DrawUninitialised(scene);
  }
  DotWriter dot("digraph", "rankdir=LR nodesep=0.3 ranksep=0.35");
  for (const SceneSlot& slot : scene.Slots) {
    if (slot.Holds == SlotHolds::kStale) {
      dot.Uses(kMarkStale);
    }
    dot.Node(Slot(slot.Index), "shape=plaintext label=" + SlotLabel(scene, slot),
             {Slot(slot.Index), "slot " + std::to_string(slot.Index), SlotContent(scene, slot)});
    dot.Place(Slot(slot.Index), SlotPlace(slot.Index).X, 0);
    if (slot.Holds == SlotHolds::kByTheCall) {
      const std::string held = Slot(slot.Index) + "Held";
      dot.Node(held,
               std::string("shape=plaintext fontsize=9 label=\"held by the call\" fontcolor=\"") +
                   kVariableInk + "\"",
               {"", "held by the call", ""});
      dot.Place(held, SlotPlace(slot.Index).X + kHeldWords.X, kHeldWords.Y);
    }
  }
  const auto chainArrows = [&](const std::vector<int>& chain, const char* colour,
                               const char* side) {
    for (std::size_t i = 0; i + 1 < chain.size(); ++i) {
      dot.Edge(Slot(chain[i]) + side, Slot(chain[i + 1]) + side,
               std::string("color=\"") + colour + "\"", "Next");
    }
  };
  chainArrows(scene.Order, kPointerInk, ":n");
  chainArrows(scene.FreeChain, kFreeChainInk, ":s");

  // A pointer above (`rise` > 0) or below its slot; one that holds no slot
  // ends on null left of the row. That place is kept for it, unseen,
  // wherever it stands: the picture's frame, and every slot in it, stays
  // put when a pointer alone moves.
  const auto pointer = [&](const SlotIndex& index, double rise, double aside) {
    const std::string label(index.Name);
    const std::string name = "p" + label;
    if (index.Is == SlotIndex::Names::kSlot) {
      dot.Pointer(label, Slot(index.Value) + (rise > 0 ? ":n" : ":s"));
      dot.Place(name, SlotPlace(index.Value).X + aside, rise);
    } else {
      const std::string null = dot.Null();
      dot.Pointer(label, null);
      dot.Place(name, -kSlotStep + aside, rise);
      dot.Place(null, -kSlotStep + aside, rise / 3);
    }
    dot.Node(name + "Room", "shape=plaintext style=invis label=<" + LabelMarkup(label) + ">");
    dot.Place(name + "Room", -kSlotStep + aside, rise);
  };
  pointer(scene.Index("Head"), kPointerRise, -kPointerAside);
  pointer(scene.Index("Free"), -kPointerRise, 0);
  const SlotIndex& current = scene.Index("Current");
  std::string currentWords = "Current " + IndexText(current.Value);
  if (current.Dangling) {
    dot.Node("pCurrent",
             std::string("shape=plaintext label=\"Current\" fontcolor=\"") + kDanglingInk + "\"",
             {"", "Current", ""});
    dot.Place("pCurrent", SlotPlace(current.Value).X + kPointerAside, kPointerRise);
    dot.Edge("pCurrent", Slot(current.Value) + ":n",
             std::string("color=\"") + kDanglingInk + "\" style=dashed label=\"not listed\"");
    dot.Uses(kMarkDangling);
    currentWords = DanglingWords(scene, current);
  } else {
    pointer(current, kPointerRise, kPointerAside);
    if (current.Is == SlotIndex::Names::kSlot) {
      currentWords = "Current on slot " + std::to_string(current.Value);
    }
  }

  std::string values;
  for (const int slot : scene.Order) {
    values += (values.empty() ? "" : ", ") + scene.Text(*scene.Slot(slot), kValue);
  }
  std::string alt =
      scene.Order.empty() ? "list empty" : "list " + values + " in slots " + Slots(scene.Order);
  alt += "; free chain: " + Slots(scene.FreeChain) + "; " + currentWords;
  for (const std::string& held : HeldByTheCallWords(scene)) {
    alt += "; " + held;
  }
  return dot.Finish(alt);
}

}  // namespace

Picture Draw(const CursorList& list) { return DrawCursorList(SceneOf(list)); }

Picture DrawUnder(const CursorList& list, const Overlay& /*overlay*/) {
  return DrawCursorList(SceneOf(list, true));
}

}  // namespace ds::draw
