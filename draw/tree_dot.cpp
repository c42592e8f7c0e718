#include "draw/tree_dot.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <map>
#include <set>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "draw/dot_writer.h"
#include "draw/limits.h"
#include "draw/reach.h"
#include "draw/word_room.h"
#include "text/literal.h"

namespace ds::draw {
namespace {

// A larger tree is drawn by its levels nearest the root, up to
// kMostTreeNodesDrawn nodes; each subtree left out is a "…" under its parent,
// and the words say how many nodes there are in all.

// The nodes drawn: the first ones reached, which breadth first from the
// root are the top levels.
class Drawn {
 public:
  explicit Drawn(const Reached<TreeNode>& nodes)
      : nodes_(nodes), count_(std::min(nodes.Nodes().size(), kMostTreeNodesDrawn)) {}

  bool Holds(const TreeNode* node) const {
    return nodes_.Holds(node) && nodes_.Number(node) <= count_;
  }
  std::size_t Count() const { return count_; }
  bool All() const { return count_ == nodes_.Nodes().size(); }
  std::span<const TreeNode* const> Nodes() const { return {nodes_.Nodes().data(), count_}; }

 private:
  const Reached<TreeNode>& nodes_;
  std::size_t count_;
};

std::vector<const TreeNode*> Children(const TreeNode& node) { return {node.Left, node.Right}; }

Reached<TreeNode> Nodes(const SearchTree& tree) { return Reached<TreeNode>({tree.Root}, Children); }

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
  // `roots`: where the walks start, the tree's root first and then any
  // node a call holds apart from the tree.
  Places(const Drawn& drawn, const std::vector<const TreeNode*>& roots) : drawn_(drawn) {
    std::size_t widest = 1;
    for (const TreeNode* node : drawn.Nodes()) {
      widest = std::max(widest, Label(node).size());
    }
    // In whole points, so that every place is exactly a number of columns.
    column_ = std::round(72 * std::max(kLeastColumn,
                                       (kCharacter * static_cast<double>(widest) + kPadding) / 2)) /
              72;
    std::vector<Standing> order;
    if (!roots.empty() && drawn.Holds(roots.front())) {
      Walk(roots.front(), 0, order);
    }
    int lowest = 0;
    for (const Standing& standing : order) {
      lowest = std::max(lowest, standing.Depth);
    }
    for (auto root = roots.begin() + (roots.empty() ? 0 : 1); root < roots.end(); ++root) {
      if (drawn.Holds(*root) && !walked_.contains(*root)) {
        std::vector<Standing> apart;
        Walk(*root, lowest + 1, apart);
        InKeyOrder(order, apart);
      }
    }
    for (std::size_t rank = 0; rank < order.size(); ++rank) {
      places_.emplace(order[rank].Node, Point{column_ * static_cast<double>(rank),
                                              -kRow * static_cast<double>(order[rank].Depth)});
    }
    ranks_ = order.size();
  }

  Point Of(const TreeNode* node) const { return places_.at(node); }
  double Column() const { return column_; }
  // Right of every node drawn.
  double Beyond() const { return column_ * static_cast<double>(ranks_); }

  // A node's key as drawn: the empty key as "" so that it shows.
  static std::string Label(const TreeNode* node) {
    return node->Key.empty() ? std::string("\"\"") : text::ShortVisible(node->Key);
  }

  static constexpr double kRow = 0.75;

 private:
  static constexpr double kLeastColumn = 0.42;
  static constexpr double kCharacter = 0.1;
  static constexpr double kPadding = 0.45;

  struct Standing {
    const TreeNode* Node;
    int Depth;
  };

  // In key order over the nodes drawn and not walked yet; at most
  // kMostTreeNodesDrawn deep.
  void Walk(const TreeNode* node, int depth, std::vector<Standing>& order) {
    walked_.insert(node);
    if (node->Left != nullptr && drawn_.Holds(node->Left) && !walked_.contains(node->Left)) {
      Walk(node->Left, depth + 1, order);
    }
    order.push_back({node, depth});
    if (node->Right != nullptr && drawn_.Holds(node->Right) && !walked_.contains(node->Right)) {
      Walk(node->Right, depth + 1, order);
    }
  }

