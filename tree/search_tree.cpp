#include "tree/search_tree.h"

#include <iostream>

namespace ds {
namespace {

// Frees every node of the subtree under the link, however tall, in constant
// stack space, and leaves the link null. While the top node has a left child,
// a right rotation lifts that child to the top (the old top becomes its right
// child, taking over its right subtree as its own left one); a top node with
// no left child is freed and its right subtree moves up. Every rotation moves
// one node off the left spine for good, so each node is rotated at most once
// and freed once.
void FreeWithoutRecursion(TreeNode*& link) {
  while (link != nullptr) {
    TreeNode* top = link;
    if (top->Left != nullptr) {
      link = top->Left;
      top->Left = link->Right;
      link->Right = top;
    } else {
      link = top->Right;
      delete top;
    }
  }
}

}  // namespace

SearchTree::SearchTree() : Root(nullptr) {}

SearchTree::~SearchTree() { FreeWithoutRecursion(Root); }

// Only operator< decides the way down; equality is what is left when the key
// is neither smaller nor greater.
// NOLINTNEXTLINE(performance-unnecessary-value-param): each call owns a copy of its key.
void SearchTree::Insert(TreeNode*& link, std::string key) {
  if (link == nullptr) {
    // The node is built whole, key copied in, before the link takes it: if
    // the copy fails, the new-expression releases the node and the link is
    // still null.
    link = new TreeNode{key, nullptr, nullptr};
  } else if (key < link->Key) {
    Insert(link->Left, key);
  } else if (link->Key < key) {
    Insert(link->Right, key);
  }
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): each call owns a copy of its key.
bool SearchTree::Search(TreeNode* subtree, std::string key) const {
  if (subtree == nullptr) {
    return false;
  }
  if (subtree->Key == key) {
    return true;
  }
  if (key < subtree->Key) {
    return Search(subtree->Left, key);
  }
  return Search(subtree->Right, key);
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): each call owns a copy of its key.
bool SearchTree::SearchIterative(std::string key) const {
  TreeNode* node = Root;
  while (node != nullptr) {
    if (node->Key == key) {
      return true;
    }
    node = key < node->Key ? node->Left : node->Right;
  }
  return false;
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): each call owns a copy of its key.
void SearchTree::Delete(TreeNode*& link, std::string key) {
  if (link == nullptr) {
    return;
  }
  if (key < link->Key) {
    Delete(link->Left, key);
    return;
  }
  if (link->Key < key) {
    Delete(link->Right, key);
    return;
  }
  TreeNode* nodeToFree = link;
  if (link->Right == nullptr) {
    link = link->Left;
  } else if (link->Left == nullptr) {
    link = link->Right;
  } else {
    RemoveRightmost(link->Left, nodeToFree);
  }
  delete nodeToFree;
}

void SearchTree::RemoveRightmost(TreeNode*& link, TreeNode*& target) {
  if (link->Right != nullptr) {
    RemoveRightmost(link->Right, target);
    return;
  }
  // The key is copied first: should the copy fail, no link has changed yet.
  target->Key = link->Key;
  target = link;
  link = link->Left;
}

void SearchTree::Visit(TreeNode* node) const { std::cout << node->Key; }

void SearchTree::InOrder(TreeNode* subtree) const {
  if (subtree == nullptr) {
    return;
  }
  InOrder(subtree->Left);
  Visit(subtree);
  InOrder(subtree->Right);
}

void SearchTree::PreOrder(TreeNode* subtree) const {
  if (subtree == nullptr) {
    return;
  }
  Visit(subtree);
  PreOrder(subtree->Left);
  PreOrder(subtree->Right);
}

void SearchTree::PostOrder(TreeNode* subtree) const {
  if (subtree == nullptr) {
    return;
  }
  PostOrder(subtree->Left);
  PostOrder(subtree->Right);
  Visit(subtree);
}

void SearchTree::PrintIndented(TreeNode* subtree, int depth) const {
  if (subtree == nullptr) {
    return;
  }
  for (int tab = 0; tab < depth; ++tab) {
    std::cout << "\t";
  }
  std::cout << subtree->Key << std::endl;
  PrintIndented(subtree->Left, depth + 1);
  PrintIndented(subtree->Right, depth + 1);
}

int SearchTree::Count(TreeNode* subtree) const {
  if (subtree == nullptr) {
    return 0;
  }
  return Count(subtree->Left) + Count(subtree->Right) + 1;
}

void SearchTree::Destroy(TreeNode* subtree) {
  if (subtree == nullptr) {
    return;
  }
  Destroy(subtree->Left);
  Destroy(subtree->Right);
  delete subtree;
}

void SearchTree::Clear() { FreeWithoutRecursion(Root); }

}  // namespace ds
