#include "draw/tree_dot.h"

#include <algorithm>
#include <cstddef>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "draw/dot_writer.h"
#include "draw/reach.h"
#include "text/literal.h"
#include "text/markup.h"

namespace ds::draw {
namespace {

// A larger tree is drawn by its levels nearest the root, up to this many
// nodes: where a learner starts reading, and what every walk passes through;
// each subtree left out is a "…" under its parent, and the words say how many
// nodes there are in all. The terminal's drawing cuts at the same size.
constexpr std::size_t kMostNodesDrawn = 64;

// The nodes drawn: the first ones reached, which breadth first from the
// root are the top levels.
class Drawn {
 public:
  explicit Drawn(const Reached<TreeNode>& nodes)
      : nodes_(nodes), count_(std::min(nodes.Nodes().size(), kMostNodesDrawn)) {}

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

Reached<TreeNode> Nodes(const SearchTree& tree) {
  return Reached<TreeNode>({tree.Root}, [](const TreeNode& node) {
    return std::vector<const TreeNode*>{node.Left, node.Right};
  });
}

// Where a child's edge ends: its node, a null mark, or a "…" for a subtree
// left out.
std::string ChildEnd(DotWriter& dot, const Reached<TreeNode>& nodes, const Drawn& drawn,
                     const TreeNode* child) {
  if (child == nullptr) {
    return dot.NullMark();
  }
  if (drawn.Holds(child)) {
    return nodes.Name(child);
  }
  std::string name = "cut" + nodes.Name(child);
  dot.Node(name, "shape=plaintext label=\"…\" fontcolor=\"#777777\"");
  return name;
}

void DrawNodes(DotWriter& dot, const Reached<TreeNode>& nodes, const Drawn& drawn,
               const TreeNode* current) {
  for (const TreeNode* node : drawn.Nodes()) {
    const char* fill = node == current ? " style=filled fillcolor=\"#cfe2ff\"" : "";
    // NOLINTNEXTLINE(clang-analyzer-core.CallAndMessage): the reached nodes are never null.
    dot.Node(nodes.Name(node), "shape=ellipse label=<" +
                                   text::EscapeMarkup(text::ShortVisible(node->Key)) + ">" + fill);
  }
  for (const TreeNode* node : drawn.Nodes()) {
    const std::string name = nodes.Name(node);
    dot.Edge(name, ChildEnd(dot, nodes, drawn, node->Left));
    dot.Edge(name, ChildEnd(dot, nodes, drawn, node->Right));
  }
}

// The keys drawn level by level from the root, "m" | "c" "x", so that the
// shape can be told without the picture.
std::string Levels(const TreeNode* root, const Drawn& drawn) {
  std::string words;
  for (std::vector<const TreeNode*> level{root}; !level.empty();) {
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

// The keys level by level, and on which side each lone child hangs.
std::string TreeInWords(const SearchTree& tree, const Reached<TreeNode>& nodes,
                        const Drawn& drawn) {
  if (nodes.Nodes().empty()) {
    return "empty tree";
  }
  std::string words =
      std::to_string(nodes.Nodes().size()) + (nodes.Nodes().size() == 1 ? " node" : " nodes") +
      (drawn.All() ? "" : "; the " + std::to_string(drawn.Count()) + " nearest the root drawn") +
      ", level by level:" + Levels(tree.Root, drawn);
  for (const TreeNode* node : drawn.Nodes()) {
    if ((node->Left == nullptr) != (node->Right == nullptr)) {
      words += node->Left != nullptr ? "; " + text::ShortLiteral(node->Left->Key) + " left of "
                                     : "; " + text::ShortLiteral(node->Right->Key) + " right of ";
      words += text::ShortLiteral(node->Key) + " alone";
    }
  }
  return words;
}

}  // namespace

Picture Draw(const SearchTree& tree) {
  const Reached<TreeNode> nodes = Nodes(tree);
  const Drawn drawn(nodes);
  DotWriter dot("digraph", "ordering=out nodesep=0.25 ranksep=0.3");
  DrawNodes(dot, nodes, drawn, nullptr);
  if (tree.Root == nullptr) {
    dot.Pointer("Root", dot.Null());
  }
  return {dot.Text(), TreeInWords(tree, nodes, drawn)};
}

Picture Draw(const TreeIterator& iterator) {
  const SearchTree& tree = *iterator.Tree;
  const Reached<TreeNode> nodes = Nodes(tree);
  const NodeStack& stack = iterator.Stack;
  const int top = stack.Top >= 0 && stack.Top <= NodeStack::kCapacity ? stack.Top : 0;
  const TreeNode* current = top > 0 ? stack.Data[top - 1] : nullptr;

  const Drawn drawn(nodes);
  DotWriter dot("digraph", "ordering=out nodesep=0.25 ranksep=0.3");
  DrawNodes(dot, nodes, drawn, nodes.Holds(current) ? current : nullptr);

  std::string entries;
  for (int i = top - 1; i >= 0; --i) {
    entries +=
        "<tr><td port=\"e" + std::to_string(i) + "\">Data[" + std::to_string(i) + "]</td></tr>";
  }
  std::string heading = top == 0 ? "stack: empty" : "stack, top first";
  if (iterator.Overflowed) {
    heading = "stack: overflowed, walk cut short";
  }
  dot.Node("stack",
           "shape=plaintext label=<<table border=\"0\" cellborder=\"1\" cellspacing=\"0\" "
           "cellpadding=\"3\"><tr><td border=\"0\">" +
               text::EscapeMarkup(heading) + "</td></tr>" + entries + "</table>>");
  std::string stackWords;
  bool dangling = false;
  for (int i = top - 1; i >= 0; --i) {
    const TreeNode* entry = stack.Data[i];
    const std::string port = "stack:e" + std::to_string(i) + ":e";
    if (drawn.Holds(entry)) {
      dot.Edge(port, nodes.Name(entry), "color=\"#1f4e8c\" style=dashed constraint=false");
      stackWords = text::ShortLiteral(entry->Key) + (stackWords.empty() ? "" : " ") + stackWords;
    } else if (nodes.Holds(entry)) {
      const std::string mark = "below" + std::to_string(i);
      dot.Node(mark, "shape=plaintext label=\"a node not drawn\" fontcolor=\"#777777\"");
      dot.Edge(port, mark, "color=\"#1f4e8c\" style=dashed constraint=false");
      stackWords = text::ShortLiteral(entry->Key) + (stackWords.empty() ? "" : " ") + stackWords;
    } else {
      const std::string mark = "dangling" + std::to_string(i);
      dot.Node(mark, "shape=plaintext label=\"dangling\" fontcolor=\"#b00020\"");
      dot.Edge(port, mark, "color=\"#b00020\" style=dashed");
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
  }
  return {dot.Text(), alt};
}

}  // namespace ds::draw
