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

}  // namespace

Picture Draw(const CursorList& list) {
  const std::vector<int> listChain = CursorChain(list, list.Head);
  const std::vector<int> freeChain = CursorChain(list, list.Free);
  DotWriter dot("digraph", "rankdir=LR nodesep=0.3 ranksep=0.35");
  for (int index = 0; index < kCursorListCapacity; ++index) {
    dot.Node(Slot(index), "shape=plaintext label=" +
                              SlotLabel(list.Data[index], index, Contains(listChain, index)));
  }
  // The slots stand in index order, left to right, whatever the chains say.
  for (int index = 0; index + 1 < kCursorListCapacity; ++index) {
    dot.Edge(Slot(index), Slot(index + 1), "style=invis weight=10");
  }
  const auto chainArrows = [&](const std::vector<int>& chain, const char* colour) {
    for (std::size_t i = 0; i + 1 < chain.size(); ++i) {
      dot.Edge(Slot(chain[i]), Slot(chain[i + 1]),
               std::string("color=\"") + colour + "\" constraint=false");
    }
  };
  chainArrows(listChain, kListColour);
  chainArrows(freeChain, kFreeColour);

  const auto pointer = [&](const char* label, int index) {
    if (IsSlot(index)) {
      dot.Pointer(label, Slot(index));
    } else {
      dot.Pointer(label, dot.Null());
    }
  };
  pointer("Head", list.Head);
  pointer("Free", list.Free);
  std::string current = "Current " + IndexText(list.Current);
  if (IsSlot(list.Current) && !Contains(listChain, list.Current)) {
    dot.Node("pCurrent", "shape=plaintext label=\"Current\" fontcolor=\"#b00020\"");
    dot.Edge("pCurrent", Slot(list.Current), "color=\"#b00020\" style=dashed label=\"not listed\"");
    current = "Current dangling on free slot " + std::to_string(list.Current);
  } else {
    pointer("Current", list.Current);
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
  return {dot.Text(), listed + "; free chain: " + Slots(freeChain) + "; " + current};
}

}  // namespace ds::draw
