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
#include "draw/text_reach.h"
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

// The key as the tree drawings write it: unquoted, but the empty key as "".
std::string KeyText(const std::string& key, Charset charset) {
  return key.empty() ? "\"\"" : text::ShortVisible(key, GlyphsOf(charset).Ellipsis);
}

// The nodes the call's pointers of `type` hold apart from the drawing's
// own (unlinked, not yet freed), and those their `links` reach beyond the
// drawing's own, as the DOT picture draws them: each once, in the order of
// discovery, none the call has freed, at most `most` of them.
template <typename NodeType, typename Holds, typename Links>
std::vector<const NodeType*> HeldApart(const Overlay* overlay, std::string_view type, Holds drawn,
                                       Links links, std::size_t most) {
  if (overlay == nullptr) {
    return {};
  }
  std::vector<const NodeType*> held;
  for (const NodeType* node : HeldNodes<NodeType>(*overlay, type)) {
    if (!drawn(node)) {
      held.push_back(node);
    }
  }
  const auto beyond = [&](const NodeType& node) {
    auto linked = links(node);
    for (const NodeType*& link : linked) {
      if (link != nullptr && drawn(link)) {
        link = nullptr;
      }
    }
    return linked;
  };
  const Reached<NodeType> apart(held, beyond, overlay->Freed);
  std::vector<const NodeType*> nodes;
  for (const NodeType* node : apart.Nodes()) {
    if (nodes.size() == most) {
      break;
    }
    nodes.push_back(node);
  }
  return nodes;
}

// A node in words, by `value(node)`: "5", or "5 (held apart)" for one of
// `apart`; null, a node the call has freed (`freed`) or one not drawn. Its
// fields are read only when `drawn(node)` or it is one of `apart`.
template <typename NodeType, typename Holds, typename Value>
std::string NodeWords(const NodeType* node, Holds drawn, const std::vector<const NodeType*>& apart,
                      const std::vector<std::uintptr_t>& freed, Value value) {
  if (node == nullptr) {
    return "null";
  }
  if (drawn(node)) {
    return value(*node);
  }
  if (std::find(apart.begin(), apart.end(), node) != apart.end()) {
    return value(*node) + " (held apart)";
  }
  const bool isFreed =
      std::find(freed.begin(), freed.end(), stepping::AddressOf(node)) != freed.end();
  return isFreed ? "a freed node" : "a node not drawn";
}

// The lines under a drawing for the nodes held apart from it, each with
// its links as `links(node)` gives them, named: "held apart: 5, Prev ──▶ 1,
// Next ──▶ 9".
template <typename NodeType, typename Holds, typename Value, typename Links>
void AddHeldApart(Drawing& drawing, const std::vector<const NodeType*>& apart, Holds drawn,
                  const std::vector<std::uintptr_t>& freed, Value value, Links links,
                  Charset charset) {
  for (const NodeType* node : apart) {
    std::string line = "held apart: " + value(*node);
    for (const auto& [name, link] : links(*node)) {
      line +=
          std::string(", ") + name + ArrowTo(NodeWords(link, drawn, apart, freed, value), charset);
    }
    drawing.push_back(std::move(line));
  }
}

std::array<std::pair<const char*, const TreeNode*>, 2> NamedTreeLinks(const TreeNode& node) {
  return {{{"Left", node.Left}, {"Right", node.Right}}};
}

std::array<const TreeNode*, 2> TreeLinks(const TreeNode& node) { return {node.Left, node.Right}; }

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

Drawing DrawText(const SearchTree& tree, const TreeIterator& iterator, bool walkIsCurrent,
                 Charset charset, const Overlay& overlay) {
  const std::vector<std::uintptr_t>& freed = overlay.Freed;
  const auto reached = ReachedInTree(tree.Root, kMostTreeNodesDrawn + 1, freed);
  Drawing drawing;
  if (reached.empty()) {
    drawing.push_back(tree.Root == nullptr ? "Root: null" : "Root: freed");
  } else if (reached.size() > kMostTreeNodesDrawn) {
    drawing.push_back("(more than " + std::to_string(kMostTreeNodesDrawn) +
                      " nodes: too many to draw; printindented shows them all)");
  } else {
    TreeShape shape;
    for (const TreeNode* node : reached) {
      shape.Vertices.push_back({KeyText(node->Key, charset), -1, -1});
    }
    // A freed child is a leaf of its own after the nodes reached, "freed",
    // never read.
    const auto child = [&](const TreeNode* of) {
      if (std::find(freed.begin(), freed.end(), stepping::AddressOf(of)) == freed.end()) {
        return PositionAmong(reached, of);
      }
      shape.Vertices.push_back({"freed", -1, -1});
      return static_cast<int>(shape.Vertices.size()) - 1;
    };
    for (std::size_t i = 0; i < reached.size(); ++i) {
      const int left = child(reached[i]->Left);
      shape.Vertices[i].Left = left;
      shape.Vertices[i].Right = child(reached[i]->Right);
    }
    shape.Root = 0;
    drawing = DrawTree(shape, charset);
  }
  if (reached.size() <= kMostTreeNodesDrawn) {
    const auto inTree = [&](const TreeNode* node) {
      return std::find(reached.begin(), reached.end(), node) != reached.end();
    };
    AddHeldApart(
        drawing, HeldApart<TreeNode>(&overlay, "TreeNode*", inTree, TreeLinks, kMostTreeNodesDrawn),
        inTree, freed, [&](const TreeNode& node) { return KeyText(node.Key, charset); },
        NamedTreeLinks, charset);
  }
  const NodeStack& stack = iterator.Stack;
  std::string walk = "iterator stack, bottom to top:";
  if (stack.Top == 0) {
    walk += " empty (no walk in progress)";
  } else if (!walkIsCurrent || !freed.empty()) {
    walk += " " + std::to_string(stack.Top) +
            " entries, not followed: the tree changed after the walk started";
  } else {
    for (int i = 0; i < stack.Top; ++i) {
      walk += (i == 0 ? " " : ", ") + KeyText(stack.Data[i]->Key, charset);
    }
  }
  drawing.push_back(walk);
  return drawing;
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