  // `apart` (in key order) into `order`, each before the first node whose
  // key is not less than its own: a predecessor held apart stays before the
  // node that took its key.
  static void InKeyOrder(std::vector<Standing>& order, const std::vector<Standing>& apart) {
    auto at = order.begin();
    for (const Standing& held : apart) {
      at = std::find_if(at, order.end(), [&](const Standing& standing) {
        return !(standing.Node->Key < held.Node->Key);
      });
      at = order.insert(at, held) + 1;
    }
  }

  const Drawn& drawn_;
  double column_ = kLeastColumn;
  std::size_t ranks_ = 0;
  std::set<const TreeNode*> walked_;
  std::map<const TreeNode*, Point> places_;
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

std::string EntryField(int i) { return "Data[" + std::to_string(i) + "]"; }

// Each drawn entry's arrow leaves the stack's right side and runs round to
// its node, entering it from below: right to a lane of its own, down past
// the tree and the stack, left under the tree, and up the node's column,
// where no other node stands and no edge crosses below the node. An entry
// higher in the stack takes a lane further out, so that the arrows of an
// ascending walk's stack, each entry in the left subtree of the one under
// it, cross no node and no other arrow. (A descending walk's entry stands
// right of the one under it, and its climb crosses that one's lane: round
// either side of the tree, one of the two walks crosses.) The corners are
// points of the arrow's colour, which stand for the node in the words.
struct Lanes {
  double Right;  // the stack's right side
  double Floor;  // the innermost lane under the tree and the stack
};

// `name`: the corners' names begin so; `fromY`: the height `from` leaves at.
void RoundTheTree(DotWriter& dot, const Lanes& lanes, int lane, const std::string& name,
                  const std::string& from, double fromY, const std::string& node, Point to,
                  const std::string& caption, const std::string& field) {
  const char* line = "color=\"#1f4e8c\" style=dashed";
  const double laneX = lanes.Right + kLaneGap * (lane + 1);
  const double laneY = lanes.Floor - kLaneGap * lane;
  const Point corners[] = {{laneX, fromY}, {laneX, laneY}, {to.X, laneY}};
  std::string tail = from;
  for (std::size_t i = 0; i < std::size(corners); ++i) {
    const std::string corner = name + static_cast<char>('a' + i);
    dot.Node(corner, "shape=point width=0.02 color=\"#1f4e8c\"", {"", caption, ""});
    dot.Place(corner, corners[i].X, corners[i].Y);
    dot.Edge(tail, corner, std::string(line) + " arrowhead=none", i == 0 ? field : kContinued);
    tail = corner;
  }
  dot.Edge(tail, node + ":s", line, kContinued);
}

// The lanes of a stack of `top` entries at `stack` (its centre) under
// `heading`, right of it and under it and the tree.
Lanes LanesOf(const Drawn& drawn, const Places& places, Point stack, int top,
              const std::string& heading) {
  double widest = WordFitter::TextWidth(heading, kStackFont);
  for (int i = 0; i < top; ++i) {
    widest = std::max(widest, WordFitter::TextWidth(EntryField(i), kStackFont));
  }
  double lowest = 0;
  for (const TreeNode* node : drawn.Nodes()) {
    lowest = std::min(lowest, places.Of(node).Y);
  }
  const double stackBottom = stack.Y - kTableEdge - kEntryDrawn * (top + 1) / 2;
  return {stack.X + widest / 2 + kCellFrame,
          std::min(lowest - Places::kRow / 2 - kMarkBelow, stackBottom) - kLaneGap};
}

// The height of entry `i`'s row in a stack of `top` entries centred at
// `stackY`, as Graphviz stacks the rows about the table's centre.
double EntryMiddle(double stackY, int top, int i) {
  return stackY + kTableEdge + kEntryDrawn * ((top + 1) / 2.0 - (top - i + 0.5));
}

// Where a child's edge ends: its node, a null mark, a freed node's mark, or
// a "…" for a subtree left out, the last three below the parent on the
// child's side; and how the edge is drawn: to a null mark a short grey
// stroke with no head, the mark its end.
struct ChildEnd {
  std::string Name;
  std::string Attributes;
};

ChildEnd EndOf(DotWriter& dot, const Reached<TreeNode>& nodes, const Drawn& drawn,
               const Places& places, const TreeNode* parent, const TreeNode* child, double side) {
  if (child != nullptr && drawn.Holds(child)) {
    return {nodes.Name(child), ""};
  }
  ChildEnd end;
  if (child == nullptr) {
    end = {dot.NullMark(), "arrowhead=none color=\"#777777\""};
  } else if (nodes.IsFreed(child)) {
    end.Name = dot.FreedMark();
  } else {
    end.Name = "cut" + nodes.Name(child);
    dot.Node(end.Name, "shape=plaintext label=\"…\" fontcolor=\"#777777\"", {"", "…", ""});
  }
  const Point at = places.Of(parent);
  dot.Place(end.Name, at.X + side * places.Column() / 2, at.Y - Places::kRow / 2);
  return end;
}

// The ports a child's edge leaves its parent by, where a reference to the
// link ends too (draw/overlay.h).
constexpr const char* kLeftPort = "sw";
constexpr const char* kRightPort = "se";

void DrawNodes(DotWriter& dot, const Reached<TreeNode>& nodes, const Drawn& drawn,
               const Places& places, const TreeNode* current) {
  for (const TreeNode* node : drawn.Nodes()) {
    const char* fill = node == current ? " style=filled fillcolor=\"#cfe2ff\"" : "";
    const std::string key = text::ShortLiteral(node->Key);
    // NOLINTNEXTLINE(clang-analyzer-core.CallAndMessage): the reached nodes are never null.
    dot.Node(nodes.Name(node),
             "shape=ellipse label=<" + LabelMarkup(Places::Label(node)) + ">" + fill,
             {IdentityOf(node), key, key});
    const Point at = places.Of(node);
    dot.Place(nodes.Name(node), at.X, at.Y);
  }
  for (const TreeNode* node : drawn.Nodes()) {
    const std::string name = nodes.Name(node);
    const ChildEnd left = EndOf(dot, nodes, drawn, places, node, node->Left, -1);
    dot.Edge(name + ":" + kLeftPort, left.Name, left.Attributes, "Left");
    const ChildEnd right = EndOf(dot, nodes, drawn, places, node, node->Right, 1);
    dot.Edge(name + ":" + kRightPort, right.Name, right.Attributes, "Right");
  }
}

// A tree's picture asks that a step's words fit in its room, a reference
// to a child link ending where the link leaves, and that nodes of one key
// be told apart.
// `own`: the nodes reached from Root; the others drawn are held apart.
Picture Roomy(Picture picture, const Reached<TreeNode>& own, const Drawn& drawn) {
  WordRoom room{{{"Left", kLeftPort}, {"Right", kRightPort}}, {}};
  for (const TreeNode* node : drawn.Nodes()) {
    if (!own.Holds(node)) {
      room.HeldApart.push_back(IdentityOf(node));
    }
  }
  if (!room.HeldApart.empty()) {
    picture.Model.Marks |= kMarkHeldApart;
  }
  picture.Model.Words = std::move(room);
  picture.Model.NamesAlike = true;
  return picture;
}

// The keys drawn level by level from the root, "m" | "c" "x", so that the
// shape can be told without the picture.
std::string Levels(const TreeNode* root, const Drawn& drawn) {
  std::string words;
  for (std::vector<const TreeNode*> level{root}; drawn.Holds(root) && !level.empty();) {
    std::vector<const TreeNode*> below;
    words += words.empty() ? "" : " |";
    for (const TreeNode* node : level) {
      words += " " + text::ShortLiteral(node->Key);
      for (const TreeNode* child : {node->Left, node->Right}) {
        if (drawn.Holds(child)) {
          below.push_back(child);
        }
      }
    }
    level = std::move(below);
  }
  return words;
}

// The nodes drawn that `nodes` (those reached from Root) do not hold: held
// apart by a call, "; \"e\" held apart".
std::string HeldApartInWords(const Reached<TreeNode>& nodes, const Drawn& drawn) {
  std::string words;
  for (const TreeNode* node : drawn.Nodes()) {
    if (!nodes.Holds(node)) {
      words += "; " + text::ShortLiteral(node->Key) + " held apart";
    }
  }
  return words;
}

// The keys level by level, and on which side each lone child of the tree
// hangs; then the nodes held apart from it.
// `nodes`: those reached from Root, which the words count.
std::string TreeInWords(const SearchTree& tree, const Reached<TreeNode>& nodes,
                        const Drawn& drawn) {
  if (nodes.Nodes().empty()) {
    return (nodes.IsFreed(tree.Root) ? "Root on a freed node" : "empty tree") +
           HeldApartInWords(nodes, drawn);
  }
  std::string words =
      std::to_string(nodes.Nodes().size()) + (nodes.Nodes().size() == 1 ? " node" : " nodes") +
      (drawn.All() ? "" : "; the " + std::to_string(drawn.Count()) + " nearest the root drawn") +
      ", level by level:" + Levels(tree.Root, drawn);
  for (const TreeNode* node : drawn.Nodes()) {
    if (nodes.Holds(node) && (node->Left == nullptr) != (node->Right == nullptr)) {
      const TreeNode* child = node->Left != nullptr ? node->Left : node->Right;
      words +=
          "; " +
          (nodes.IsFreed(child) ? std::string("a freed node") : text::ShortLiteral(child->Key)) +
          (node->Left != nullptr ? " left of " : " right of ");
      words += text::ShortLiteral(node->Key) + " alone";
    }
  }
  return words + HeldApartInWords(nodes, drawn);
}

// The tree; at a step of a call (`overlay` not null), with the nodes the
// call's pointers hold apart from it, and a Root or link to a freed node
// ending on the freed node's mark.
Picture DrawTree(const SearchTree& tree, const Overlay* overlay) {
  static const std::vector<std::uintptr_t> kNoneFreed;
  const std::vector<std::uintptr_t>& freed = overlay == nullptr ? kNoneFreed : overlay->Freed;
  const Reached<TreeNode> own(std::vector<const TreeNode*>{tree.Root}, Children, freed);
  std::vector<const TreeNode*> roots{tree.Root};
  if (overlay != nullptr) {
    const std::vector<const TreeNode*> held = HeldNodes<TreeNode>(*overlay, "TreeNode*");
    roots.insert(roots.end(), held.begin(), held.end());
  }
  std::vector<const TreeNode*> starts = own.Nodes();
  starts.insert(starts.end(), roots.begin() + 1, roots.end());
  const Reached<TreeNode> nodes(starts, Children, freed);
  const Drawn drawn(nodes);
  const Places places(drawn, roots);
  DotWriter dot("digraph", "ordering=out nodesep=0.25 ranksep=0.3");
  DrawNodes(dot, nodes, drawn, places, nullptr);
  if (tree.Root == nullptr || own.IsFreed(tree.Root)) {
    const std::string end = tree.Root == nullptr ? dot.Null() : dot.FreedMark();
    dot.Pointer("Root", end);
    dot.Place("pRoot", 0, 0);
    dot.Place(end, 0, -Places::kRow);
  } else if (overlay != nullptr) {
    // At a step Root is drawn, for a reference to it (link = Root) to end on.
    dot.Pointer("Root", nodes.Name(tree.Root));
    const Point root = places.Of(tree.Root);
    dot.Place("pRoot", root.X, root.Y + kRootAbove);
  }
  return Roomy(dot.Finish(TreeInWords(tree, own, drawn)), own, drawn);
}

}  // namespace

Picture Draw(const SearchTree& tree) { return DrawTree(tree, nullptr); }

Picture Draw(const TreeIterator& iterator) {
  const SearchTree& tree = *iterator.Tree;
  const Reached<TreeNode> nodes = Nodes(tree);
  const NodeStack& stack = iterator.Stack;
  const int top = stack.Top >= 0 && stack.Top <= NodeStack::kCapacity ? stack.Top : 0;
  const TreeNode* current = top > 0 ? stack.Data[top - 1] : nullptr;

  const Drawn drawn(nodes);
  const Places places(drawn, {tree.Root});
  DotWriter dot("digraph", "ordering=out nodesep=0.25 ranksep=0.3");
  DrawNodes(dot, nodes, drawn, places, nodes.Holds(current) ? current : nullptr);

  std::string entries;
  for (int i = top - 1; i >= 0; --i) {
    entries += "<tr><td port=\"e" + std::to_string(i) + "\">" + EntryField(i) + "</td></tr>";
  }
  std::string heading = top == 0 ? "stack: empty" : "stack, top first";
  if (iterator.Overflowed) {
    heading = "stack: overflowed, walk cut short";
  }
  dot.Node("stack",
           "shape=plaintext label=<<table border=\"0\" cellborder=\"1\" cellspacing=\"0\" "
           "cellpadding=\"3\"><tr><td border=\"0\">" +
               LabelMarkup(heading) + "</td></tr>" + entries + "</table>>",
           {"", "stack", ""});
  // The stack stands right of the tree, its arrows round the tree from its
  // right side (RoundTheTree), its marks right of it.
  const double stackX = places.Beyond() + kStackAside;
  // Its top level with the root's, however many entries it holds, so that a
  // push or a pop moves no node on the page.
  const double stackY = kStackTop - kEntryHeight * (top + 1) / 2;
  dot.Place("stack", stackX, stackY);
  int routed = 0;
  for (int i = 0; i < top; ++i) {
    routed += drawn.Holds(stack.Data[i]) ? 1 : 0;
  }
  const Lanes lanes = LanesOf(drawn, places, {stackX, stackY}, top, heading);
  // A mark stands right of the lanes that pass down beside it.
  const auto placeMark = [&](const std::string& mark, int i, int lanesPassing) {
    dot.Place(mark, stackX + kStackAside + kLaneGap * lanesPassing,
              kStackTop - kEntryHeight * (top - i + 0.5));
  };
  std::string stackWords;
  bool dangling = false;
  int lane = routed;  // the drawn entries from the bottom up to this one
  for (int i = top - 1; i >= 0; --i) {
    const TreeNode* entry = stack.Data[i];
    const std::string port = "stack:e" + std::to_string(i);
    const std::string field = EntryField(i);
    if (drawn.Holds(entry)) {
      RoundTheTree(dot, lanes, --lane, "round" + std::to_string(i), port + ":e",
                   EntryMiddle(stackY, top, i), nodes.Name(entry), places.Of(entry),
                   text::ShortLiteral(entry->Key), field);
      stackWords = text::ShortLiteral(entry->Key) + (stackWords.empty() ? "" : " ") + stackWords;
    } else if (nodes.Holds(entry)) {
      const std::string mark = "below" + std::to_string(i);
      dot.Node(mark, "shape=plaintext label=\"a node not drawn\" fontcolor=\"#777777\"");
      placeMark(mark, i, routed - lane);
      dot.Edge(port + ":e", mark, "color=\"#1f4e8c\" style=dashed constraint=false", field);
      stackWords = text::ShortLiteral(entry->Key) + (stackWords.empty() ? "" : " ") + stackWords;
    } else {
      const std::string mark = "dangling" + std::to_string(i);
      dot.Node(mark, "shape=plaintext label=\"dangling\" fontcolor=\"#b00020\"",
               {"", "dangling", ""});
      placeMark(mark, i, routed - lane);
      dot.Edge(port + ":e", mark, "color=\"#b00020\" style=dashed", field);
      dangling = true;
    }
  }

  std::string alt = TreeInWords(tree, nodes, drawn);
  if (iterator.Overflowed) {
    alt += "; the walk was cut short: the stack overflowed";
  } else if (top == 0) {
    alt += "; the walk is over, the stack is empty";
  } else {
    alt += "; stack from the bottom: " + stackWords;
    if (nodes.Holds(current)) {
      alt += "; current " + text::ShortLiteral(current->Key);
    }
  }
  if (dangling) {
    alt += "; some stack entries dangle";
    dot.Uses(kMarkDangling);
  }
  return Roomy(dot.Finish(alt), nodes, drawn);
}

Picture DrawUnder(const SearchTree& tree, const Overlay& overlay) {
  return DrawTree(tree, &overlay);
}

}  // namespace ds::draw
