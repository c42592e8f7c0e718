#include "draw/cursor_list_dot.h"

#include <string>
#include <vector>

#include "draw/dot_writer.h"
#include "draw/walks.h"

namespace ds::draw {
namespace {

constexpr const char* kListColour = "#1f4e8c";
constexpr const char* kFreeColour = "#d9822b";

bool IsSlot(int index) { return index >= 0 && index < kCursorListCapacity; }

std::string Slot(int index) { return "slot" + std::to_string(index); }

std::string IndexText(int index) { return index == -1 ? "none" : std::to_string(index); }

bool Contains(const std::vector<int>& slots, int slot) {
  for (const int s : slots) {
    if (s == slot) {
      return true;
    }
  }
  return false;
}

std::string SlotLabel(const CursorItem& item, int index, bool onList) {
  const std::string stale = onList ? "" : " bgcolor=\"#f2f2f2\"";
  const auto staleText = [&](const std::string& text) {
    return onList ? text : "<font color=\"#999999\">" + text + "</font>";
  };
  return "<<table border=\"0\" cellborder=\"1\" cellspacing=\"0\" cellpadding=\"3\">"
         "<tr><td colspan=\"2\" border=\"0\">slot " +
         std::to_string(index) + "</td></tr><tr><td>Value</td><td" + stale + ">" +
         staleText(std::to_string(item.Value)) + "</td></tr><tr><td>Prev</td><td" + stale + ">" +
         staleText(IndexText(item.Prev)) + "</td></tr><tr><td>Next</td><td>" +
         IndexText(item.Next) + "</td></tr></table>>";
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

Point SlotPlace(int index) { return {kSlotStep * index, 0}; }

// What the words say a slot holds, compared between pictures: its three
// fields, whichever chain it is on. A slot joins or leaves a chain when
// another slot's Next or Head or Free is written; only a write to the slot
// itself changes it.
std::string SlotContent(const CursorItem& item) {
  return std::to_string(item.Value) + ", Prev " + IndexText(item.Prev) + ", Next " +
         IndexText(item.Next);
}

// Before Init a record holds zeros, Head and Free both 0: no list has both
// chains start at one slot. Its slots are drawn as they are, and no chain.
Picture DrawUninitialised(const CursorList& list) {
  DotWriter dot("digraph", "rankdir=LR");
  for (int index = 0; index < kCursorListCapacity; ++index) {
    dot.Node(Slot(index), "shape=plaintext label=" + SlotLabel(list.Data[index], index, false),
             {Slot(index), "slot " + std::to_string(index), "not yet initialised"});
    dot.Place(Slot(index), SlotPlace(index).X, 0);
  }
  dot.Node("uninitialised",
           "shape=plaintext label=\"not yet initialised: Init makes the list and its free "
           "chain\" fontcolor=\"#b00020\"",
           {"", "not yet initialised", ""});
  dot.Place("uninitialised", SlotPlace(kCursorListCapacity - 1).X / 2, kPointerRise);
  return dot.Finish("not yet initialised: Head " + std::to_string(list.Head) + ", Free " +
                    std::to_string(list.Free) + ", Current " + std::to_string(list.Current) +
                    "; Init makes the list and its free chain");
}

}  // namespace

Picture Draw(const CursorList& list) {
  if (list.Head == list.Free && IsSlot(list.Head)) {
    return DrawUninitialised(list);
  }
  const std::vector<int> listChain = CursorChain(list, list.Head);
  const std::vector<int> freeChain = CursorChain(list, list.Free);
  DotWriter dot("digraph", "rankdir=LR nodesep=0.3 ranksep=0.35");
  for (int index = 0; index < kCursorListCapacity; ++index) {
    const bool onList = Contains(listChain, index);
    if (!onList) {
      dot.Uses(kMarkStale);
    }
    dot.Node(Slot(index), "shape=plaintext label=" + SlotLabel(list.Data[index], index, onList),
             {Slot(index), "slot " + std::to_string(index), SlotContent(list.Data[index])});
    dot.Place(Slot(index), SlotPlace(index).X, 0);
  }
  const auto chainArrows = [&](const std::vector<int>& chain, const char* colour,
                               const char* side) {
    for (std::size_t i = 0; i + 1 < chain.size(); ++i) {
      dot.Edge(Slot(chain[i]) + side, Slot(chain[i + 1]) + side,
               std::string("color=\"") + colour + "\"", "Next");
    }
  };
  chainArrows(listChain, kListColour, ":n");
  chainArrows(freeChain, kFreeColour, ":s");

  // A pointer above (`rise` > 0) or below its slot; one that holds no slot
  // ends on null left of the row. That place is kept for it, unseen,
  // wherever it stands: the picture's frame, and every slot in it, stays
  // put when a pointer alone moves.
  const auto pointer = [&](const char* label, int index, double rise, double aside) {
    const std::string name = std::string("p") + label;
    if (IsSlot(index)) {
      dot.Pointer(label, Slot(index) + (rise > 0 ? ":n" : ":s"));
      dot.Place(name, SlotPlace(index).X + aside, rise);
    } else {
      const std::string null = dot.Null();
      dot.Pointer(label, null);
      dot.Place(name, -kSlotStep + aside, rise);
      dot.Place(null, -kSlotStep + aside, rise / 3);
    }
    dot.Node(name + "Room", "shape=plaintext style=invis label=<" + LabelMarkup(label) + ">");
    dot.Place(name + "Room", -kSlotStep + aside, rise);
  };
  pointer("Head", list.Head, kPointerRise, -kPointerAside);
  pointer("Free", list.Free, -kPointerRise, 0);
  std::string current = "Current " + IndexText(list.Current);
  if (IsSlot(list.Current) && !Contains(listChain, list.Current)) {
    dot.Node("pCurrent", "shape=plaintext label=\"Current\" fontcolor=\"#b00020\"",
             {"", "Current", ""});
    dot.Place("pCurrent", SlotPlace(list.Current).X + kPointerAside, kPointerRise);
    dot.Edge("pCurrent", Slot(list.Current) + ":n",
             "color=\"#b00020\" style=dashed label=\"not listed\"");
    dot.Uses(kMarkDangling);
    current = "Current dangling on free slot " + std::to_string(list.Current);
  } else {
    pointer("Current", list.Current, kPointerRise, kPointerAside);
    if (IsSlot(list.Current)) {
      current = "Current on slot " + std::to_string(list.Current);
    }
  }

  std::string values;
  for (const int slot : listChain) {
    values += (values.empty() ? "" : ", ") + std::to_string(list.Data[slot].Value);
  }
  const std::string listed =
      listChain.empty() ? "list empty" : "list " + values + " in slots " + Slots(listChain);
  return dot.Finish(listed + "; free chain: " + Slots(freeChain) + "; " + current);
}

Picture DrawUnder(const CursorList& list, const Overlay& /*overlay*/) { return Draw(list); }

}  // namespace ds::draw
