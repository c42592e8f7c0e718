// A learner's search tree with one mistake: Clear frees the nodes and
// keeps Root, which still points at the freed root (the destructor would
// free them all again).

#include <iostream>

#include "tree/search_tree.h"

namespace ds {

SearchTree::SearchTree() : Root(nullptr) {}

SearchTree::~SearchTree() { Clear(); }

// The link that holds `key`, or the null link where it would go.
static TreeNode** LinkTo(TreeNode** link, const std::string& key) {
  while (*link != nullptr && (*link)->Key != key) {
    // Smaller keys lie to the left, larger ones to the right. Following links rather than nodes
    // lets the callers replace what they find without knowing its parent.
    link = key < (*link)->Key ? &(*link)->Left : &(*link)->Right;
  }
  return link;
}

// A key already in the tree is left as it is, so keys stay unique.
void SearchTree::Insert(TreeNode*& link, std::string key) {
  TreeNode** place = LinkTo(&link, key);
  if (*place == nullptr) {
    *place = new TreeNode{key, nullptr, nullptr};
  }
}

bool SearchTree::Search(TreeNode* subtree, std::string key) const {
  return *LinkTo(&subtree, key) != nullptr;
}

bool SearchTree::SearchIterative(std::string key) const {
  // A copy, because in a const method Root can't be passed as the writable link LinkTo takes; the
  // search only reads through it.
  TreeNode* root = Root;
  return *LinkTo(&root, key) != nullptr;
}

void SearchTree::Delete(TreeNode*& link, std::string key) {
  TreeNode** place = LinkTo(&link, key);
  TreeNode* found = *place;
  if (found == nullptr) {
    return;
  }
  // With two children the node stays and takes over the largest key of its left subtree, which
  // keeps the order; the node that held that key is freed instead. `nodeToFree` is a separate
  // variable, so redirecting it leaves the tree's own link alone.
  if (found->Left != nullptr && found->Right != nullptr) {
    TreeNode* nodeToFree = found;
    RemoveRightmost(found->Left, nodeToFree);
    delete nodeToFree;
    return;
  }
  *place = found->Left != nullptr ? found->Left : found->Right;
  delete found;
}

// `link` must not be null. `target` comes in as the node to receive the key and goes out as the
// unlinked node, which the caller must delete. The rightmost node has no right child, so its left
// subtree can take its place.
void SearchTree::RemoveRightmost(TreeNode*& link, TreeNode*& target) {
  TreeNode** rightmost = &link;
  while ((*rightmost)->Right != nullptr) {
    rightmost = &(*rightmost)->Right;
  }
  TreeNode* predecessor = *rightmost;
  target->Key = predecessor->Key;
  *rightmost = predecessor->Left;
  target = predecessor;
}

void SearchTree::Visit(TreeNode* node) const { std::cout << node->Key; }

// Visits the keys in ascending order, since smaller ones are kept on the left.
void SearchTree::InOrder(TreeNode* subtree) const {
  if (subtree != nullptr) {
    InOrder(subtree->Left);
    Visit(subtree);
    InOrder(subtree->Right);
  }
}

void SearchTree::PreOrder(TreeNode* subtree) const {
  if (subtree != nullptr) {
    Visit(subtree);
    PreOrder(subtree->Left);
    PreOrder(subtree->Right);
  }
}

void SearchTree::PostOrder(TreeNode* subtree) const {
  if (subtree != nullptr) {
    PostOrder(subtree->Left);
    PostOrder(subtree->Right);
    Visit(subtree);
  }
}

void SearchTree::PrintIndented(TreeNode* subtree, int depth) const {
  if (subtree != nullptr) {
    // `depth` must not be negative: the cast would turn it into a huge length.
    std::cout << std::string(static_cast<std::size_t>(depth), '\t') << subtree->Key << std::endl;
    PrintIndented(subtree->Left, depth + 1);
    PrintIndented(subtree->Right, depth + 1);
  }
}

int SearchTree::Count(TreeNode* subtree) const {
  return subtree == nullptr ? 0 : 1 + Count(subtree->Left) + Count(subtree->Right);
}

// Frees both subtrees before the node, whose links are needed to reach them.
void SearchTree::Destroy(TreeNode* subtree) {
  if (subtree != nullptr) {
    Destroy(subtree->Left);
    Destroy(subtree->Right);
    delete subtree;
  }
}

void SearchTree::Clear() { Destroy(Root); }

}  // namespace ds
