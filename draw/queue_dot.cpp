#include "draw/queue_dot.h"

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

Picture DrawRing(const Ring& ring) {
  const std::vector<int> occupied = Occupied(ring);
  std::vector<bool> holds(static_cast<std::size_t>(ring.Size), false);
  for (const int slot : occupied) {
    holds[static_cast<std::size_t>(slot)] = true;
  }
  const bool full = occupied.size() + 1 == static_cast<std::size_t>(ring.Size);

  std::string indexes;
  std::string cells;
  for (int slot = 0; slot < ring.Size; ++slot) {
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
    for (const int slot : occupied) {
      alt += " " + std::to_string(ring.Data[slot]);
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
