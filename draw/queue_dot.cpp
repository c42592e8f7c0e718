#include "draw/queue_dot.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "draw/dot_writer.h"
#include "draw/limits.h"

namespace ds::draw {
namespace {

// What both forms hold: Size slots at Data, and the two indices.
struct Ring {
  const int* Data;
  int Size;
  int Head;
  int Tail;
};

bool IsSlot(const Ring& ring, int index) { return index >= 0 && index < ring.Size; }

// The slots holding values, oldest first; none if an index is out of range.
std::vector<int> Occupied(const Ring& ring) {
  std::vector<int> slots;
  if (!IsSlot(ring, ring.Head) || !IsSlot(ring, ring.Tail)) {
    return slots;
  }
  for (int slot = ring.Head; slot != ring.Tail; slot = (slot + 1) % ring.Size) {
    slots.push_back(slot);
  }
  return slots;
}

// A ring of more slots than kMostSlotsDrawn (a class's capacity goes up to
// 100000) is drawn by the slots a learner follows: the first and the last
// (where it wraps), a few either side of Head and of Tail, and the values
// from Head up to kMostSlotsDrawn in all; each run of slots left out is one
// cell that counts them.
constexpr int kAroundIndex = 2;

std::vector<bool> SlotsDrawn(const Ring& ring, const std::vector<int>& occupied) {
  std::vector<bool> drawn(static_cast<std::size_t>(ring.Size), ring.Size <= kMostSlotsDrawn);
  if (ring.Size <= kMostSlotsDrawn) {
    return drawn;
  }
  const auto draw = [&](int slot) {
    if (IsSlot(ring, slot)) {
      drawn[static_cast<std::size_t>(slot)] = true;
    }
  };
  draw(0);
  draw(ring.Size - 1);
  for (int near = -kAroundIndex; near <= kAroundIndex; ++near) {
    draw(ring.Head + near);
    draw(ring.Tail + near);
  }
  const std::size_t values = kMostSlotsDrawn - 2 - 4 * (2 * kAroundIndex + 1);
  for (std::size_t i = 0; i < occupied.size() && i < values; ++i) {
    draw(occupied[i]);
  }
  return drawn;
}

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
         "</tr><tr><td port=\"i\" border=\"0\"><font color=\"#777777\">" + index +
         "</font></td></tr></table>>";
}

Picture DrawRing(const Ring& ring) {
  const std::vector<int> occupied = Occupied(ring);
  std::vector<bool> holds(static_cast<std::size_t>(ring.Size), false);
  for (const int slot : occupied) {
    holds[static_cast<std::size_t>(slot)] = true;
  }
  const bool full = occupied.size() + 1 == static_cast<std::size_t>(ring.Size);
  const std::vector<bool> drawn = SlotsDrawn(ring, occupied);

  std::size_t widest = 1;
  for (int slot = 0; slot < ring.Size; ++slot) {
    if (drawn[static_cast<std::size_t>(slot)]) {
      widest = std::max(widest, std::to_string(ring.Data[slot]).size());
    }
  }
  const double step = std::max(0.75, 0.3 + kCharacter * static_cast<double>(widest)) + kSlotGap;

  DotWriter dot("digraph", "rankdir=TB");
  std::vector<double> places(static_cast<std::size_t>(ring.Size), 0);
  int column = 0;
  for (int slot = 0; slot < ring.Size; ++slot, ++column) {
    const double x = step * column;
    if (!drawn[static_cast<std::size_t>(slot)]) {
      const int first = slot;
      while (slot + 1 < ring.Size && !drawn[static_cast<std::size_t>(slot) + 1]) {
        ++slot;
      }
      const std::string name = "gap" + std::to_string(first);
      dot.Node(name, "shape=plaintext label=" +
                         SlotLabel("<td border=\"0\"><font color=\"#777777\">… " +
                                       std::to_string(slot - first + 1) + "</font></td>",
                                   ""));
      dot.Place(name, x, 0);
      continue;
    }
    places[static_cast<std::size_t>(slot)] = x;
    const std::string value = std::to_string(ring.Data[slot]);
    std::string cell;
    if (holds[static_cast<std::size_t>(slot)]) {
      cell = "<td port=\"v\" bgcolor=\"#cfe2ff\">" + value + "</td>";
    } else if (full && slot == ring.Tail) {
      cell = "<td port=\"v\" bgcolor=\"#f2f2f2\"><font color=\"#999999\">" + value +
             "</font><br/><font point-size=\"9\">kept free</font></td>";
    } else {
      cell = "<td port=\"v\"><font color=\"#999999\">" + value + "</font></td>";
    }
    if (!holds[static_cast<std::size_t>(slot)]) {
      dot.Uses(kMarkStale);
    }
    // A slot holds its value alone: whether it is in the queue is Head's and
    // Tail's fact, so an index that moves changes the index, never the slot.
    dot.Node(SlotName(slot), "shape=plaintext label=" + SlotLabel(cell, std::to_string(slot)),
             {SlotName(slot), "slot " + std::to_string(slot), value});
    dot.Place(SlotName(slot), x, 0);
  }

  // The arrow that says the values wrap runs under the row, below Tail's
  // word, through two corners.
  const bool wraps = !occupied.empty() && occupied.back() < occupied.front();
  if (wraps) {
    const char* line = "color=\"#1f4e8c\" style=dashed";
    dot.Node("wrap0", "shape=point width=0.02 color=\"#1f4e8c\"");
    dot.Place("wrap0", places[static_cast<std::size_t>(ring.Size - 1)], -kWrapDrop);
    dot.Node("wrap1", "shape=point width=0.02 color=\"#1f4e8c\"");
    dot.Place("wrap1", places[0], -kWrapDrop);
    dot.Edge(SlotName(ring.Size - 1) + ":i:s", "wrap0", std::string(line) + " arrowhead=none",
             kContinued);
    dot.Edge("wrap0", "wrap1", std::string(line) + " arrowhead=none label=\"wraps\"", kContinued);
    dot.Edge("wrap1", SlotName(0) + ":i:s", line, kContinued);
  }
  const auto pointer = [&](const char* label, int index, double rise) {
    const std::string name = std::string("p") + label;
    if (IsSlot(ring, index)) {
      dot.Pointer(label, SlotName(index) + (rise > 0 ? ":v:n" : ":i:s"));
      dot.Place(name, places[static_cast<std::size_t>(index)], rise);
    } else {
      const std::string null = dot.Null();
      dot.Pointer(label, null);
      dot.Place(name, -step, rise);
      dot.Place(null, -step, rise / 3);
    }
  };
  pointer("Head", ring.Head, kPointerRise);
  pointer("Tail", ring.Tail, -kPointerRise);

  std::string alt = std::to_string(ring.Size) + " slots, ";
  if (occupied.empty()) {
    alt += "empty";
  } else {
    alt += std::to_string(occupied.size()) + (occupied.size() == 1 ? " value" : " values") +
           " from Head:";
    const std::size_t listed = std::min<std::size_t>(occupied.size(), kMostSlotsDrawn);
    for (std::size_t i = 0; i < listed; ++i) {
      alt += " " + std::to_string(ring.Data[occupied[i]]);
    }
    if (listed < occupied.size()) {
      alt += " and " + std::to_string(occupied.size() - listed) + " more";
    }
  }
  alt +=
      "; Head at slot " + std::to_string(ring.Head) + ", Tail at slot " + std::to_string(ring.Tail);
  if (full) {
    alt += "; full";
  }
  if (wraps) {
    alt += "; wraps around";
  }
  return dot.Finish(alt);
}

}  // namespace

Picture Draw(const StaticQueue& queue) {
  return DrawRing({queue.Data, kStaticQueueCapacity, queue.Head, queue.Tail});
}

Picture Draw(const ArrayQueue& queue) {
  return DrawRing({queue.Data, queue.Size, queue.Head, queue.Tail});
}

Picture DrawUnder(const StaticQueue& queue, const Overlay& /*overlay*/) { return Draw(queue); }

Picture DrawUnder(const ArrayQueue& queue, const Overlay& /*overlay*/) { return Draw(queue); }

}  // namespace ds::draw
