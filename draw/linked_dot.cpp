#include "draw/linked_dot.h"

#include <algorithm>
#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "draw/dot_writer.h"
#include "draw/reach.h"
#include "draw/walks.h"
#include "text/literal.h"
#include "text/markup.h"

namespace ds::draw {
namespace {

// A longer chain is drawn by its first nodes from Head (Nil, Top) up to this
// many: where every operation starts its walk. The rest is one "… N more"
// box, which links and pointers to the nodes left out end on.
constexpr std::size_t kMostNodesDrawn = 200;

// The nodes drawn of those reached: the first ones along the links.
template <typename NodeType>
class Drawn {
 public:
  explicit Drawn(const Reached<NodeType>& nodes)
      : nodes_(nodes), count_(std::min(nodes.Nodes().size(), kMostNodesDrawn)) {}

  bool Holds(const NodeType* node) const {
    return nodes_.Holds(node) && nodes_.Number(node) <= count_;
  }
  std::size_t Left() const { return nodes_.Nodes().size() - count_; }
  std::span<const NodeType* const> Nodes() const { return {nodes_.Nodes().data(), count_}; }

  // The name of a node's box: its own, or the box of the nodes left out.
  std::string Name(const NodeType* node) const {
    return Holds(node) ? nodes_.Name(node) : std::string("more");
  }

  // The box of the nodes left out, when some are.
  void DrawRest(DotWriter& dot) const {
    if (Left() > 0) {
      dot.Node("more", "shape=plaintext label=\"… " + std::to_string(Left()) +
                           " more\" fontcolor=\"#777777\"");
    }
  }

