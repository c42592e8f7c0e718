#include "draw/queue_dot.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "draw/dot_writer.h"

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

// A ring of more slots than this (a class's capacity goes up to 100000) is
// drawn by the slots a learner follows: the first and the last (where it
// wraps), a few either side of Head and of Tail, and the values from Head up
// to kMostSlotsDrawn in all; each run of slots left out is one cell that
// counts them.
constexpr int kMostSlotsDrawn = 200;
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

Picture DrawRing(const Ring& ring) {
  const std::vector<int> occupied = Occupied(ring);
  std::vector<bool> holds(static_cast<std::size_t>(ring.Size), false);
  for (const int slot : occupied) {
    holds[static_cast<std::size_t>(slot)] = true;
  }
  const bool full = occupied.size() + 1 == static_cast<std::size_t>(ring.Size);

  const std::vector<bool> drawn = SlotsDrawn(ring, occupied);
  std::string indexes;
  std::string cells;
  for (int slot = 0; slot < ring.Size; ++slot) {
    if (!drawn[static_cast<std::size_t>(slot)]) {
      const int first = slot;
      while (slot + 1 < ring.Size && !drawn[static_cast<std::size_t>(slot) + 1]) {
        ++slot;
      }
      indexes += "<td border=\"0\"></td>";
      cells += "<td border=\"0\"><font color=\"#777777\">… " + std::to_string(slot - first + 1) +
               "</font></td>";
      continue;
    }
    const std::string port = " port=\"s" + std::to_string(slot) + "\"";
    const std::string value = std::to_string(ring.Data[slot]);
    indexes += "<td border=\"0\"><font color=\"#777777\">" + std::to_string(slot) + "</font></td>";
    if (holds[static_cast<std::size_t>(slot)]) {
      cells += "<td" + port + " bgcolor=\"#cfe2ff\">" + value + "</td>";
    } else if (full && slot == ring.Tail) {
      cells += "<td" + port + " bgcolor=\"#f2f2f2\"><font color=\"#999999\">" + value +
               "</font><br/><font point-size=\"9\">kept free</font></td>";
    } else {
      cells += "<td" + port + "><font color=\"#999999\">" + value + "</font></td>";
    }
  }

  DotWriter dot("digraph", "rankdir=TB");
  dot.Node("slots",
           "shape=plaintext label=<<table border=\"0\" cellborder=\"1\" cellspacing=\"0\" "
           "cellpadding=\"4\"><tr>" +
               cells + "</tr><tr>" + indexes + "</tr></table>>");
  const bool wraps = !occupied.empty() && occupied.back() < occupied.front();
  if (wraps) {
    dot.Edge("slots:s" + std::to_string(ring.Size - 1) + ":s", "slots:s0:s",
             "color=\"#1f4e8c\" style=dashed label=\"wraps\" constraint=false");
  }
  const auto pointer = [&](const char* label, int index) {
    if (IsSlot(ring, index)) {
      dot.Pointer(label, "slots:s" + std::to_string(index) + ":n");
    } else {
      dot.Pointer(label, dot.Null());
    }
  };
  pointer("Head", ring.Head);
  pointer("Tail", ring.Tail);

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
  return {dot.Text(), alt};
}

}  // namespace

Picture Draw(const StaticQueue& queue) {
  return DrawRing({queue.Data, kStaticQueueCapacity, queue.Head, queue.Tail});
}

Picture Draw(const ArrayQueue& queue) {
  return DrawRing({queue.Data, queue.Size, queue.Head, queue.Tail});
}

}  // namespace ds::draw
