#include <iostream>

#include "draw/tree_dot.h"
#include "tour/narration.h"
#include "tour/scenarios.h"
#include "tour/shared_steps.h"
#include "tree/search_tree.h"
#include "tree/tree_iterator.h"

namespace ds::tour {
namespace {

// The keys on the stack from bottom to top; the last one is the current node.
void ShowStack(const NodeStack& stack) {
  std::cout << "  stack:";
  for (int i = 0; i < stack.Top; ++i) {
    std::cout << " " << stack.Data[i]->Key;
  }
  if (stack.Top == 0) {
    std::cout << " (empty)";
  }
  std::cout << std::endl;
}

}  // namespace

void TreeIteratorTour() {
  Comment("The tree of the search-tree run: m, c, x, a, e, d inserted in this order.");
  DS_DECLARE(SearchTree tree);
  {
    const Watch watchTree("tree", tree, draw::Draw);
    PlantExampleTree(tree);
  }
  DS_DECLARE(TreeIterator iterator(&tree));
  const Watch watchIterator("iterator", iterator, draw::Draw);
  Pause();
  Comment("Ascending. Reset pushes the left spine from the root, so the smallest key is on");
  Comment("top; each Advance pops the current node and pushes the left spine of its right");
  Comment("subtree. After each step, the stack from bottom to top:");
  DS_STEP(iterator.Reset());
  ShowStack(iterator.Stack);
  // The first two Advances are stepped inside: a leaf is popped, then a node
  // whose right subtree's left spine is pushed.
  for (int advanced = 0; !iterator.IsEnd(); ++advanced) {
    DS_SHOW(iterator.Read());
    if (advanced < 2) {
      DS_STEP_INSIDE_OF(iterator, Advance);
    } else {
      DS_STEP(iterator.Advance());
    }
    ShowStack(iterator.Stack);
  }
  DS_SHOW(iterator.IsEnd());
  Pause();
  Comment("Descending, the mirror image. ResetReverse pushes the right spine, so the");
  Comment("greatest key is on top; each AdvanceReverse pops the current node and pushes");
  Comment("the right spine of its left subtree.");
  DS_STEP(iterator.ResetReverse());
  ShowStack(iterator.Stack);
  while (!iterator.IsEnd()) {
    DS_SHOW(iterator.Read());
    DS_STEP(iterator.AdvanceReverse());
    ShowStack(iterator.Stack);
  }
  DS_SHOW(iterator.IsEnd());
}

}  // namespace ds::tour
