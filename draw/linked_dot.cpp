#include "draw/linked_dot.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "draw/dot_writer.h"
#include "draw/limits.h"
#include "draw/reach.h"
#include "draw/walks.h"
#include "text/literal.h"

namespace ds::draw {
namespace {

// A longer chain is drawn by its first kMostListNodesDrawn nodes from Head
// (Nil, Top). The rest is one "… N more" box, which links and pointers to the
// nodes left out end on.

// The nodes drawn of those reached: the first ones along the links.
template <typename NodeType>
class Drawn {
 public:
  explicit Drawn(const Reached<NodeType>& nodes)
      : nodes_(nodes), count_(std::min(nodes.Nodes().size(), kMostListNodesDrawn)) {}

  bool Holds(const NodeType* node) const {
    return nodes_.Holds(node) && nodes_.Number(node) <= count_;
  }
  bool IsFreed(const NodeType* node) const { return nodes_.IsFreed(node); }
  bool Reaches(const NodeType* node) const { return nodes_.Holds(node); }
  std::size_t Left() const { return nodes_.Nodes().size() - count_; }
  std::span<const NodeType* const> Nodes() const { return {nodes_.Nodes().data(), count_}; }

  // The name of a node's box: its own, or the box of the nodes left out.
  std::string Name(const NodeType* node) const {
    return Holds(node) ? nodes_.Name(node) : std::string("more");
  }

  // The box of the nodes left out, when some are.
  void DrawRest(DotWriter& dot) const {
    if (Left() > 0) {
      dot.Node("more",
               "shape=plaintext label=" + QuotedLabel("… " + std::to_string(Left()) + " more") +
                   " fontcolor=\"#777777\"");
    }
  }