 private:
  const Reached<NodeType>& nodes_;
  std::size_t count_;
};

constexpr const char* kBox =
    "shape=plaintext label=<<table border=\"0\" cellborder=\"1\" cellspacing=\"0\" "
    "cellpadding=\"4\"><tr>";

std::string LinkCell(const char* port, const char* field) {
  return std::string("<td port=\"") + port + "\">" + field + "</td>";
}

// An arrow from a link field to the node it designates, or to null.
template <typename NodeType>
void Link(DotWriter& dot, const Drawn<NodeType>& nodes, const std::string& from, const NodeType* to,
          const char* attributes) {
  dot.Edge(from, to == nullptr ? dot.Null() : nodes.Name(to), attributes);
}

// A labelled pointer held beside the links: onto its node, to null, or
// dangling when it designates no node reached.
// `freed`: the node it designated was freed, whatever node has its address
// now.
template <typename NodeType>
void Pointer(DotWriter& dot, const Reached<NodeType>& nodes, const Drawn<NodeType>& drawn,
             const char* label, const NodeType* target, bool freed = false) {
  if (target == nullptr) {
    dot.Pointer(label, dot.Null());
  } else if (!freed && nodes.Holds(target)) {
    dot.Pointer(label, drawn.Name(target));
  } else {
    dot.DanglingPointer(label);
  }
}

// Where a pointer stands, in words: "on 2", "on 5 (node 3)" when the value is
// not the only one of its kind among the valued nodes, "null" or "dangling".
template <typename NodeType, typename ValueText>
std::string Whereabouts(const Reached<NodeType>& nodes, const std::vector<const NodeType*>& valued,
                        const NodeType* target, ValueText valueText, bool freed = false) {
  if (target == nullptr) {
    return "null";
  }
  if (freed || !nodes.Holds(target)) {
    return "dangling";
  }
  int alike = 0;
  for (const NodeType* node : valued) {
    alike += node->Value == target->Value ? 1 : 0;
  }
  std::string where = "on " + valueText(target->Value);
  if (alike > 1) {
    where += " (node " + std::to_string(nodes.Number(target)) + ")";
  }
  return where;
}

std::string IntText(int value) { return std::to_string(value); }

// "3 nodes: 5, 2, 1" over the given nodes, the values of the drawn ones
// only: "250 nodes: 5, 2, ... and 50 more".
template <typename NodeType, typename ValueText>
std::string Count(const std::vector<const NodeType*>& nodes, const Drawn<NodeType>& drawn,
                  ValueText valueText) {
  if (nodes.empty()) {
    return "no nodes";
  }
  std::string text = std::to_string(nodes.size()) + (nodes.size() == 1 ? " node: " : " nodes: ");
  std::size_t written = 0;
  for (const NodeType* node : nodes) {
    if (drawn.Holds(node)) {
      text += (written++ == 0 ? "" : ", ") + valueText(node->Value);
    }
  }
  if (written < nodes.size()) {
    text += " and " + std::to_string(nodes.size() - written) + " more";
  }
  return text;
}

// The nodes of a doubly linked list in its own order, along Next from
// `start` (round the ring back to Nil for the sentinel list), then any node
// that only a Prev link reaches: so captions and layout read as the list
// does, and a broken Prev link still shows where it points.
Reached<Node> BothWays(const Node* start) {
  return Reached<Node>(ReachedAlongNext(start).Nodes(), [](const Node& node) {
    return std::vector<const Node*>{node.Next, node.Prev};
  });
}

// A doubly linked node: Prev | Value | Next, with an arrow for each link.
void DoublyLinkedNode(DotWriter& dot, const Drawn<Node>& nodes, const Node* node) {
  const std::string name = nodes.Name(node);
  dot.Node(name, std::string(kBox) + LinkCell("prev", "Prev") + "<td>" +
                     std::to_string(node->Value) + "</td>" + LinkCell("next", "Next") +
                     "</tr></table>>");
}

void DoublyLinkedArrows(DotWriter& dot, const Drawn<Node>& nodes, const Node* node) {
  const std::string name = nodes.Name(node);
  Link(dot, nodes, name + ":next:e", node->Next, "");
  Link(dot, nodes, name + ":prev:w", node->Prev, "color=\"#888888\" constraint=false");
}

Picture DrawList(const Node* head, const Node* current, bool currentFreed) {
  const Reached<Node> nodes = BothWays(head);
  const Drawn<Node> drawn(nodes);
  DotWriter dot("digraph", "rankdir=LR");
  for (const Node* node : drawn.Nodes()) {
    DoublyLinkedNode(dot, drawn, node);
  }
  drawn.DrawRest(dot);
  for (const Node* node : drawn.Nodes()) {
    DoublyLinkedArrows(dot, drawn, node);
  }
  Pointer(dot, nodes, drawn, "Head", head);
  Pointer(dot, nodes, drawn, "Current", current, currentFreed);
  return {dot.Text(), Count(nodes.Nodes(), drawn, IntText) + "; Current " +
                          Whereabouts(nodes, nodes.Nodes(), current, IntText, currentFreed)};
}

// Value | Next boxes along Next from `first`, with Head-like pointers added by
// the caller.
template <typename NodeType, typename ValueText>
void DrawSinglyLinked(DotWriter& dot, const Drawn<NodeType>& drawn, ValueText valueText) {
  for (const NodeType* node : drawn.Nodes()) {
    dot.Node(drawn.Name(node), std::string(kBox) + "<td>" +
                                   text::EscapeMarkup(valueText(node->Value)) + "</td>" +
                                   LinkCell("next", "Next") + "</tr></table>>");
  }
  drawn.DrawRest(dot);
  for (const NodeType* node : drawn.Nodes()) {
    Link(dot, drawn, drawn.Name(node) + ":next:e", node->Next, "");
  }
}

Picture DrawQueue(const QueueNode* head, const QueueNode* tail) {
  DotWriter dot("digraph", "rankdir=LR");
  const Reached<QueueNode> nodes = ReachedAlongNext(head);
  const Drawn<QueueNode> drawn(nodes);
  DrawSinglyLinked(dot, drawn, IntText);
  Pointer(dot, nodes, drawn, "Head", head);
  Pointer(dot, nodes, drawn, "Tail", tail);
  return {dot.Text(), Count(nodes.Nodes(), drawn, IntText) + "; Head " +
                          Whereabouts(nodes, nodes.Nodes(), head, IntText) + ", Tail " +
                          Whereabouts(nodes, nodes.Nodes(), tail, IntText)};
}

Picture DrawStack(const StackNode* top) {
  DotWriter dot("digraph", "rankdir=LR");
  const Reached<StackNode> nodes = ReachedAlongNext(top);
  const Drawn<StackNode> drawn(nodes);
  DrawSinglyLinked(dot, drawn, text::CharLiteral);
  Pointer(dot, nodes, drawn, "Top", top);
  return {dot.Text(),
          Count(nodes.Nodes(), drawn, text::CharLiteral) + (top == nullptr ? "" : " from Top")};
}

}  // namespace

Picture Draw(const LinkedListRec& list) { return Draw(list, false); }

Picture Draw(const LinkedList& list) { return Draw(list, false); }

Picture Draw(const SentinelList& list) { return Draw(list, false); }

Picture Draw(const LinkedListRec& list, bool currentFreed) {
  return DrawList(list.Head, list.Current, currentFreed);
}

Picture Draw(const LinkedList& list, bool currentFreed) {
  return DrawList(list.Head, list.Current, currentFreed);
}

Picture Draw(const SentinelList& list, bool currentFreed) {
  const Reached<Node> nodes = BothWays(list.Nil);
  const Drawn<Node> drawn(nodes);
  DotWriter dot("digraph", "rankdir=LR");
  std::vector<const Node*> values;
  for (const Node* node : nodes.Nodes()) {
    if (node != list.Nil) {
      values.push_back(node);
    }
  }
  for (const Node* node : drawn.Nodes()) {
    if (node == list.Nil) {
      dot.Node(drawn.Name(node), std::string(kBox) + LinkCell("prev", "Prev") +
                                     "<td bgcolor=\"#dddddd\">Nil</td>" + LinkCell("next", "Next") +
                                     "</tr></table>>");
    } else {
      DoublyLinkedNode(dot, drawn, node);
    }
  }
  drawn.DrawRest(dot);
  for (const Node* node : drawn.Nodes()) {
    DoublyLinkedArrows(dot, drawn, node);
  }
  Pointer(dot, nodes, drawn, "Nil", list.Nil);
  Pointer(dot, nodes, drawn, "Current", list.Current, currentFreed);
  const std::string current = list.Current == list.Nil
                                  ? std::string("on Nil")
                                  : Whereabouts(nodes, values, list.Current, IntText, currentFreed);
  return {dot.Text(), "Nil and " + Count(values, drawn, IntText) + "; Current " + current};
}

Picture Draw(const LinkedQueueRec& queue) { return DrawQueue(queue.Head, queue.Tail); }

Picture Draw(const LinkedQueue& queue) { return DrawQueue(queue.Head, queue.Tail); }

Picture Draw(const LinkedStackRec& stack) { return DrawStack(stack.Top); }

Picture Draw(const LinkedStack& stack) { return DrawStack(stack.Top); }

}  // namespace ds::draw
