#include "draw/stack_dot.h"

#include <algorithm>
#include <string>

#include "draw/dot_writer.h"
#include "draw/limits.h"
#include "text/literal.h"

namespace ds::draw {
namespace {

// Slots shown past Top at least, so that the array's emptiness shows too.
constexpr int kShownPastTop = 3;
// A stack of more slots shown than kMostSlotsDrawn is drawn by its bottom
// slots and those nearest Top, where pushes and pops happen; the slots
// between are one cell that counts them.
constexpr int kBottomSlotsDrawn = 20;

// Each slot is a node of its own, a value over its index, in a row from the
// bottom slot, so that a slot never moves; Top stands above the slot it
// designates (the first free one).
constexpr double kSlotStep = 0.62;
constexpr double kPointerRise = 0.7;
constexpr double kSlotHalf = 0.3;  // half a slot's width, and a little room

std::string SlotLabel(const std::string& cell, const std::string& index) {
  return "<<table border=\"0\" cellborder=\"1\" cellspacing=\"0\" cellpadding=\"4\"><tr>" + cell +
         "</tr><tr><td border=\"0\"><font color=\"#777777\">" + index +
         "</font></td></tr></table>>";
}

Picture DrawStack(const char* data, int size, int top) {
  const int shown = std::clamp(std::max(top, 0) + kShownPastTop, 0, size);
  DotWriter dot("digraph", "rankdir=TB");
  std::string topEnd;
  double topX = 0;
  int column = 0;
  const auto place = [&](const std::string& name) {
    dot.Place(name, kSlotStep * column, 0);
    ++column;
  };
  for (int slot = 0; slot < shown; ++slot) {
    if (shown > kMostSlotsDrawn && slot == kBottomSlotsDrawn) {
      const int skipped = shown - kMostSlotsDrawn;
      dot.Node("gap",
               "shape=plaintext label=" + SlotLabel("<td border=\"0\"><font color=\"#777777\">… " +
                                                        std::to_string(skipped) + "</font></td>",
                                                    ""));
      place("gap");
      slot += skipped - 1;
      continue;
    }
    const std::string name = "s" + std::to_string(slot);
    const std::string literal = text::CharLiteral(data[slot]);
    const std::string value = LabelMarkup(literal);
    const bool held = slot < top;
    const std::string cell =
        held ? "<td port=\"v\" bgcolor=\"#cfe2ff\">" + value + "</td>"
             : "<td port=\"v\"><font color=\"#999999\">" + value + "</font></td>";
    if (!held) {
      dot.Uses(kMarkStale);
    }
    // A slot holds its value alone: whether it is on the stack is Top's fact,
    // so a Pop changes Top, never the slot it leaves.
    dot.Node(name, "shape=plaintext label=" + SlotLabel(cell, std::to_string(slot)),
             {name, "slot " + std::to_string(slot), literal});
    if (slot == top) {
      topEnd = name + ":v:n";
      topX = kSlotStep * column;
    }
    place(name);
  }
  const std::string restName = shown < size ? "rest" : "end";
  const std::string rest =
      shown < size ? "... " + std::to_string(size - shown) + " more" : std::string("end");
  dot.Node(restName, "shape=plaintext label=<<font color=\"#777777\">" + rest + "</font>>",
           {"", restName, ""});
  // The words after the last slot begin clear of it, however long.
  const double restX =
      kSlotStep * (column - 1) + std::max(kSlotStep, kSlotHalf + WordWidth(rest) / 2);
  if (top == size) {
    topEnd = restName + ":n";
    topX = restX;
  }
  dot.Place(restName, restX, 0);
  if (!topEnd.empty()) {
    dot.Pointer("Top", topEnd);
  } else {
    dot.Node("pTop",
             "shape=plaintext label=" + QuotedLabel("Top " + std::to_string(top)) +
                 " fontcolor=\"#b00020\"",
             {"", "Top", ""});
    topX = -kSlotStep * 2;
  }
  dot.Place("pTop", topX, kPointerRise);

  std::string alt = std::to_string(size) + " slots, ";
  if (top <= 0) {
    alt += "empty";
  } else {
    alt += std::to_string(top) + " from the bottom:";
    for (int slot = 0; slot < top && slot < size; ++slot) {
      if (top > kMostSlotsDrawn && slot == kBottomSlotsDrawn) {
        const int skipped = top - kMostSlotsDrawn;
        alt += " … " + std::to_string(skipped) + " more";
        slot += skipped - 1;
        continue;
      }
      alt += " " + text::CharLiteral(data[slot]);
    }
  }
  alt += "; Top " + std::to_string(top);
  if (top == size) {
    alt += ", full";
  }
  return dot.Finish(alt);
}

}  // namespace

Picture Draw(const StaticStack& stack) {
  return DrawStack(stack.Data, kStaticStackCapacity, stack.Top);
}

Picture Draw(const ArrayStack& stack) { return DrawStack(stack.Data, stack.Size, stack.Top); }

Picture DrawUnder(const StaticStack& stack, const Overlay& /*overlay*/) { return Draw(stack); }

Picture DrawUnder(const ArrayStack& stack, const Overlay& /*overlay*/) { return Draw(stack); }

}  // namespace ds::draw