 private:
  const Reached<NodeType>& nodes_;
  std::size_t count_;
};

constexpr const char* kBox =
    "shape=plaintext label=<<table border=\"0\" cellborder=\"1\" cellspacing=\"0\" "
    "cellpadding=\"4\"><tr>";

// The nodes stand in a row in the structure's own order, each at its place
// along the links (Head's node first), so a node keeps its place while the
// nodes before it stay: the gap between neighbours allows for the widest
// value drawn. Pointers stand above (Head, Top) or below (Current, Tail)
// their node, a null link's word beside the node it ends.
constexpr double kLinkGap = 0.75;     // inches of arrow between two boxes
constexpr double kLinkCell = 0.45;    // a Prev or Next cell
constexpr double kCharacter = 0.095;  // one character of a value
constexpr double kPointerRise = 0.65;
constexpr double kNullAside = 0.62;  // of a step, from the node to its null
constexpr double kMarkRise = 0.3;    // a mark between two nodes, off their arrows' line
constexpr double kRingRise = 1.05;   // the links that close the ring, above and below
constexpr double kApartDrop = 2.0;   // the row of nodes a call holds apart, below the list

// `skip`: a node whose Value means nothing (Nil), never read.
template <typename NodeType, typename ValueText>
double Step(std::span<const NodeType* const> nodes, int linkCells, ValueText valueText,
            const NodeType* skip = nullptr) {
  std::size_t widest = 1;
  for (const NodeType* node : nodes) {
    if (node != skip) {
      widest = std::max(widest, valueText(node->Value).size());
    }
  }
  // In whole points, so that every place is exactly a number of steps.
  return std::round(72 * (kLinkCell * linkCells + 0.25 + kCharacter * static_cast<double>(widest) +
                          kLinkGap)) /
         72;
}

std::string LinkCell(const char* port, const char* field) {
  return std::string("<td port=\"") + port + "\">" + field + "</td>";
}

// Where the mark of a link that leaves the node at `places[index]` stands,
// to its right (`side` 1) or left (-1): a little over half a step aside; or,
// when the row has a node there (a link in the middle of a call, not set
// yet), in the gap between the two, a Next's above and a Prev's below the
// line the arrows between them take.
Point MarkPlace(const std::vector<Point>& places, std::size_t index, double side, double step) {
  const Point at = places[index];
  for (const Point& place : places) {
    if (place.Y == at.Y && std::abs(place.X - (at.X + side * step)) < 1e-6) {
      return {at.X + side * step / 2, at.Y + side * kMarkRise};
    }
  }
  return {at.X + side * kNullAside * step, at.Y};
}

// An arrow from a link field to the node it designates, or to null, a freed
// node's mark or the mark of a link not followed, which stands at `mark`.
template <typename NodeType>
void Link(DotWriter& dot, const Drawn<NodeType>& nodes, const NodeType* node, const char* field,
          const std::string& from, const NodeType* to, const std::string& toPort,
          const char* attributes, Point mark) {
  if (to == nullptr || nodes.IsFreed(to) || !nodes.Reaches(to)) {
    const std::string end = to == nullptr       ? dot.Null()
                            : nodes.IsFreed(to) ? dot.FreedMark()
                                                : dot.UnknownMark();
    dot.Place(end, mark.X, mark.Y);
    dot.Edge(nodes.Name(node) + from, end, attributes, field);
  } else {
    dot.Edge(nodes.Name(node) + from, nodes.Name(to) + (nodes.Holds(to) ? toPort : ""), attributes,
             field);
  }
}

// A labelled pointer held beside the links: onto its node, to null, or
// dangling when it designates no node reached.
// `freed`: the node it designated was freed, whatever node has its address
// now.
// It stands `rise` inches above its node (below when negative); a null or
// dangling one above or below the place before the first node.
template <typename NodeType>
void Pointer(DotWriter& dot, const Reached<NodeType>& nodes, const Drawn<NodeType>& drawn,
             const std::vector<Point>& places, const char* label, const NodeType* target,
             double rise, bool freed = false) {
  const std::string name = std::string("p") + label;
  const double step = places.size() > 1 ? places[1].X - places[0].X : 1.9;
  Point at{-step, 0};
  if (target == nullptr) {
    const std::string null = dot.Null();
    dot.Pointer(label, null);
    dot.Place(null, at.X, at.Y + rise / 2);
  } else if (!freed && nodes.Holds(target)) {
    dot.Pointer(label, drawn.Name(target));
    if (drawn.Holds(target)) {
      at = places[nodes.Number(target) - 1];
    } else {
      at = places.back();
    }
  } else {
    dot.DanglingPointer(label);
    dot.Place(name + "Dangling", at.X, at.Y + rise / 2);
  }
  dot.Place(name, at.X, at.Y + rise);
  // The place a null or dangling pointer takes is kept for it, unseen,
  // wherever the pointer stands: the picture's frame, and every node in it,
  // stays put when the pointer alone moves.
  dot.Node(name + "Room", "shape=plaintext style=invis label=<" + LabelMarkup(label) + ">");
  dot.Place(name + "Room", -step, rise);
  dot.Node(name + "MarkRoom", "shape=plaintext style=invis label=\"dangling\"");
  dot.Place(name + "MarkRoom", -step, rise / 2);
}

// The places of the drawn nodes: the first `inRow`, those the structure's
// links reach, in a row from x = 0 with the box of the rest after them; the
// nodes a call holds apart from the structure in a row of their own below,
// half a place along, so that their links into the row slant rather than
// run through its boxes.
template <typename NodeType>
std::vector<Point> RowPlaces(DotWriter& dot, const Drawn<NodeType>& drawn, double step,
                             std::size_t inRow) {
  std::vector<Point> places;
  if (drawn.Nodes().size() > inRow) {
    dot.Uses(kMarkHeldApart);
  }
  for (const NodeType* node : drawn.Nodes()) {
    const double index = static_cast<double>(places.size());
    const Point at = places.size() < inRow
                         ? Point{step * index, 0}
                         : Point{step * (index - static_cast<double>(inRow) + 0.5), -kApartDrop};
    dot.Place(drawn.Name(node), at.X, at.Y);
    places.push_back(at);
  }
  dot.Place("more", step * static_cast<double>(std::min(inRow, places.size())), 0);
  return places;
}

// A row's graph attributes. A row with nodes held apart below it has its
// arrows drawn straight: routing a node's pair of links into the row and
// back, Graphviz's edge router (2.42) writes past the end of its buffers.
constexpr const char* kStraightRow = "rankdir=LR splines=line";
template <typename NodeType>
const char* RowAttributes(const Drawn<NodeType>& drawn, std::size_t inRow) {
  return drawn.Nodes().size() > inRow ? kStraightRow : "rankdir=LR";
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
std::vector<const Node*> NextAndPrev(const Node& node) { return {node.Next, node.Prev}; }
std::vector<const Node*> NextOnly(const Node& node) { return {node.Next}; }

Reached<Node> BothWays(const Node* start) {
  return Reached<Node>(ReachedAlongNext(start).Nodes(), NextAndPrev);
}

// At a step of a call (`overlay` not null): the nodes `own` reached from the
// structure, then those the call's pointers of `type` hold apart from it,
// each walked along `links`. Otherwise `own` alone.
//
// In the middle of a call a node may be linked in before all its links are
// set (the sentinel list's Insert sets Prev last): so at a step the lists
// are walked along Next alone, the way the call itself walks them, and a
// Prev that ends on no node reached is drawn as a link not followed.
template <typename NodeType, typename Links>
Reached<NodeType> WithHeld(const Reached<NodeType>& own, Links links, const Overlay* overlay,
                           const char* type) {
  if (overlay == nullptr) {
    return own;
  }
  std::vector<const NodeType*> starts = own.Nodes();
  const std::vector<const NodeType*> held = HeldNodes<NodeType>(*overlay, type);
  starts.insert(starts.end(), held.begin(), held.end());
  return Reached<NodeType>(starts, links, overlay->Freed);
}

const std::vector<std::uintptr_t>& FreedOf(const Overlay* overlay) {
  static const std::vector<std::uintptr_t> kNone;
  return overlay == nullptr ? kNone : overlay->Freed;
}

// A doubly linked node: Prev | Value | Next, with an arrow for each link.
void DoublyLinkedNode(DotWriter& dot, const Drawn<Node>& nodes, const Node* node) {
  const std::string name = nodes.Name(node);
  const std::string value = std::to_string(node->Value);
  dot.Node(name,
           std::string(kBox) + LinkCell("prev", "Prev") + "<td>" + value + "</td>" +
               LinkCell("next", "Next") + "</tr></table>>",
           {IdentityOf(node), value, value});
}

// Next goes from its cell to the next node's Prev cell, Prev back from its
// cell to the node before's Next cell; the arrows bow (splines=curved), so
// each pair is two arrows apart.
void DoublyLinkedArrows(DotWriter& dot, const Drawn<Node>& nodes, const Node* node,
                        const std::vector<Point>& places, std::size_t index, double step) {
  Link(dot, nodes, node, "Next", ":next:c", node->Next, ":prev:c", "",
       MarkPlace(places, index, 1, step));
  Link(dot, nodes, node, "Prev", ":prev:c", node->Prev, ":next:c", "color=\"#888888\"",
       MarkPlace(places, index, -1, step));
}

// The link that closes the ring, from the last node to Nil or back: an
// arrow round the row through two corners (`corners`), which stand for the
// node it ends on (`target`) in the words.
void RoundTheRing(DotWriter& dot, const std::string& from, const std::string& to, const char* field,
                  const std::string& target, const std::array<Point, 2>& corners,
                  const std::string& attributes) {
  const std::string name = std::string("round") + field;
  const std::string line = attributes + (attributes.empty() ? "" : " ") + "arrowhead=none";
  for (std::size_t i = 0; i < corners.size(); ++i) {
    dot.Node(name + std::to_string(i), "shape=point width=0.02", {"", target, ""});
    dot.Place(name + std::to_string(i), corners[i].X, corners[i].Y);
  }
  dot.Edge(from, name + "0", line, field);
  dot.Edge(name + "0", name + "1", line, kContinued);
  dot.Edge(name + "1", to, attributes, kContinued);
}

Picture DrawList(const Node* head, const Node* current, bool currentFreed, const Overlay* overlay) {
  const Reached<Node> own =
      overlay == nullptr ? BothWays(head) : ReachedAlongNext(head, overlay->Freed);
  const Reached<Node> nodes = WithHeld(own, NextOnly, overlay, "Node*");
  const Drawn<Node> drawn(nodes);
  DotWriter dot("digraph", RowAttributes(drawn, own.Nodes().size()));
  for (const Node* node : drawn.Nodes()) {
    DoublyLinkedNode(dot, drawn, node);
  }
  drawn.DrawRest(dot);
  const double step = Step(drawn.Nodes(), 2, IntText);
  const std::vector<Point> places = RowPlaces(dot, drawn, step, own.Nodes().size());
  for (std::size_t i = 0; i < places.size(); ++i) {
    DoublyLinkedArrows(dot, drawn, drawn.Nodes()[i], places, i, step);
  }
  Pointer(dot, nodes, drawn, places, "Head", head, kPointerRise);
  Pointer(dot, nodes, drawn, places, "Current", current, -kPointerRise, currentFreed);
  return dot.Finish(Count(own.Nodes(), drawn, IntText) + "; Current " +
                    Whereabouts(own, own.Nodes(), current, IntText, currentFreed));
}

// Value | Next boxes along Next from `first`, with Head-like pointers added by
// the caller.
template <typename NodeType, typename ValueText>
std::vector<Point> DrawSinglyLinked(DotWriter& dot, const Drawn<NodeType>& drawn, std::size_t inRow,
                                    ValueText valueText) {
  for (const NodeType* node : drawn.Nodes()) {
    const std::string value = valueText(node->Value);
    dot.Node(drawn.Name(node),
             std::string(kBox) + "<td>" + LabelMarkup(value) + "</td>" + LinkCell("next", "Next") +
                 "</tr></table>>",
             {IdentityOf(node), value, value});
  }
  drawn.DrawRest(dot);
  const double step = Step(drawn.Nodes(), 1, valueText);
  std::vector<Point> places = RowPlaces(dot, drawn, step, inRow);
  for (std::size_t i = 0; i < places.size(); ++i) {
    const NodeType* node = drawn.Nodes()[i];
    Link(dot, drawn, node, "Next", ":next:c", node->Next, "", "", MarkPlace(places, i, 1, step));
  }
  return places;
}

std::vector<const QueueNode*> NextOf(const QueueNode& node) { return {node.Next}; }
std::vector<const StackNode*> NextOf(const StackNode& node) { return {node.Next}; }

Picture DrawQueue(const QueueNode* head, const QueueNode* tail, const Overlay* overlay) {
  const Reached<QueueNode> own = ReachedAlongNext(head, FreedOf(overlay));
  const auto links = [](const QueueNode& node) { return NextOf(node); };
  const Reached<QueueNode> nodes = WithHeld(own, links, overlay, "QueueNode*");
  const Drawn<QueueNode> drawn(nodes);
  DotWriter dot("digraph", RowAttributes(drawn, own.Nodes().size()));
  const std::vector<Point> places = DrawSinglyLinked(dot, drawn, own.Nodes().size(), IntText);
  Pointer(dot, nodes, drawn, places, "Head", head, kPointerRise);
  Pointer(dot, nodes, drawn, places, "Tail", tail, -kPointerRise);
  return dot.Finish(Count(own.Nodes(), drawn, IntText) + "; Head " +
                    Whereabouts(own, own.Nodes(), head, IntText) + ", Tail " +
                    Whereabouts(own, own.Nodes(), tail, IntText));
}

Picture DrawStack(const StackNode* top, const Overlay* overlay) {
  const Reached<StackNode> own = ReachedAlongNext(top, FreedOf(overlay));
  const auto links = [](const StackNode& node) { return NextOf(node); };
  const Reached<StackNode> nodes = WithHeld(own, links, overlay, "StackNode*");
  const Drawn<StackNode> drawn(nodes);
  DotWriter dot("digraph", RowAttributes(drawn, own.Nodes().size()));
  const std::vector<Point> places =
      DrawSinglyLinked(dot, drawn, own.Nodes().size(), text::CharLiteral);
  Pointer(dot, nodes, drawn, places, "Top", top, kPointerRise);
  return dot.Finish(Count(own.Nodes(), drawn, text::CharLiteral) +
                    (top == nullptr ? "" : " from Top"));
}

Picture DrawSentinel(const SentinelList& list, bool currentFreed, const Overlay* overlay) {
  const Reached<Node> own =
      overlay == nullptr ? BothWays(list.Nil) : ReachedAlongNext(list.Nil, overlay->Freed);
  const Reached<Node> nodes = WithHeld(own, NextOnly, overlay, "Node*");
  const Drawn<Node> drawn(nodes);
  // At a step, the ring's arrows are drawn straight: routing the links that
  // close it round a pointer's name written under a node, Graphviz's edge
  // router (2.42) writes past the end of its buffers too.
  DotWriter dot("digraph", overlay != nullptr ? kStraightRow : "rankdir=LR");
  std::vector<const Node*> values;
  for (const Node* node : own.Nodes()) {
    if (node != list.Nil) {
      values.push_back(node);
    }
  }
  for (const Node* node : drawn.Nodes()) {
    if (node == list.Nil) {
      dot.Node(drawn.Name(node),
               std::string(kBox) + LinkCell("prev", "Prev") + "<td bgcolor=\"#dddddd\">Nil</td>" +
                   LinkCell("next", "Next") + "</tr></table>>",
               {IdentityOf(node), "Nil", "Nil"});
    } else {
      DoublyLinkedNode(dot, drawn, node);
    }
  }
  drawn.DrawRest(dot);
  // The ring stands in a row from Nil in list order; the last node's Next
  // and Nil's Prev close it round the row, above and below.
  const double step = Step(drawn.Nodes(), 2, IntText, list.Nil);
  const std::vector<Point> places = RowPlaces(dot, drawn, step, own.Nodes().size());
  // The ring's last node: the last drawn of those its links reach, before
  // any the call holds apart.
  const std::size_t lastIndex = std::min(own.Nodes().size(), drawn.Nodes().size()) - 1;
  const Node* last = drawn.Nodes()[lastIndex];
  const double right = places[lastIndex].X + kNullAside * step;
  const double left = -kNullAside * step;
  for (std::size_t i = 0; i < places.size(); ++i) {
    const Node* node = drawn.Nodes()[i];
    if (node == last && node->Next == list.Nil) {
      RoundTheRing(dot, drawn.Name(node) + ":next:e", drawn.Name(list.Nil) + ":prev:w", "Next",
                   "Nil", std::array{Point{right, kRingRise}, Point{left, kRingRise}}, "");
    } else {
      Link(dot, drawn, node, "Next", ":next:c", node->Next, ":prev:c", "",
           MarkPlace(places, i, 1, step));
    }
    if (node == list.Nil && node->Prev == last) {
      RoundTheRing(dot, drawn.Name(node) + ":prev:w", drawn.Name(last) + ":next:e", "Prev",
                   last == list.Nil ? std::string("Nil") : std::to_string(last->Value),
                   std::array{Point{left, -kRingRise}, Point{right, -kRingRise}},
                   "color=\"#888888\"");
    } else {
      Link(dot, drawn, node, "Prev", ":prev:c", node->Prev, ":next:c", "color=\"#888888\"",
           MarkPlace(places, i, -1, step));
    }
  }
  Pointer(dot, nodes, drawn, places, "Nil", list.Nil, kPointerRise);
  Pointer(dot, nodes, drawn, places, "Current", list.Current, -kPointerRise, currentFreed);
  const std::string current = list.Current == list.Nil
                                  ? std::string("on Nil")
                                  : Whereabouts(own, values, list.Current, IntText, currentFreed);
  return dot.Finish("Nil and " + Count(values, drawn, IntText) + "; Current " + current);
}

}  // namespace

Picture Draw(const LinkedListRec& list) { return Draw(list, false); }

Picture Draw(const LinkedList& list) { return Draw(list, false); }

Picture Draw(const SentinelList& list) { return Draw(list, false); }

Picture Draw(const LinkedListRec& list, bool currentFreed) {
  return DrawList(list.Head, list.Current, currentFreed, nullptr);
}

Picture Draw(const LinkedList& list, bool currentFreed) {
  return DrawList(list.Head, list.Current, currentFreed, nullptr);
}

Picture Draw(const SentinelList& list, bool currentFreed) {
  return DrawSentinel(list, currentFreed, nullptr);
}

Picture Draw(const LinkedQueueRec& queue) { return DrawQueue(queue.Head, queue.Tail, nullptr); }

Picture Draw(const LinkedQueue& queue) { return DrawQueue(queue.Head, queue.Tail, nullptr); }

Picture Draw(const LinkedStackRec& stack) { return DrawStack(stack.Top, nullptr); }

Picture Draw(const LinkedStack& stack) { return DrawStack(stack.Top, nullptr); }

Picture DrawUnder(const LinkedListRec& list, const Overlay& overlay, bool currentFreed) {
  return DrawList(list.Head, list.Current, currentFreed, &overlay);
}

Picture DrawUnder(const LinkedList& list, const Overlay& overlay, bool currentFreed) {
  return DrawList(list.Head, list.Current, currentFreed, &overlay);
}

Picture DrawUnder(const SentinelList& list, const Overlay& overlay, bool currentFreed) {
  return DrawSentinel(list, currentFreed, &overlay);
}

Picture DrawUnder(const LinkedQueueRec& queue, const Overlay& overlay) {
  return DrawQueue(queue.Head, queue.Tail, &overlay);
}

Picture DrawUnder(const LinkedQueue& queue, const Overlay& overlay) {
  return DrawQueue(queue.Head, queue.Tail, &overlay);
}

Picture DrawUnder(const LinkedStackRec& stack, const Overlay& overlay) {
  return DrawStack(stack.Top, &overlay);
}

Picture DrawUnder(const LinkedStack& stack, const Overlay& overlay) {
  return DrawStack(stack.Top, &overlay);
}

}  // namespace ds::draw
