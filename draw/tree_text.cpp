// The search tree and its iterator in terminal cells, rendered from the
// tree's scene (draw/tree_scene.h), as its DOT picture is.

#include <cstddef>
#include <string>
#include <vector>

#include "draw/limits.h"
#include "draw/text_scene.h"
#include "draw/text_shapes.h"
#include "draw/text_structures.h"
#include "draw/tree_scene.h"
#include "text/literal.h"

namespace ds::draw {
namespace {

// The key as the tree drawings write it: unquoted, but the empty key as "".
std::string KeyText(const std::string& key, Charset charset) {
  return key.empty() ? "\"\"" : text::ShortVisible(key, GlyphsOf(charset).Ellipsis);
}

// The tree's own nodes as a shape drawn top-down from Root. A link to a
// freed node is a leaf of its own, "freed", never read; a link to a node
// already hung from another (a broken tree's) is a leaf of that node's key
// and "again", so that a cycle draws as far as it goes round.
TreeShape ShapeOf(const Scene& scene, Charset charset) {
  TreeShape shape;
  for (std::size_t node = 0; node < scene.Own; ++node) {
    shape.Vertices.push_back({KeyText(scene.Nodes[node].Value, charset), -1, -1});
  }
  std::vector<bool> hung(scene.Own, false);
  hung[0] = true;
  const auto leaf = [&](std::string label) {
    shape.Vertices.push_back({std::move(label), -1, -1});
    return static_cast<int>(shape.Vertices.size()) - 1;
  };
  const auto child = [&](const Target& link) {
    if (link.Is == Target::Kind::kFreed) {
      return leaf("freed");
    }
    if (!link.IsNode() || link.Node >= scene.Own) {
      return -1;
    }
    if (hung[link.Node]) {
      return leaf(KeyText(scene.NodeOf(link).Value, charset) + " again");
    }
    hung[link.Node] = true;
    return static_cast<int>(link.Node);
  };
  for (std::size_t node = 0; node < scene.Own; ++node) {
    const int left = child(scene.Nodes[node].To("Left"));
    shape.Vertices[node].Left = left;
    shape.Vertices[node].Right = child(scene.Nodes[node].To("Right"));
  }
  shape.Root = 0;
  return shape;
}

// The iterator's stack from the bottom, its entries' keys when `followed`.
std::string WalkLine(const Scene& scene, bool followed, Charset charset) {
  std::string walk = "iterator stack, bottom to top:";
  if (scene.Stack.empty()) {
    return walk + " empty (no walk in progress)";
  }
  if (!followed) {
    return walk + " " + std::to_string(scene.Stack.size()) +
           " entries, not followed: the tree changed after the walk started";
  }
  for (std::size_t i = 0; i < scene.Stack.size(); ++i) {
    const Target& entry = scene.Stack[i];
    walk += (i == 0 ? " " : ", ") +
            (entry.IsNode() ? KeyText(scene.NodeOf(entry).Value, charset) : "dangling");
  }
  return walk;
}

}  // namespace

Drawing DrawText(const SearchTree& tree, const TreeIterator& iterator, bool walkIsCurrent,
                 Charset charset, const Overlay& overlay) {
  const Scene scene = SceneOf(tree, &overlay, &iterator);
  Drawing drawing;
  if (scene.Own == 0) {
    drawing.push_back(scene.PointerTo("Root").Is == Target::Kind::kNull ? "Root: null"
                                                                        : "Root: freed");
  } else if (scene.Own > kMostTreeNodesDrawn) {
    drawing.push_back("(more than " + std::to_string(kMostTreeNodesDrawn) +
                      " nodes: too many to draw; printindented shows them all)");
  } else {
    drawing = DrawTree(ShapeOf(scene, charset), charset);
  }
  if (scene.Own <= kMostTreeNodesDrawn) {
    AddNodeLines(
        drawing, scene, scene.Own, scene.Nodes.size(), "held apart", {"Left", "Right"},
        [&](const SceneNode& node) { return KeyText(node.Value, charset); }, charset);
  }
  drawing.push_back(WalkLine(scene, walkIsCurrent && overlay.Freed.empty(), charset));
  return drawing;
}

}  // namespace ds::draw
