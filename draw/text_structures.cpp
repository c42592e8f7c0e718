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
#include "draw/text_shapes.h"
#include "draw/walks.h"
#include "stepping/recorder.h"
#include "text/literal.h"

namespace ds::draw {
namespace {

constexpr const char* kDangling = "a freed node (dangling)";

// A chain longer than kMostListNodesDrawn is drawn by its first boxes, from
// where every walk starts, and one word for the rest: "… 50 more"; a pointer
// to a node left out says so on its own line.

Drawing DrawCut(Chain chain, Charset charset) {
  if (chain.Boxes.size() > kMostListNodesDrawn) {
    const std::size_t left = chain.Boxes.size() - kMostListNodesDrawn;
    chain.Boxes.resize(kMostListNodesDrawn);
    if (chain.LinksBack.size() >= kMostListNodesDrawn) {
      chain.LinksBack.resize(kMostListNodesDrawn - 1);
    }
    chain.AfterLast = std::string(GlyphsOf(charset).Ellipsis) + " " + std::to_string(left) +
                      " more" + (chain.AfterLast == "null" ? "" : ", then " + chain.AfterLast);
    chain.AfterLastBothWays = false;
    for (Marker& marker : chain.Markers) {
      if (marker.Target >= static_cast<int>(kMostListNodesDrawn)) {
        marker = {marker.Name, -1, "a node not drawn"};
      }
    }
  }
  return DrawChain(chain, charset);
}

// A pointer among the reached nodes: the box it designates, or null, or
// dangling.
template <typename NodeType>
Marker PointerMarker(const char* name, const Reached<NodeType>& reached, const NodeType* pointer,
                     bool freed = false) {
  if (pointer == nullptr) {
    return {name, -1, "null"};
  }
  if (freed || !reached.Holds(pointer)) {
    return {name, -1, kDangling};
  }
  return {name, static_cast<int>(reached.Number(pointer)) - 1, ""};
}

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

// What ends a chain of `reached` nodes: null, the word for a freed node
// where the walk stopped at one, or `end`.
template <typename NodeType>
std::string AfterLast(const Reached<NodeType>& reached, const char* end = "null") {
  return reached.Freed().empty() ? end : "freed";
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

std::string ArrowTo(const std::string& target, Charset charset) {
  const Glyphs& glyphs = GlyphsOf(charset);
  return std::string(" ") + std::string(glyphs.Horizontal) + std::string(glyphs.Horizontal) +
         std::string(glyphs.ArrowRight) + " " + target;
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

// A node's value as the chains write it.
struct ValueText {
  std::string operator()(const Node& node) const { return std::to_string(node.Value); }
  std::string operator()(const QueueNode& node) const { return std::to_string(node.Value); }
  std::string operator()(const StackNode& node) const { return text::CharLiteral(node.Value); }
};

// A node's links as the held-apart lines name them.
std::array<std::pair<const char*, const Node*>, 2> BothLinks(const Node& node) {
  return {{{"Prev", node.Prev}, {"Next", node.Next}}};
}
template <typename NodeType>
std::array<std::pair<const char*, const NodeType*>, 1> NamedNext(const NodeType& node) {
  return {{{"Next", node.Next}}};
}

// The links the walks from held nodes follow, as the DOT pictures' do: a
// list's Next alone (its Prev only mirrors it).
template <typename NodeType>
std::array<const NodeType*, 1> NextLink(const NodeType& node) {
  return {node.Next};
}

// The doubly linked list as memory holds it: the row of nodes along Next
// from Head, a two-way arrow only where the node after points back along
// Prev, and under the row each Prev that does not, with where it points.
// At a step of a call (`overlay` not null), the nodes the call's pointers
// hold apart from the row (unlinked, not yet freed) follow, each with its
// links: no node the call still holds vanishes from the drawing.
template <typename List>
Drawing DrawLinkedList(const List& list, Charset charset, bool currentFreed,
                       const std::vector<std::uintptr_t>& freed, const Overlay* overlay = nullptr) {
  const auto reached = ReachedAlongNext<Node>(list.Head, freed);
  const std::vector<const Node*>& row = reached.Nodes();
  const auto inRow = [&](const Node* node) { return reached.Holds(node); };
  const std::vector<const Node*> apart =
      HeldApart<Node>(overlay, "Node*", inRow, NextLink<Node>, kMostListNodesDrawn);
  Chain chain;
  chain.AfterLast = AfterLast(reached);
  std::vector<std::string> prevs;  // the Prev links that do not point back
  const auto notBack = [&](const Node* node) {
    prevs.push_back(std::to_string(node->Value) + ".Prev" +
                    ArrowTo(NodeWords(node->Prev, inRow, apart, freed, ValueText{}), charset));
  };
  for (std::size_t i = 0; i < row.size(); ++i) {
    chain.Boxes.push_back(std::to_string(row[i]->Value));
    if (i == 0 && row[i]->Prev == nullptr) {
      chain.BeforeFirst = "null";
    } else if (i == 0 || row[i]->Prev != row[i - 1]) {
      notBack(row[i]);
    }
    if (i > 0) {
      chain.LinksBack.push_back(row[i]->Prev == row[i - 1]);
    }
  }
  chain.Markers = {PointerMarker("Head", reached, list.Head),
                   PointerMarker("Current", reached, list.Current, currentFreed)};
  Drawing drawing = DrawCut(std::move(chain), charset);
  const std::size_t told = std::min(prevs.size(), kMostListNodesDrawn);
  drawing.insert(drawing.end(), prevs.begin(), prevs.begin() + static_cast<std::ptrdiff_t>(told));
  AddHeldApart(drawing, apart, inRow, freed, ValueText{}, BothLinks, charset);
  return drawing;
}

// A singly linked chain along Next from `first`, the pointers `markers`
// give under it, then the nodes the call holds apart from it.
template <typename NodeType, typename Markers>
Drawing DrawSinglyLinked(const NodeType* first, const char* type, Markers markers, Charset charset,
                         const Overlay& overlay) {
  const auto reached = ReachedAlongNext<NodeType>(first, overlay.Freed);
  const auto inChain = [&](const NodeType* node) { return reached.Holds(node); };
  Chain chain;
  chain.AfterLast = AfterLast(reached);
  for (const NodeType* node : reached.Nodes()) {
    chain.Boxes.push_back(ValueText{}(*node));
  }
  chain.Markers = markers(reached);
  Drawing drawing = DrawCut(std::move(chain), charset);
  AddHeldApart(
      drawing,
      HeldApart<NodeType>(&overlay, type, inChain, NextLink<NodeType>, kMostListNodesDrawn),
      inChain, overlay.Freed, ValueText{}, NamedNext<NodeType>, charset);
  return drawing;
}

template <typename Queue>
Drawing DrawLinkedQueue(const Queue& queue, Charset charset, const Overlay& overlay) {
  return DrawSinglyLinked<QueueNode>(
      queue.Head, "QueueNode*",
      [&](const Reached<QueueNode>& reached) {
        return std::vector<Marker>{PointerMarker("Head", reached, queue.Head),
                                   PointerMarker("Tail", reached, queue.Tail)};
      },
      charset, overlay);
}

template <typename Stack>
Drawing DrawLinkedStack(const Stack& stack, Charset charset, const Overlay& overlay) {
  return DrawSinglyLinked<StackNode>(
      stack.Top, "StackNode*",
      [&](const Reached<StackNode>& reached) {
        return std::vector<Marker>{PointerMarker("Top", reached, stack.Top)};
      },
      charset, overlay);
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

Drawing DrawText(const LinkedListRec& list, Charset charset, bool currentFreed,
                 const std::vector<std::uintptr_t>& freed) {
  return DrawLinkedList(list, charset, currentFreed, freed);
}

Drawing DrawText(const LinkedList& list, Charset charset, bool currentFreed,
                 const std::vector<std::uintptr_t>& freed) {
  return DrawLinkedList(list, charset, currentFreed, freed);
}

Drawing DrawText(const LinkedListRec& list, Charset charset, bool currentFreed,
                 const Overlay& overlay) {
  return DrawLinkedList(list, charset, currentFreed, overlay.Freed, &overlay);
}

Drawing DrawText(const LinkedList& list, Charset charset, bool currentFreed,
                 const Overlay& overlay) {
  return DrawLinkedList(list, charset, currentFreed, overlay.Freed, &overlay);
}

Drawing DrawText(const SentinelList& list, Charset charset, bool currentFreed,
                 const Overlay& overlay) {
  // Round the ring from Nil, Nil first.
  const auto reached = ReachedAlongNext<Node>(list.Nil, overlay.Freed);
  Chain chain;
  chain.BothWays = true;
  chain.AfterLast = AfterLast(reached, "Nil");
  chain.AfterLastBothWays = true;
  chain.Boxes.emplace_back("Nil");
  for (std::size_t i = 1; i < reached.Nodes().size(); ++i) {
    chain.Boxes.push_back(std::to_string(reached.Nodes()[i]->Value));
  }
  chain.Markers = {PointerMarker("Current", reached, list.Current, currentFreed)};
  Drawing drawing = DrawCut(std::move(chain), charset);
  const auto inRing = [&](const Node* node) { return reached.Holds(node); };
  // Nil's Value is never set: it is written by its name.
  const auto value = [&](const Node& node) {
    return &node == list.Nil ? std::string("Nil") : ValueText{}(node);
  };
  AddHeldApart(drawing,
               HeldApart<Node>(&overlay, "Node*", inRing, NextLink<Node>, kMostListNodesDrawn),
               inRing, overlay.Freed, value, BothLinks, charset);
  return drawing;
}

Drawing DrawText(const LinkedQueueRec& queue, Charset charset, const Overlay& overlay) {
  return DrawLinkedQueue(queue, charset, overlay);
}

Drawing DrawText(const LinkedQueue& queue, Charset charset, const Overlay& overlay) {
  return DrawLinkedQueue(queue, charset, overlay);
}

Drawing DrawText(const LinkedStackRec& stack, Charset charset, const Overlay& overlay) {
  return DrawLinkedStack(stack, charset, overlay);
}

Drawing DrawText(const LinkedStack& stack, Charset charset, const Overlay& overlay) {
  return DrawLinkedStack(stack, charset, overlay);
}

// The tree's drawing is rendered from its scene, in draw/tree_text.cpp.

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
