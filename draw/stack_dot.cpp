#include "draw/stack_dot.h"

#include <algorithm>
#include <string>

#include "draw/dot_writer.h"
#include "text/literal.h"
#include "text/markup.h"

namespace ds::draw {
namespace {

// Slots shown past Top at least, so that the array's emptiness shows too.
constexpr int kShownPastTop = 3;
// A stack of more slots shown than this is drawn by its bottom slots and
// those nearest Top, where pushes and pops happen; the slots between are
// one cell that counts them.
constexpr int kMostSlotsDrawn = 200;
constexpr int kBottomSlotsDrawn = 20;

Picture DrawStack(const char* data, int size, int top) {
  const int shown = std::clamp(std::max(top, 0) + kShownPastTop, 0, size);
  std::string indexes;
  std::string cells;
  for (int slot = 0; slot < shown; ++slot) {
    if (shown > kMostSlotsDrawn && slot == kBottomSlotsDrawn) {
      const int skipped = shown - kMostSlotsDrawn;
      indexes += "<td border=\"0\"></td>";
      cells +=
          "<td border=\"0\"><font color=\"#777777\">… " + std::to_string(skipped) + "</font></td>";
      slot += skipped - 1;
      continue;
    }
    const std::string port = " port=\"s" + std::to_string(slot) + "\"";
    const std::string value = text::EscapeMarkup(text::CharLiteral(data[slot]));
    indexes += "<td border=\"0\"><font color=\"#777777\">" + std::to_string(slot) + "</font></td>";
    if (slot < top) {
      cells += "<td" + port + " bgcolor=\"#cfe2ff\">" + value + "</td>";
    } else {
      cells += "<td" + port + "><font color=\"#999999\">" + value + "</font></td>";
    }
  }
  if (shown < size) {
    indexes += "<td border=\"0\"></td>";
    cells += "<td port=\"rest\" border=\"0\"><font color=\"#777777\">... " +
             std::to_string(size - shown) + " more</font></td>";
  } else {
    indexes += "<td border=\"0\"></td>";
    cells += "<td port=\"end\" border=\"0\"><font color=\"#777777\">end</font></td>";
  }

  DotWriter dot("digraph", "rankdir=TB");
  dot.Node("slots",
           "shape=plaintext label=<<table border=\"0\" cellborder=\"1\" cellspacing=\"0\" "
           "cellpadding=\"4\"><tr>" +
               cells + "</tr><tr>" + indexes + "</tr></table>>");
  if (top >= 0 && top < shown) {
    dot.Pointer("Top", "slots:s" + std::to_string(top) + ":n");
  } else if (top == size) {
    dot.Pointer("Top", "slots:end:n");
  } else {
    dot.Node("pTop",
             "shape=plaintext label=\"Top " + std::to_string(top) + "\" fontcolor=\"#b00020\"");
  }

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
  return {dot.Text(), alt};
}

}  // namespace

Picture Draw(const StaticStack& stack) {
  return DrawStack(stack.Data, kStaticStackCapacity, stack.Top);
}

Picture Draw(const ArrayStack& stack) { return DrawStack(stack.Data, stack.Size, stack.Top); }

}  // namespace ds::draw
