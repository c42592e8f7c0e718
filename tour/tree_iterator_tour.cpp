#include <iostream>
#include <string>

#include "tour/narration.h"
#include "tour/scenarios.h"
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
  Call("SearchTree tree;");
  SearchTree tree;
  for (const char* key : {"m", "c", "x", "a", "e", "d"}) {
    Call(std::string("tree.Insert(tree.Root, \"") + key + "\");");
    tree.Insert(tree.Root, key);
  }
  Call("TreeIterator iterator(&tree);");
  TreeIterator iterator(&tree);
  Pause();
  Comment("Ascending. Reset pushes the left spine from the root, so the smallest key is on");
  Comment("top; each Advance pops the current node and pushes the left spine of its right");
  Comment("subtree. After each step, the stack from bottom to top:");
  Call("iterator.Reset();");
  iterator.Reset();
  ShowStack(iterator.Stack);
  while (!iterator.IsEnd()) {
    Call("iterator.Read();");
    Returned(iterator.Read());
    Call("iterator.Advance();");
    iterator.Advance();
    ShowStack(iterator.Stack);
  }
  Call("iterator.IsEnd();");
  Returned(iterator.IsEnd());
  Pause();
  Comment("Descending, the mirror image. ResetReverse pushes the right spine, so the");
  Comment("greatest key is on top; each AdvanceReverse pops the current node and pushes");
  Comment("the right spine of its left subtree.");
  Call("iterator.ResetReverse();");
  iterator.ResetReverse();
  ShowStack(iterator.Stack);
  while (!iterator.IsEnd()) {
    Call("iterator.Read();");
    Returned(iterator.Read());
    Call("iterator.AdvanceReverse();");
    iterator.AdvanceReverse();
    ShowStack(iterator.Stack);
  }
  Call("iterator.IsEnd();");
  Returned(iterator.IsEnd());
}

}  // namespace ds::tour
