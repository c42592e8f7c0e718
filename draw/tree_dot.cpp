#include "draw/tree_dot.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "draw/dot_writer.h"
#include "draw/inks.h"
#include "draw/limits.h"
#include "draw/tree_scene.h"
#include "draw/word_room.h"
#include "text/literal.h"

namespace ds::draw {
namespace {

// A larger tree is drawn by its levels nearest the root, up to
// kMostTreeNodesDrawn nodes (the scene's Drawn, its first ones, which
// breadth first from the root are the top levels); each subtree left out is
// a "…" under its parent, and the words say how many nodes there are in all.

// A node's name in the picture: "n1" for the first discovered.
std::string NameOf(std::size_t node) { return "n" + std::to_string(node + 1); }

const Target& LinkOf(const SceneNode& node, std::string_view field) { return node.To(field); }

// The drawn tree's places: a node stands in the column of its rank in key
// order among the nodes drawn and in the row of its depth, so a node moves
// only when a key before it arrives or leaves (one column) or when its
// subtree is lifted by a delete (one row). Two nodes next in key order are
// ancestor and descendant, never in one row, so a column is half a key wide.
//
// A node a call holds apart from the tree (unlinked, not yet freed) keeps
// its rank among the others by its key, and stands with what hangs from it
// and is not in the tree in a row below the tree's lowest: the nodes around
// it stay where they were when it was unlinked.
class Places {
 public:
  explicit Places(const Scene& scene) : scene_(scene), walked_(scene.Drawn, false) {
    std::size_t widest = 1;
    for (std::size_t node = 0; node < scene.Drawn; ++node) {
      widest = std::max(widest, Label(scene.Nodes[node]).size());
    }
    // In whole points, so that every place is exactly a number of columns.
    column_ = std::round(72 * std::max(kLeastColumn,
                                       (kCharacter * static_cast<double>(widest) + kPadding) / 2)) /
              72;
    std::vector<Standing> order;
    if (scene.Own > 0 && scene.Drawn > 0) {
      Walk(0, 0, order);
    }
    int lowest = 0;
    for (const Standing& standing : order) {
      lowest = std::max(lowest, standing.Depth);
    }
    // Each node held apart and not walked yet starts a walk of its own: the
    // first of them are those the call's pointers hold, and a walk from one
    // takes in all that hangs from it.
    for (std::size_t root = scene.Own; root < scene.Drawn; ++root) {
      if (!walked_[root]) {
        std::vector<Standing> apart;
        Walk(root, lowest + 1, apart);
        InKeyOrder(order, apart);
      }
    }
    places_.resize(scene.Drawn);
    for (std::size_t rank = 0; rank < order.size(); ++rank) {
      places_[order[rank].Node] = Point{column_ * static_cast<double>(rank),
                                        -kRow * static_cast<double>(order[rank].Depth)};
    }
    ranks_ = order.size();
  }

  Point Of(std::size_t node) const { return places_.at(node); }
  double Column() const { return column_; }
  // Right of every node drawn.
  double Beyond() const { return column_ * static_cast<double>(ranks_); }

  // A node's key as drawn: the empty key as "" so that it shows.
  static std::string Label(const SceneNode& node) {
    return node.Value.empty() ? std::string("\"\"") : text::ShortVisible(node.Value);
  }

  static constexpr double kRow = 0.75;

 private:
  static constexpr double kLeastColumn = 0.42;
  static constexpr double kCharacter = 0.1;
  static constexpr double kPadding = 0.45;

  struct Standing {
    std::size_t Node;
    int Depth;
  };

  // The drawn node `target` designates, when it is one not walked yet.
  bool Unwalked(const Target& target) const {
    return scene_.IsDrawn(target) && !walked_[target.Node];
  }

