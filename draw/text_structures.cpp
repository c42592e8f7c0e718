#include "draw/text_structures.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

#include "draw/overlay.h"
#include "draw/reach.h"
#include "draw/text_reach.h"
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

// The key as the tree drawings write it: unquoted, but the empty key as "".
std::string KeyText(const std::string& key, Charset charset) {
  return key.empty() ? "\"\"" : text::ShortVisible(key, GlyphsOf(charset).Ellipsis);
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
std::array<std::pair<const char*, const TreeNode*>, 2> NamedTreeLinks(const TreeNode& node) {
  return {{{"Left", node.Left}, {"Right", node.Right}}};
}

// The links the walks from held nodes follow, as the DOT pictures' do: a
// list's Next alone (its Prev only mirrors it), a tree node's children.
template <typename NodeType>
std::array<const NodeType*, 1> NextLink(const NodeType& node) {
  return {node.Next};
}
std::array<const TreeNode*, 2> TreeLinks(const TreeNode& node) { return {node.Left, node.Right}; }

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

}  // namespace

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
