#include "draw/linked_dot.h"

#include <string>
#include <vector>

#include "draw/dot_writer.h"
#include "draw/reach.h"
#include "draw/walks.h"
#include "text/literal.h"
#include "text/markup.h"

namespace ds::draw {
namespace {

constexpr const char* kBox =
    "shape=plaintext label=<<table border=\"0\" cellborder=\"1\" cellspacing=\"0\" "
    "cellpadding=\"4\"><tr>";

std::string LinkCell(const char* port, const char* field) {
  return std::string("<td port=\"") + port + "\">" + field + "</td>";
}

// An arrow from a link field to the node it designates, or to null.
template <typename NodeType>
void Link(DotWriter& dot, const Reached<NodeType>& nodes, const std::string& from,
          const NodeType* to, const char* attributes) {
  dot.Edge(from, to == nullptr ? dot.Null() : nodes.Name(to), attributes);
}

// A labelled pointer held beside the links: onto its node, to null, or
// dangling when it designates no node reached.
// `freed`: the node it designated was freed, whatever node has its address
// now.
template <typename NodeType>
void Pointer(DotWriter& dot, const Reached<NodeType>& nodes, const char* label,
             const NodeType* target, bool freed = false) {
  if (target == nullptr) {
    dot.Pointer(label, dot.Null());
  } else if (!freed && nodes.Holds(target)) {
    dot.Pointer(label, nodes.Name(target));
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

// "3 nodes: 5, 2, 1" over the given nodes.
template <typename NodeType, typename ValueText>
std::string Count(const std::vector<const NodeType*>& nodes, ValueText valueText) {
  if (nodes.empty()) {
    return "no nodes";
  }
  std::string text = std::to_string(nodes.size()) + (nodes.size() == 1 ? " node: " : " nodes: ");
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    text += (i == 0 ? "" : ", ") + valueText(nodes[i]->Value);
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
void DoublyLinkedNode(DotWriter& dot, const Reached<Node>& nodes, const Node* node) {
  const std::string name = nodes.Name(node);
  dot.Node(name, std::string(kBox) + LinkCell("prev", "Prev") + "<td>" +
                     std::to_string(node->Value) + "</td>" + LinkCell("next", "Next") +
                     "</tr></table>>");
}

void DoublyLinkedArrows(DotWriter& dot, const Reached<Node>& nodes, const Node* node) {
  const std::string name = nodes.Name(node);
  Link(dot, nodes, name + ":next:e", node->Next, "");
  Link(dot, nodes, name + ":prev:w", node->Prev, "color=\"#888888\" constraint=false");
}

Picture DrawList(const Node* head, const Node* current, bool currentFreed) {
  const Reached<Node> nodes = BothWays(head);
  DotWriter dot("digraph", "rankdir=LR");
  for (const Node* node : nodes.Nodes()) {
    DoublyLinkedNode(dot, nodes, node);
  }
  for (const Node* node : nodes.Nodes()) {
    DoublyLinkedArrows(dot, nodes, node);
  }
  Pointer(dot, nodes, "Head", head);
  Pointer(dot, nodes, "Current", current, currentFreed);
  return {dot.Text(), Count(nodes.Nodes(), IntText) + "; Current " +
                          Whereabouts(nodes, nodes.Nodes(), current, IntText, currentFreed)};
}

// Value | Next boxes along Next from `first`, with Head-like pointers added by
// the caller.
template <typename NodeType, typename ValueText>
Reached<NodeType> DrawSinglyLinked(DotWriter& dot, const NodeType* first, ValueText valueText) {
  Reached<NodeType> nodes = ReachedAlongNext(first);
  for (const NodeType* node : nodes.Nodes()) {
    dot.Node(nodes.Name(node), std::string(kBox) + "<td>" +
                                   text::EscapeMarkup(valueText(node->Value)) + "</td>" +
                                   LinkCell("next", "Next") + "</tr></table>>");
  }
  for (const NodeType* node : nodes.Nodes()) {
    Link(dot, nodes, nodes.Name(node) + ":next:e", node->Next, "");
  }
  return nodes;
}

Picture DrawQueue(const QueueNode* head, const QueueNode* tail) {
  DotWriter dot("digraph", "rankdir=LR");
  const Reached<QueueNode> nodes = DrawSinglyLinked(dot, head, IntText);
  Pointer(dot, nodes, "Head", head);
  Pointer(dot, nodes, "Tail", tail);
  return {dot.Text(), Count(nodes.Nodes(), IntText) + "; Head " +
                          Whereabouts(nodes, nodes.Nodes(), head, IntText) + ", Tail " +
                          Whereabouts(nodes, nodes.Nodes(), tail, IntText)};
}

Picture DrawStack(const StackNode* top) {
  DotWriter dot("digraph", "rankdir=LR");
  const Reached<StackNode> nodes = DrawSinglyLinked(dot, top, text::CharLiteral);
  Pointer(dot, nodes, "Top", top);
  return {dot.Text(),
          Count(nodes.Nodes(), text::CharLiteral) + (top == nullptr ? "" : " from Top")};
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
  DotWriter dot("digraph", "rankdir=LR");
  std::vector<const Node*> values;
  for (const Node* node : nodes.Nodes()) {
    if (node == list.Nil) {
      dot.Node(nodes.Name(node), std::string(kBox) + LinkCell("prev", "Prev") +
                                     "<td bgcolor=\"#dddddd\">Nil</td>" + LinkCell("next", "Next") +
                                     "</tr></table>>");
    } else {
      DoublyLinkedNode(dot, nodes, node);
      values.push_back(node);
    }
  }
  for (const Node* node : nodes.Nodes()) {
    DoublyLinkedArrows(dot, nodes, node);
  }
  Pointer(dot, nodes, "Nil", list.Nil);
  Pointer(dot, nodes, "Current", list.Current, currentFreed);
  const std::string current = list.Current == list.Nil
                                  ? std::string("on Nil")
                                  : Whereabouts(nodes, values, list.Current, IntText, currentFreed);
  return {dot.Text(), "Nil and " + Count(values, IntText) + "; Current " + current};
}

Picture Draw(const LinkedQueueRec& queue) { return DrawQueue(queue.Head, queue.Tail); }

Picture Draw(const LinkedQueue& queue) { return DrawQueue(queue.Head, queue.Tail); }

Picture Draw(const LinkedStackRec& stack) { return DrawStack(stack.Top); }

Picture Draw(const LinkedStack& stack) { return DrawStack(stack.Top); }

}  // namespace ds::draw
