/*
 * Narrates the life of one SearchTree: six inserts, an outline, three traversals, then the
 * deletion of a node with two children. The key orders spelled out in the comments hold only for
 * the tree that PlantExampleTree builds, so a change there has to be followed here. The traversals
 * come before Delete for the same reason.
 */
#include <iostream>

#include "draw/tree_dot.h"
#include "tour/narration.h"
#include "tour/scenarios.h"
#include "tour/shared_steps.h"
#include "tree/search_tree.h"

namespace ds::tour {
namespace {

// The traversals end no line; the run ends it for them, so that the next
// line starts at the margin.
void EndTraversalLine() { std::cout << std::endl; }

}  // namespace

void SearchTreeTour() {
  Comment("An unbalanced search tree of strings. Each new key becomes a leaf where the");
  Comment("descent from the root ends: left for a smaller key, right for a greater one.");
  DS_DECLARE(SearchTree tree);
  // Declared after the tree, so it is destroyed before the tree's destructor frees the nodes.
  const Watch watchTree("tree", tree, draw::Draw);
  PlantExampleTree(tree);
  DS_SHOW(tree.Count(tree.Root));
  Pause();
  Comment("The outline: one line per node, one tab deeper per level; a node comes first,");
  Comment("then its left subtree, then its right. A missing child writes no line.");
  DS_STEP(tree.PrintIndented(tree.Root, 0));
  Pause();
  Comment("The traversals write the keys back to back and end no line; the keys are");
  Comment("spaced out in these comments only.");
  Comment("In order, left subtree, node, right subtree: a c d e m x");
  DS_STEP(tree.InOrder(tree.Root));
  // Called without a macro, so the line break is printed but the call itself is not narrated.
  EndTraversalLine();
  Comment("Pre-order, the node before its subtrees: m c a e d x");
  DS_STEP(tree.PreOrder(tree.Root));
  EndTraversalLine();
  Comment("Post-order, the node after its subtrees: a d e c x m");
  DS_STEP(tree.PostOrder(tree.Root));
  EndTraversalLine();
  Pause();
  Comment("m has two children. Its node keeps its place and takes the key of its");
  Comment("predecessor, e, the rightmost node of its left subtree. The node that held e");
  Comment("is freed, and e's left child, d, takes its place under c.");
  DS_STEP_INSIDE_OF(tree, Delete, tree.Root, "m");
  DS_STEP(tree.PrintIndented(tree.Root, 0));
  // Six nodes less the one freed: 5, the number the closing comment relies on.
  DS_SHOW(tree.Count(tree.Root));
  Pause();
  Comment("The tree's destructor frees the five nodes left.");
}

}  // namespace ds::tour
