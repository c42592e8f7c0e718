#include "draw/linked_dot.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "draw/chain_scene.h"
#include "draw/dot_writer.h"
#include "draw/inks.h"
#include "draw/scene.h"

namespace ds::draw {
namespace {

// A longer chain is drawn by its first kMostListNodesDrawn nodes from Head
// (Nil, Top): the scene's Drawn. The rest is one "… N more" box, which links
// and pointers to the nodes left out end on.

// The name of a node's box: its own, "n1" for the first node, or the box
// of the nodes left out.
std::string Name(const Scene& scene, std::size_t node) {
  return node < scene.Drawn ? "n" + std::to_string(node + 1) : std::string("more");
}

// The box of the nodes left out, when some are.
void DrawRest(DotWriter& dot, const Scene& scene) {
  const std::size_t left = scene.Nodes.size() - scene.Drawn;
  if (left > 0) {
    dot.Node("more", "shape=plaintext label=" + QuotedLabel("… " + std::to_string(left) + " more") +
                         std::string(" fontcolor=\"") + kMutedInk + "\"");
  }
}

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

// The sentinel's Value means nothing and is not counted.
double Step(const Scene& scene, int linkCells) {
  std::size_t widest = 1;
  for (std::size_t i = 0; i < scene.Drawn; ++i) {
    if (!scene.Nodes[i].Sentinel) {
      widest = std::max(widest, scene.Nodes[i].Value.size());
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

// An arrow from node `from`'s link `field` to the node it designates, or to
// null, a freed node's mark or the mark of a link not followed, which
// stands at `mark`.
void Link(DotWriter& dot, const Scene& scene, std::size_t from, const char* field,
          const std::string& fromPort, const std::string& toPort, std::string_view attributes,
          Point mark) {
  const Target& to = scene.Nodes[from].To(field);
  if (!to.IsNode()) {
    const std::string end = to.Is == Target::Kind::kNull    ? dot.Null()
                            : to.Is == Target::Kind::kFreed ? dot.FreedMark()
                                                            : dot.UnknownMark();
    dot.Place(end, mark.X, mark.Y);
    dot.Edge(Name(scene, from) + fromPort, end, attributes, field);
  } else {
    dot.Edge(Name(scene, from) + fromPort, Name(scene, to.Node) + (scene.IsDrawn(to) ? toPort : ""),
             attributes, field);
  }
}

// A labelled pointer held beside the links: onto its node, to null, or
// dangling when it designates no node reached.
// It stands `rise` inches above its node (below when negative); a null or
// dangling one above or below the place before the first node.
void Pointer(DotWriter& dot, const Scene& scene, const std::vector<Point>& places,
             const ScenePointer& pointer, double rise) {
  const std::string& label = pointer.Name;
  const std::string name = "p" + label;
  const double step = places.size() > 1 ? places[1].X - places[0].X : 1.9;
  Point at{-step, 0};
  if (pointer.To.Is == Target::Kind::kNull) {
    const std::string null = dot.Null();
    dot.Pointer(label, null);
    dot.Place(null, at.X, at.Y + rise / 2);
  } else if (pointer.To.IsNode()) {
    dot.Pointer(label, Name(scene, pointer.To.Node));
    at = scene.IsDrawn(pointer.To) ? places[pointer.To.Node] : places.back();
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

// The structure's pointers: the first above its node, the others below.
void Pointers(DotWriter& dot, const Scene& scene, const std::vector<Point>& places) {
  for (const ScenePointer& pointer : scene.Pointers) {
    Pointer(dot, scene, places, pointer,
            &pointer == &scene.Pointers.front() ? kPointerRise : -kPointerRise);
  }
}

// The places of the drawn nodes: the structure's own in a row from x = 0
// with the box of the rest after them; the nodes a call holds apart from
// the structure in a row of their own below, half a place along, so that
// their links into the row slant rather than run through its boxes.
std::vector<Point> RowPlaces(DotWriter& dot, const Scene& scene, double step) {
  std::vector<Point> places;
  const std::size_t inRow = scene.Own;
  if (scene.Drawn > inRow) {
    dot.Uses(kMarkHeldApart);
  }
  for (std::size_t i = 0; i < scene.Drawn; ++i) {
    const double index = static_cast<double>(i);
    const Point at = i < inRow
                         ? Point{step * index, 0}
                         : Point{step * (index - static_cast<double>(inRow) + 0.5), -kApartDrop};
    dot.Place(Name(scene, i), at.X, at.Y);
    places.push_back(at);
  }
  dot.Place("more", step * static_cast<double>(std::min(inRow, places.size())), 0);
  return places;
}

// A row's graph attributes. A row with nodes held apart below it has its
// arrows drawn straight: routing a node's pair of links into the row and
// back, Graphviz's edge router (2.42) writes past the end of its buffers.
constexpr const char* kStraightRow = "rankdir=LR splines=line";
const char* RowAttributes(const Scene& scene) {
  return scene.Drawn > scene.Own ? kStraightRow : "rankdir=LR";
}

// The structure's own nodes that hold a value: all but the sentinel.
std::vector<std::size_t> Valued(const Scene& scene) {
  std::vector<std::size_t> valued;
  for (std::size_t i = 0; i < scene.Own; ++i) {
    if (!scene.Nodes[i].Sentinel) {
      valued.push_back(i);
    }
  }
  return valued;
}

// Where a pointer stands, in words: "on 2", "on 5 (node 3)" when the value is
// not the only one of its kind among the valued nodes, "on Nil", "null" or
// "dangling" (a node held apart is none of the structure's).
std::string Whereabouts(const Scene& scene, const std::vector<std::size_t>& valued,
                        const char* pointer) {
  const Target& target = scene.PointerTo(pointer);
  if (target.Is == Target::Kind::kNull) {
    return "null";
  }
  if (!target.IsNode() || scene.NodeOf(target).HeldApart) {
    return "dangling";
  }
  const SceneNode& node = scene.NodeOf(target);
  if (node.Sentinel) {
    return "on Nil";
  }
  int alike = 0;
  for (const std::size_t other : valued) {
    alike += scene.Nodes[other].Value == node.Value ? 1 : 0;
  }
  std::string where = "on " + node.Value;
  if (alike > 1) {
    where += " (node " + std::to_string(target.Node + 1) + ")";
  }
  return where;
}

// "3 nodes: 5, 2, 1" over the valued nodes, the values of the drawn ones
// only: "250 nodes: 5, 2, ... and 50 more".
std::string Count(const Scene& scene, const std::vector<std::size_t>& valued) {
  if (valued.empty()) {
    return "no nodes";
  }
  std::string text = std::to_string(valued.size()) + (valued.size() == 1 ? " node: " : " nodes: ");
  std::size_t written = 0;
  for (const std::size_t node : valued) {
    if (node < scene.Drawn) {
      text += (written++ == 0 ? "" : ", ") + scene.Nodes[node].Value;
    }
  }
  if (written < valued.size()) {
    text += " and " + std::to_string(valued.size() - written) + " more";
  }
  return text;
}

// A doubly linked node: Prev | Value | Next, with an arrow for each link;
// the sentinel's Value cell grey and named Nil.
void DoublyLinkedNode(DotWriter& dot, const Scene& scene, std::size_t index) {
  const SceneNode& node = scene.Nodes[index];
  const std::string value = node.Sentinel ? std::string("<td bgcolor=\"#dddddd\">Nil</td>")
                                          : "<td>" + node.Value + "</td>";
  dot.Node(Name(scene, index),
           std::string(kBox) + LinkCell("prev", "Prev") + value + LinkCell("next", "Next") +
               "</tr></table>>",
           {IdentityOfAddress(node.Address), node.Value, node.Value});
}

// Next goes from its cell to the next node's Prev cell, Prev back from its
// cell to the node before's Next cell; the arrows bow (splines=curved), so
// each pair is two arrows apart.
std::string PrevColour() { return std::string("color=\"") + kPrevInk + "\""; }
void NextArrow(DotWriter& dot, const Scene& scene, const std::vector<Point>& places,
               std::size_t index, double step) {
  Link(dot, scene, index, "Next", ":next:c", ":prev:c", "", MarkPlace(places, index, 1, step));
}
void PrevArrow(DotWriter& dot, const Scene& scene, const std::vector<Point>& places,
               std::size_t index, double step) {
  Link(dot, scene, index, "Prev", ":prev:c", ":next:c", PrevColour(),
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

Picture DrawList(const Scene& scene) {
  DotWriter dot("digraph", RowAttributes(scene));
  for (std::size_t i = 0; i < scene.Drawn; ++i) {
    DoublyLinkedNode(dot, scene, i);
  }
  DrawRest(dot, scene);
  const double step = Step(scene, 2);
  const std::vector<Point> places = RowPlaces(dot, scene, step);
  for (std::size_t i = 0; i < places.size(); ++i) {
    NextArrow(dot, scene, places, i, step);
    PrevArrow(dot, scene, places, i, step);
  }
  Pointers(dot, scene, places);
  const std::vector<std::size_t> valued = Valued(scene);
  return dot.Finish(Count(scene, valued) + "; Current " + Whereabouts(scene, valued, "Current"));
}

// Value | Next boxes along Next, each with its arrow.
std::vector<Point> DrawSinglyLinked(DotWriter& dot, const Scene& scene) {
  for (std::size_t i = 0; i < scene.Drawn; ++i) {
    const SceneNode& node = scene.Nodes[i];
    dot.Node(Name(scene, i),
             std::string(kBox) + "<td>" + LabelMarkup(node.Value) + "</td>" +
                 LinkCell("next", "Next") + "</tr></table>>",
             {IdentityOfAddress(node.Address), node.Value, node.Value});
  }
  DrawRest(dot, scene);
  const double step = Step(scene, 1);
  std::vector<Point> places = RowPlaces(dot, scene, step);
  for (std::size_t i = 0; i < places.size(); ++i) {
    Link(dot, scene, i, "Next", ":next:c", "", "", MarkPlace(places, i, 1, step));
  }
  Pointers(dot, scene, places);
  return places;
}

Picture DrawQueue(const Scene& scene) {
  DotWriter dot("digraph", RowAttributes(scene));
  DrawSinglyLinked(dot, scene);
  const std::vector<std::size_t> valued = Valued(scene);
  return dot.Finish(Count(scene, valued) + "; Head " + Whereabouts(scene, valued, "Head") +
                    ", Tail " + Whereabouts(scene, valued, "Tail"));
}

Picture DrawStack(const Scene& scene) {
  DotWriter dot("digraph", RowAttributes(scene));
  DrawSinglyLinked(dot, scene);
  const bool empty = scene.PointerTo("Top").Is == Target::Kind::kNull;
  return dot.Finish(Count(scene, Valued(scene)) + (empty ? "" : " from Top"));
}

// Whether node `from`'s link `field` designates node `to`.
bool Links(const Scene& scene, std::size_t from, const char* field, std::size_t to) {
  const Target& target = scene.Nodes[from].To(field);
  return target.IsNode() && target.Node == to;
}

Picture DrawSentinel(const Scene& scene) {
  // At a step, the ring's arrows are drawn straight: routing the links that
  // close it round a pointer's name written under a node, Graphviz's edge
  // router (2.42) writes past the end of its buffers too.
  DotWriter dot("digraph", scene.AtStep ? kStraightRow : "rankdir=LR");
  for (std::size_t i = 0; i < scene.Drawn; ++i) {
    DoublyLinkedNode(dot, scene, i);
  }
  DrawRest(dot, scene);
  // The ring stands in a row from Nil in list order; the last node's Next
  // and Nil's Prev close it round the row, above and below.
  const double step = Step(scene, 2);
  const std::vector<Point> places = RowPlaces(dot, scene, step);
  // The ring's last node: the last drawn of those its links reach, before
  // any the call holds apart. Nil is the first.
  const std::size_t last = std::min(scene.Own, scene.Drawn) - 1;
  const double right = places[last].X + kNullAside * step;
  const double left = -kNullAside * step;
  for (std::size_t i = 0; i < places.size(); ++i) {
    if (i == last && Links(scene, i, "Next", 0)) {
      RoundTheRing(dot, Name(scene, i) + ":next:e", Name(scene, 0) + ":prev:w", "Next", "Nil",
                   std::array{Point{right, kRingRise}, Point{left, kRingRise}}, "");
    } else {
      NextArrow(dot, scene, places, i, step);
    }
    if (i == 0 && Links(scene, i, "Prev", last)) {
      RoundTheRing(dot, Name(scene, 0) + ":prev:w", Name(scene, last) + ":next:e", "Prev",
                   scene.Nodes[last].Value,
                   std::array{Point{left, -kRingRise}, Point{right, -kRingRise}}, PrevColour());
    } else {
      PrevArrow(dot, scene, places, i, step);
    }
  }
  Pointers(dot, scene, places);
  const std::vector<std::size_t> valued = Valued(scene);
  return dot.Finish("Nil and " + Count(scene, valued) + "; Current " +
                    Whereabouts(scene, valued, "Current"));
}

}  // namespace

Picture Draw(const LinkedListRec& list) { return Draw(list, false); }

Picture Draw(const LinkedList& list) { return Draw(list, false); }

Picture Draw(const SentinelList& list) { return Draw(list, false); }

Picture Draw(const LinkedListRec& list, bool currentFreed) {
  return DrawList(SceneOf(list, currentFreed));
}

Picture Draw(const LinkedList& list, bool currentFreed) {
  return DrawList(SceneOf(list, currentFreed));
}

Picture Draw(const SentinelList& list, bool currentFreed) {
  return DrawSentinel(SceneOf(list, currentFreed));
}

Picture Draw(const LinkedQueueRec& queue) { return DrawQueue(SceneOf(queue)); }

Picture Draw(const LinkedQueue& queue) { return DrawQueue(SceneOf(queue)); }

Picture Draw(const LinkedStackRec& stack) { return DrawStack(SceneOf(stack)); }

Picture Draw(const LinkedStack& stack) { return DrawStack(SceneOf(stack)); }

Picture DrawUnder(const LinkedListRec& list, const Overlay& overlay, bool currentFreed) {
  return DrawList(SceneOf(list, currentFreed, &overlay));
}

Picture DrawUnder(const LinkedList& list, const Overlay& overlay, bool currentFreed) {
  return DrawList(SceneOf(list, currentFreed, &overlay));
}

Picture DrawUnder(const SentinelList& list, const Overlay& overlay, bool currentFreed) {
  return DrawSentinel(SceneOf(list, currentFreed, &overlay));
}

Picture DrawUnder(const LinkedQueueRec& queue, const Overlay& overlay) {
  return DrawQueue(SceneOf(queue, &overlay));
}

Picture DrawUnder(const LinkedQueue& queue, const Overlay& overlay) {
  return DrawQueue(SceneOf(queue, &overlay));
}

Picture DrawUnder(const LinkedStackRec& stack, const Overlay& overlay) {
  return DrawStack(SceneOf(stack, &overlay));
}

Picture DrawUnder(const LinkedStack& stack, const Overlay& overlay) {
  return DrawStack(SceneOf(stack, &overlay));
}

}  // namespace ds::draw