  // In key order over the nodes drawn and not walked yet; at most
  // kMostTreeNodesDrawn deep.
  void Walk(std::size_t node, int depth, std::vector<Standing>& order) {
    walked_[node] = true;
    const SceneNode& at = scene_.Nodes[node];
    if (const Target& left = LinkOf(at, "Left"); Unwalked(left)) {
      Walk(left.Node, depth + 1, order);
    }
    order.push_back({node, depth});
    if (const Target& right = LinkOf(at, "Right"); Unwalked(right)) {
      Walk(right.Node, depth + 1, order);
    }
  }

  // `apart` (in key order) into `order`, each before the first node whose
  // key is not less than its own: a predecessor held apart stays before the
  // node that took its key.
  void InKeyOrder(std::vector<Standing>& order, const std::vector<Standing>& apart) const {
    auto at = order.begin();
    for (const Standing& held : apart) {
      at = std::find_if(at, order.end(), [&](const Standing& standing) {
        return !(scene_.Nodes[standing.Node].Value < scene_.Nodes[held.Node].Value);
      });
      at = order.insert(at, held) + 1;
    }
  }

  const Scene& scene_;
  double column_ = kLeastColumn;
  std::size_t ranks_ = 0;
  std::vector<bool> walked_;
  std::vector<Point> places_;
};

constexpr double kRootAbove = 0.8;    // inches from Root's word down to the root
constexpr double kStackAside = 1.4;   // inches from the tree to the stack, and on
constexpr double kEntryHeight = 0.3;  // one entry of the stack
constexpr double kStackTop = 0.25;    // the stack's top: the root's, half a node above its centre
// One row of the stack as Graphviz draws it: a line of 12-point text, its
// cell's padding and border; and the table's edge over and under its rows.
constexpr double kEntryDrawn = 21.0 / 72;
constexpr double kTableEdge = 1.0 / 72;
constexpr double kLaneGap = 9.0 / 72;    // between two of the stack's arrows side by side
constexpr double kMarkBelow = 0.1;       // how far a child's mark reaches below its centre
constexpr double kStackFont = 12;        // points
constexpr double kCellFrame = 4.0 / 72;  // a cell's padding and border, each side

std::string EntryField(std::size_t i) { return "Data[" + std::to_string(i) + "]"; }

// Each drawn entry's arrow leaves the stack by a side and runs round to its
// node, entering it from below: out to a lane of its own, down past the
// tree and the stack, along under the tree, and up the node's column, where
// no other node stands and no edge crosses below the node. An entry higher
// in the stack takes a lane further out and a floor further in, so that no
// arrow crosses a lane it passes. Which side: an ascending walk's stack,
// each entry in the left subtree of the one under it, leaves by the right
// side and rounds the stack; a descending walk's, each entry right of the
// one under it, leaves by the left side and runs down between the tree and
// the stack. Either way the arrows nest and none crosses another. The
// corners are points of the arrow's colour, which stand for the node in
// the words.
struct Lanes {
  double Right;  // the stack's right side
  double Left;   // its left side
  double Floor;  // the innermost lane under the tree and the stack
};

// Where lane `lane` of `lanes` runs down and then along, of `routed` lanes
// in all, on the stack's left side or its right.
Point LaneOf(const Lanes& lanes, bool leftSide, int lane, int routed) {
  if (leftSide) {
    return {lanes.Left - kLaneGap * (lane + 1), lanes.Floor - kLaneGap * (routed - 1 - lane)};
  }
  return {lanes.Right + kLaneGap * (lane + 1), lanes.Floor - kLaneGap * lane};
}

// `name`: the corners' names begin so; `fromY`: the height `from` leaves at.
void RoundTheTree(DotWriter& dot, Point lane, const std::string& name, const std::string& from,
                  double fromY, const std::string& node, Point to, const std::string& caption,
                  const std::string& field) {
  const std::string line = std::string("color=\"") + kPointerInk + "\" style=dashed";
  const Point corners[] = {{lane.X, fromY}, {lane.X, lane.Y}, {to.X, lane.Y}};
  std::string tail = from;
  for (std::size_t i = 0; i < std::size(corners); ++i) {
    const std::string corner = name + static_cast<char>('a' + i);
    dot.Node(corner, std::string("shape=point width=0.02 color=\"") + kPointerInk + "\"",
             {"", caption, ""});
    dot.Place(corner, corners[i].X, corners[i].Y);
    dot.Edge(tail, corner, std::string(line) + " arrowhead=none", i == 0 ? field : kContinued);
    tail = corner;
  }
  dot.Edge(tail, node + ":s", line, kContinued);
}

// Half the width of a stack of `top` entries under `heading`, its cells'
// frames included.
double HalfStack(std::size_t top, const std::string& heading) {
  double widest = TextWidth(heading, kStackFont);
  for (std::size_t i = 0; i < top; ++i) {
    widest = std::max(widest, TextWidth(EntryField(i), kStackFont));
  }
  return widest / 2 + kCellFrame;
}

// The lanes of a stack of `top` entries at `stack` (its centre) under
// `heading`, beside it and under it and the tree.
Lanes LanesOf(const Scene& scene, const Places& places, Point stack, std::size_t top,
              const std::string& heading) {
  const double half = HalfStack(top, heading);
  double lowest = 0;
  for (std::size_t node = 0; node < scene.Drawn; ++node) {
    lowest = std::min(lowest, places.Of(node).Y);
  }
  const double stackBottom = stack.Y - kTableEdge - kEntryDrawn * static_cast<double>(top + 1) / 2;
  return {stack.X + half, stack.X - half,
          std::min(lowest - Places::kRow / 2 - kMarkBelow, stackBottom) - kLaneGap};
}

// Whether the drawn entries' arrows nest leaving by the stack's left side:
// more pairs of them have the higher entry's node right of the lower's than
// left of it.
bool LeavesLeft(const Scene& scene, const Places& places) {
  int rightward = 0;
  int leftward = 0;
  for (std::size_t lower = 0; lower < scene.Stack.size(); ++lower) {
    for (std::size_t higher = lower + 1; higher < scene.Stack.size(); ++higher) {
      const Target& below = scene.Stack[lower];
      const Target& above = scene.Stack[higher];
      if (scene.IsDrawn(below) && scene.IsDrawn(above)) {
        const double step = places.Of(above.Node).X - places.Of(below.Node).X;
        rightward += step > 0 ? 1 : 0;
        leftward += step < 0 ? 1 : 0;
      }
    }
  }
  return rightward > leftward;
}

// The height of entry `i`'s row in a stack of `top` entries centred at
// `stackY`, as Graphviz stacks the rows about the table's centre.
double EntryMiddle(double stackY, std::size_t top, std::size_t i) {
  const double rows = static_cast<double>(top);
  return stackY + kTableEdge +
         kEntryDrawn * ((rows + 1) / 2.0 - (rows - static_cast<double>(i) + 0.5));
}

// Where a child's edge ends: its node, a null mark, a freed node's mark, or
// a "…" for a subtree left out, the last three below the parent on the
// child's side; and how the edge is drawn: to a null mark a short grey
// stroke with no head, the mark its end.
struct ChildEnd {
  std::string Name;
  std::string Attributes;
};

ChildEnd EndOf(DotWriter& dot, const Scene& scene, const Places& places, std::size_t parent,
               const Target& child, double side) {
  if (scene.IsDrawn(child)) {
    return {NameOf(child.Node), ""};
  }
  ChildEnd end;
  if (child.Is == Target::Kind::kNull) {
    end = {dot.NullMark(), std::string("arrowhead=none color=\"") + kMutedInk + "\""};
  } else if (child.Is == Target::Kind::kFreed) {
    end.Name = dot.FreedMark();
  } else {
    end.Name = "cut" + NameOf(child.Node);
    dot.Node(end.Name, std::string("shape=plaintext label=\"…\" fontcolor=\"") + kMutedInk + "\"",
             {"", "…", ""});
  }
  const Point at = places.Of(parent);
  dot.Place(end.Name, at.X + side * places.Column() / 2, at.Y - Places::kRow / 2);
  return end;
}

// The ports a child's edge leaves its parent by, where a reference to the
// link ends too (draw/overlay.h).
constexpr const char* kLeftPort = "sw";
constexpr const char* kRightPort = "se";

// `current`: the node shaded, or none when it is past the nodes drawn.
void DrawNodes(DotWriter& dot, const Scene& scene, const Places& places, std::size_t current) {
  for (std::size_t node = 0; node < scene.Drawn; ++node) {
    const SceneNode& drawn = scene.Nodes[node];
    const char* fill = node == current ? " style=filled fillcolor=\"#cfe2ff\"" : "";
    const std::string key = text::ShortLiteral(drawn.Value);
    dot.Node(NameOf(node), "shape=ellipse label=<" + LabelMarkup(Places::Label(drawn)) + ">" + fill,
             {IdentityOfAddress(drawn.Address), key, key});
    const Point at = places.Of(node);
    dot.Place(NameOf(node), at.X, at.Y);
  }
  for (std::size_t node = 0; node < scene.Drawn; ++node) {
    const std::string name = NameOf(node);
    const ChildEnd left = EndOf(dot, scene, places, node, LinkOf(scene.Nodes[node], "Left"), -1);
    dot.Edge(name + ":" + kLeftPort, left.Name, left.Attributes, "Left");
    const ChildEnd right = EndOf(dot, scene, places, node, LinkOf(scene.Nodes[node], "Right"), 1);
    dot.Edge(name + ":" + kRightPort, right.Name, right.Attributes, "Right");
  }
}

// A tree's picture asks that a step's words fit in its room, a reference
// to a child link ending where the link leaves, and that nodes of one key
// be told apart.
Picture Roomy(Picture picture, const Scene& scene) {
  WordRoom room{{{"Left", kLeftPort}, {"Right", kRightPort}}, {}};
  for (std::size_t node = scene.Own; node < scene.Drawn; ++node) {
    room.HeldApart.push_back(IdentityOfAddress(scene.Nodes[node].Address));
  }
  if (!room.HeldApart.empty()) {
    picture.Model.Marks |= kMarkHeldApart;
  }
  picture.Model.Words = std::move(room);
  picture.Model.NamesAlike = true;
  return picture;
}

std::string KeyWords(const SceneNode& node) { return text::ShortLiteral(node.Value); }

// The keys drawn level by level from the root, "m" | "c" "x", so that the
// shape can be told without the picture; each node once, where it is first
// reached, so that a broken tree's link back up ends the words.
std::string Levels(const Scene& scene) {
  std::string words;
  const Target& root = scene.PointerTo("Root");
  std::vector<bool> told(scene.Drawn, false);
  for (std::vector<std::size_t> level{root.Node}; scene.IsDrawn(root) && !level.empty();) {
    std::vector<std::size_t> below;
    words += words.empty() ? "" : " |";
    for (const std::size_t node : level) {
      told[node] = true;
      words += " " + KeyWords(scene.Nodes[node]);
      for (const SceneLink& child : scene.Nodes[node].Links) {
        if (scene.IsDrawn(child.To) && !told[child.To.Node]) {
          told[child.To.Node] = true;
          below.push_back(child.To.Node);
        }
      }
    }
    level = std::move(below);
  }
  return words;
}

// The nodes drawn held apart by a call, "; \"e\" held apart".
std::string HeldApartInWords(const Scene& scene) {
  std::string words;
  for (std::size_t node = scene.Own; node < scene.Drawn; ++node) {
    words += "; " + KeyWords(scene.Nodes[node]) + " held apart";
  }
  return words;
}

// The keys level by level, and on which side each lone child of the tree
// hangs; then the nodes held apart from it.
std::string TreeInWords(const Scene& scene) {
  if (scene.Own == 0) {
    return (scene.PointerTo("Root").Is == Target::Kind::kFreed ? "Root on a freed node"
                                                               : "empty tree") +
           HeldApartInWords(scene);
  }
  std::string words = std::to_string(scene.Own) + (scene.Own == 1 ? " node" : " nodes") +
                      (scene.Drawn == scene.Nodes.size()
                           ? ""
                           : "; the " + std::to_string(scene.Drawn) + " nearest the root drawn") +
                      ", level by level:" + Levels(scene);
  for (std::size_t node = 0; node < std::min(scene.Own, scene.Drawn); ++node) {
    const Target& left = LinkOf(scene.Nodes[node], "Left");
    const Target& right = LinkOf(scene.Nodes[node], "Right");
    const bool noLeft = left.Is == Target::Kind::kNull;
    if (noLeft != (right.Is == Target::Kind::kNull)) {
      const Target& child = noLeft ? right : left;
      words += "; " +
               (child.IsNode() ? KeyWords(scene.NodeOf(child)) : std::string("a freed node")) +
               (noLeft ? " right of " : " left of ");
      words += KeyWords(scene.Nodes[node]) + " alone";
    }
  }
  return words + HeldApartInWords(scene);
}

DotWriter TreeWriter() { return DotWriter("digraph", "ordering=out nodesep=0.25 ranksep=0.3"); }

// The tree; at a step of a call (the scene read at one), with the nodes the
// call's pointers hold apart from it, and a Root or link to a freed node
// ending on the freed node's mark.
Picture DrawTree(const Scene& scene) {
  const Places places(scene);
  DotWriter dot = TreeWriter();
  DrawNodes(dot, scene, places, scene.Drawn);
  const Target& root = scene.PointerTo("Root");
  if (!root.IsNode()) {
    const std::string end = root.Is == Target::Kind::kNull ? dot.Null() : dot.FreedMark();
    dot.Pointer("Root", end);
    dot.Place("pRoot", 0, 0);
    dot.Place(end, 0, -Places::kRow);
  } else if (scene.AtStep) {
    // At a step Root is drawn, for a reference to it (link = Root) to end on.
    dot.Pointer("Root", NameOf(root.Node));
    const Point at = places.Of(root.Node);
    dot.Place("pRoot", at.X, at.Y + kRootAbove);
  }
  return Roomy(dot.Finish(TreeInWords(scene)), scene);
}

// The iterator's stack as a table, top first, under its heading.
void DrawStackTable(DotWriter& dot, const Scene& scene, const std::string& heading) {
  std::string entries;
  for (std::size_t i = scene.Stack.size(); i-- > 0;) {
    entries += "<tr><td port=\"e" + std::to_string(i) + "\">" + EntryField(i) + "</td></tr>";
  }
  dot.Node("stack",
           "shape=plaintext label=<<table border=\"0\" cellborder=\"1\" cellspacing=\"0\" "
           "cellpadding=\"3\"><tr><td border=\"0\">" +
               LabelMarkup(heading) + "</td></tr>" + entries + "</table>>",
           {"", "stack", ""});
}

// The words for the walk: its stack from the bottom, its current node.
std::string WalkInWords(const Scene& scene, bool dangling) {
  std::string alt;
  if (scene.StackOverflowed) {
    alt += "; the walk was cut short: the stack overflowed";
  } else if (scene.Stack.empty()) {
    alt += "; the walk is over, the stack is empty";
  } else {
    std::string entries;
    for (const Target& entry : scene.Stack) {
      if (entry.IsNode()) {
        entries += (entries.empty() ? "" : " ") + KeyWords(scene.NodeOf(entry));
      }
    }
    alt += "; stack from the bottom: " + entries;
    if (scene.Stack.back().IsNode()) {
      alt += "; current " + KeyWords(scene.NodeOf(scene.Stack.back()));
    }
  }
  if (dangling) {
    alt += "; some stack entries dangle";
  }
  return alt;
}

}  // namespace

Picture Draw(const SearchTree& tree) { return DrawTree(SceneOf(tree)); }

Picture Draw(const TreeIterator& iterator) {
  const Scene scene = SceneOf(*iterator.Tree, nullptr, &iterator);
  const std::size_t top = scene.Stack.size();
  const bool walking = top > 0 && scene.Stack.back().IsNode();

  const Places places(scene);
  DotWriter dot = TreeWriter();
  DrawNodes(dot, scene, places, walking ? scene.Stack.back().Node : scene.Drawn);

  std::string heading = top == 0 ? "stack: empty" : "stack, top first";
  if (scene.StackOverflowed) {
    heading = "stack: overflowed, walk cut short";
  }
  DrawStackTable(dot, scene, heading);
  int routed = 0;
  for (const Target& entry : scene.Stack) {
    routed += scene.IsDrawn(entry) ? 1 : 0;
  }
  const bool leftSide = LeavesLeft(scene, places);
  // The stack stands right of the tree, its arrows round the tree from one
  // of its sides (RoundTheTree), its marks right of it. Leaving by its left
  // side, the lanes between it and the tree push it further right only when
  // they need more room than stands there.
  double stackX = places.Beyond() + kStackAside;
  if (leftSide) {
    stackX = std::max(stackX, places.Beyond() + kLaneGap * (routed + 1) + HalfStack(top, heading));
  }
  // Its top level with the root's, however many entries it holds, so that a
  // push or a pop moves no node on the page.
  const double stackY = kStackTop - kEntryHeight * static_cast<double>(top + 1) / 2;
  dot.Place("stack", stackX, stackY);
  const Lanes lanes = LanesOf(scene, places, {stackX, stackY}, top, heading);
  // A mark stands right of the lanes that pass down beside it.
  const auto placeMark = [&](const std::string& mark, std::size_t i, int lanesPassing) {
    dot.Place(mark, stackX + kStackAside + kLaneGap * lanesPassing,
              kStackTop - kEntryHeight * (static_cast<double>(top - i) + 0.5));
  };
  bool dangling = false;
  int lane = routed;  // the drawn entries from the bottom up to this one
  for (std::size_t i = top; i-- > 0;) {
    const Target& entry = scene.Stack[i];
    const std::string port = "stack:e" + std::to_string(i);
    const std::string field = EntryField(i);
    const int passing = leftSide ? 0 : routed - lane;
    if (scene.IsDrawn(entry)) {
      --lane;
      RoundTheTree(dot, LaneOf(lanes, leftSide, lane, routed), "round" + std::to_string(i),
                   port + (leftSide ? ":w" : ":e"), EntryMiddle(stackY, top, i), NameOf(entry.Node),
                   places.Of(entry.Node), KeyWords(scene.NodeOf(entry)), field);
    } else if (entry.IsNode()) {
      const std::string mark = "below" + std::to_string(i);
      dot.Node(mark, std::string("shape=plaintext label=\"a node not drawn\" fontcolor=\"") +
                         kMutedInk + "\"");
      placeMark(mark, i, passing);
      dot.Edge(port + ":e", mark,
               std::string("color=\"") + kPointerInk + "\" style=dashed constraint=false", field);
    } else {
      const std::string mark = "dangling" + std::to_string(i);
      dot.Node(mark,
               std::string("shape=plaintext label=\"dangling\" fontcolor=\"") + kDanglingInk + "\"",
               {"", "dangling", ""});
      placeMark(mark, i, passing);
      dot.Edge(port + ":e", mark, std::string("color=\"") + kDanglingInk + "\" style=dashed",
               field);
      dangling = true;
    }
  }
  if (dangling) {
    dot.Uses(kMarkDangling);
  }
  return Roomy(dot.Finish(TreeInWords(scene) + WalkInWords(scene, dangling)), scene);
}

Picture DrawUnder(const SearchTree& tree, const Overlay& overlay) {
  return DrawTree(SceneOf(tree, &overlay));
}

}  // namespace ds::draw
