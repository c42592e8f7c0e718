#include "draw/text_structures.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>

#include "draw/overlay.h"
#include "draw/reach.h"
#include "draw/text_scene.h"
#include "draw/text_shapes.h"
#include "draw/walks.h"
#include "stepping/recorder.h"
#include "text/literal.h"

namespace ds::draw {
namespace {

// Slots 0 to size - 1 as one table row, indices as markers; a long array is
// cut after the highest slot an index names.
CellGrid SlotRow(int size, const std::vector<Marker>& indices, auto cellOf) {
  int shown = size;
  if (size > kMostSlotsInTerminal) {
    int highest = 0;
    for (const auto& index : indices) {
      highest = std::max(highest, index.Target);
    }
    shown = std::min(size, std::max(kMostSlotsInTerminal / 2, highest + 1));
  }
  CellGrid table;
  table.Rows.emplace_back();
  table.RowLabels.emplace_back();
  for (int slot = 0; slot < shown; ++slot) {
    table.ColumnHeads.push_back(std::to_string(slot));
    table.Rows[0].push_back(cellOf(slot));
  }
  if (shown < size) {
    table.After = "(" + std::to_string(size) + " slots in all)";
  }
  for (auto marker : indices) {
    if (marker.Target > shown) {
      marker.Target = shown;  // beyond the cut: drawn after the last slot shown
    }
    table.Markers.push_back(marker);
  }
  return table;
}

Marker SlotMarker(const char* name, int slot, int size) {
  if (slot < 0 || slot > size) {
    return {name, -1, std::to_string(slot)};
  }
  return {name, slot, ""};
}

// The table, and the legend when some value in it is stale.
Drawing WithLegend(Drawing drawing, bool anyStale, std::string_view meaning, Ink ink) {
  if (anyStale) {
    drawing.push_back(StaleLegend(meaning, ink));
  }
  return drawing;
}

// Whether the queue holds the value in `slot`: the slots from Head up to,
// not including, Tail, round the end. With an index outside the array,
// which slots it holds cannot be told, and none is called stale.
bool InQueue(int head, int tail, int size, int slot) {
  if (head < 0 || head >= size || tail < 0 || tail >= size) {
    return true;
  }
  return head <= tail ? slot >= head && slot < tail : slot >= head || slot < tail;
}

template <typename Queue>
Drawing DrawQueue(const Queue& queue, const int* data, int size, Charset charset, Ink ink) {
  bool anyStale = false;
  const CellGrid table =
      SlotRow(size, {SlotMarker("Head", queue.Head, size), SlotMarker("Tail", queue.Tail, size)},
              [&](int slot) {
                std::string value = std::to_string(data[slot]);
                if (InQueue(queue.Head, queue.Tail, size, slot)) {
                  return value;
                }
                anyStale = true;
                return Stale(value, ink);
              });
  return WithLegend(DrawTable(table, charset), anyStale,
                    "a stale value, left in a slot outside Head to Tail: not in the queue", ink);
}

Drawing DrawStack(const char* data, int size, int top, Charset charset, Ink ink) {
  bool anyStale = false;
  const CellGrid table = SlotRow(size, {SlotMarker("Top", top, size)}, [&](int slot) {
    std::string value = text::CharLiteral(data[slot]);
    if (slot < top) {
      return value;
    }
    anyStale = true;
    return Stale(value, ink);
  });
  return WithLegend(DrawTable(table, charset), anyStale,
                    "a stale character, left in a slot at or above Top: not on the stack", ink);
}

// The slots of a cursor-list chain from `first`, written "2 → 0 → 1", up to
// the end of the chain as CursorChain walks it.
std::string ChainText(const CursorList& list, int first, Charset charset) {
  std::string text;
  const std::string arrow = std::string(" ") + (charset == Charset::kAscii ? "->" : "→") + " ";
  for (const int slot : CursorChain(list, first)) {
    text += (text.empty() ? "" : arrow) + std::to_string(slot);
  }
  return text.empty() ? "none" : text;
}

// A record declared value-initialised and never given to Init: every field
// 0, so that Head and Free both name slot 0, which no list can do.
bool NeverInitialised(const CursorList& list) {
  const auto zero = [](const CursorItem& item) {
    return item.Value == 0 && item.Prev == 0 && item.Next == 0;
  };
  return list.Head == 0 && list.Free == 0 && list.Current == 0 &&
         std::all_of(std::begin(list.Data), std::end(list.Data), zero);
}

}  // namespace

Drawing DrawText(const CursorList& list, Charset charset, Ink ink) {
  if (NeverInitialised(list)) {
    return {
        "(not yet initialised: every field is 0 until Init links the slots into the free "
        "chain)"};
  }
  const std::vector<int> onList = CursorChain(list, list.Head);
  CellGrid table;
  table.RowLabels = {"Value", "Prev", "Next"};
  table.Rows.resize(3);
  bool anyStale = false;
  for (int slot = 0; slot < kCursorListCapacity; ++slot) {
    // A slot off the list keeps only Next, its link on the free chain.
    const bool stale = std::find(onList.begin(), onList.end(), slot) == onList.end();
    const auto shown = [&](int field) {
      return stale ? Stale(std::to_string(field), ink) : std::to_string(field);
    };
    anyStale = anyStale || stale;
    table.ColumnHeads.push_back(std::to_string(slot));
    table.Rows[0].push_back(shown(list.Data[slot].Value));
    table.Rows[1].push_back(shown(list.Data[slot].Prev));
    table.Rows[2].push_back(std::to_string(list.Data[slot].Next));
  }
  for (const auto& [name, slot] : {std::pair{"Head", list.Head}, std::pair{"Current", list.Current},
                                   std::pair{"Free", list.Free}}) {
    table.Markers.push_back(slot >= 0 && slot < kCursorListCapacity
                                ? Marker{name, slot, ""}
                                : Marker{name, -1, std::to_string(slot)});
  }
  Drawing drawing = DrawTable(table, charset);
  drawing.push_back("list: " + ChainText(list, list.Head, charset));
  drawing.push_back("free: " + ChainText(list, list.Free, charset));
  return WithLegend(std::move(drawing), anyStale,
                    "a stale Value or Prev of a slot off the list: a free slot keeps only Next",
                    ink);
}

Drawing DrawText(const StaticQueue& queue, Charset charset, Ink ink) {
  return DrawQueue(queue, queue.Data, kStaticQueueCapacity, charset, ink);
}

Drawing DrawText(const ArrayQueue& queue, Charset charset, Ink ink) {
  return DrawQueue(queue, queue.Data, queue.Size, charset, ink);
}

Drawing DrawText(const StaticStack& stack, Charset charset, Ink ink) {
  return DrawStack(stack.Data, kStaticStackCapacity, stack.Top, charset, ink);
}

Drawing DrawText(const ArrayStack& stack, Charset charset, Ink ink) {
  return DrawStack(stack.Data, stack.Size, stack.Top, charset, ink);
}

Drawing DrawText(std::span<const NamedArray> arrays, Charset charset) {
  CellGrid table;
  for (int i = 0; !arrays.empty() && i < arrays.front().Count; ++i) {
    table.ColumnHeads.push_back(std::to_string(i));
  }
  for (const NamedArray& array : arrays) {
    table.RowLabels.push_back(array.Name);
    std::vector<std::string>& row = table.Rows.emplace_back();
    for (int i = 0; i < array.Count; ++i) {
      row.push_back(std::to_string(array.Cells[i]));
    }
  }
  return DrawTable(table, charset);
}

Drawing DrawText(const Graph& graph, Charset charset) {
  const int count = graph.VertexCount;
  if (count <= 0) {
    return {"(no vertices)"};
  }
  if (count > kMostVerticesInTerminal) {
    return {"(" + std::to_string(count) + " vertices: too many to draw; print lists the edges)"};
  }
  CellGrid table;
  const std::string none = charset == Charset::kAscii ? "." : "·";
  for (int i = 1; i <= count; ++i) {
    table.ColumnHeads.push_back(std::to_string(i));
    table.RowLabels.push_back(std::to_string(i));
    table.Rows.emplace_back();
    for (int j = 1; j <= count; ++j) {
      table.Rows.back().push_back(graph.Matrix[i][j] == 1 ? "1" : none);
    }
  }
  return DrawTable(table, charset);
}

}  // namespace ds::draw
