#include "draw/tree_dot.h"

#include <string>
#include <utility>
#include <vector>

#include "draw/dot_writer.h"
#include "draw/reach.h"
#include "text/literal.h"
#include "text/markup.h"

namespace ds::draw {
namespace {

Reached<TreeNode> Nodes(const SearchTree& tree) {
  return Reached<TreeNode>({tree.Root}, [](const TreeNode& node) {
    return std::vector<const TreeNode*>{node.Left, node.Right};
  });
}

void DrawNodes(DotWriter& dot, const Reached<TreeNode>& nodes, const TreeNode* current) {
  for (const TreeNode* node : nodes.Nodes()) {
    const char* fill = node == current ? " style=filled fillcolor=\"#cfe2ff\"" : "";
    // NOLINTNEXTLINE(clang-analyzer-core.CallAndMessage): the reached nodes are never null.
    dot.Node(nodes.Name(node),
             "shape=ellipse label=<" + text::EscapeMarkup(text::Visible(node->Key)) + ">" + fill);
  }
  for (const TreeNode* node : nodes.Nodes()) {
    const std::string name = nodes.Name(node);
    dot.Edge(name, node->Left == nullptr ? dot.NullMark() : nodes.Name(node->Left));
    dot.Edge(name, node->Right == nullptr ? dot.NullMark() : nodes.Name(node->Right));
  }
}

// The keys level by level from the root, "m" | "c" "x", so that the shape can
// be told without the picture.
std::string Levels(const TreeNode* root) {
  std::string words;
  for (std::vector<const TreeNode*> level{root}; !level.empty();) {
    std::vector<const TreeNode*> below;
    words += words.empty() ? "" : " |";
    for (const TreeNode* node : level) {
      words += " " + text::StringLiteral(node->Key);
      for (const TreeNode* child : {node->Left, node->Right}) {
        if (child != nullptr) {
          below.push_back(child);
        }
      }
    }
    level = std::move(below);
  }
  return words;
}

// The keys level by level, and on which side each lone child hangs.
std::string TreeInWords(const SearchTree& tree, const Reached<TreeNode>& nodes) {
  if (nodes.Nodes().empty()) {
    return "empty tree";
  }
  std::string words = std::to_string(nodes.Nodes().size()) +
                      (nodes.Nodes().size() == 1 ? " node" : " nodes") +
                      ", level by level:" + Levels(tree.Root);
  for (const TreeNode* node : nodes.Nodes()) {
    if ((node->Left == nullptr) != (node->Right == nullptr)) {
      words += node->Left != nullptr ? "; " + text::StringLiteral(node->Left->Key) + " left of "
                                     : "; " + text::StringLiteral(node->Right->Key) + " right of ";
      words += text::StringLiteral(node->Key) + " alone";
    }
  }
  return words;
}

}  // namespace

Picture Draw(const SearchTree& tree) {
  const Reached<TreeNode> nodes = Nodes(tree);
  DotWriter dot("digraph", "ordering=out nodesep=0.25 ranksep=0.3");
  DrawNodes(dot, nodes, nullptr);
  if (tree.Root == nullptr) {
    dot.Pointer("Root", dot.Null());
  }
  return {dot.Text(), TreeInWords(tree, nodes)};
}

Picture Draw(const TreeIterator& iterator) {
  const SearchTree& tree = *iterator.Tree;
  const Reached<TreeNode> nodes = Nodes(tree);
  const NodeStack& stack = iterator.Stack;
  const int top = stack.Top >= 0 && stack.Top <= NodeStack::kCapacity ? stack.Top : 0;
  const TreeNode* current = top > 0 ? stack.Data[top - 1] : nullptr;

  DotWriter dot("digraph", "ordering=out nodesep=0.25 ranksep=0.3");
  DrawNodes(dot, nodes, nodes.Holds(current) ? current : nullptr);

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
    if (nodes.Holds(entry)) {
      dot.Edge(port, nodes.Name(entry), "color=\"#1f4e8c\" style=dashed constraint=false");
      stackWords = text::StringLiteral(entry->Key) + (stackWords.empty() ? "" : " ") + stackWords;
    } else {
      const std::string mark = "dangling" + std::to_string(i);
      dot.Node(mark, "shape=plaintext label=\"dangling\" fontcolor=\"#b00020\"");
      dot.Edge(port, mark, "color=\"#b00020\" style=dashed");
      dangling = true;
    }
  }

  std::string alt = TreeInWords(tree, nodes);
  if (iterator.Overflowed) {
    alt += "; the walk was cut short: the stack overflowed";
  } else if (top == 0) {
    alt += "; the walk is over, the stack is empty";
  } else {
    alt += "; stack from the bottom: " + stackWords;
    if (nodes.Holds(current)) {
      alt += "; current " + text::StringLiteral(current->Key);
    }
  }
  if (dangling) {
    alt += "; some stack entries dangle";
  }
  return {dot.Text(), alt};
}

}  // namespace ds::draw
