#ifndef DS_TREE_TREE_ITERATOR_H_
#define DS_TREE_TREE_ITERATOR_H_

#include <string>

#include "tree/search_tree.h"

namespace ds {

// A stack of at most 100 node pointers, held in place: it never allocates.
// Data[0] is the bottom, Data[Top - 1] the top, Data[Top] the next free slot.
// Slots at and above Top keep whatever they held last.
struct NodeStack {
  static constexpr int kCapacity = 100;

  TreeNode* Data[kCapacity];
  int Top;  // the number of pointers stored, 0..kCapacity

  // Top = 0.
  void Clear();

  // Whether Top has reached kCapacity.
  bool IsFull() const;

  // Stores node on top. Callers push only onto a stack that is not full; a
  // full stack is left as it is and the node is not stored.
  void Push(TreeNode* node);

  // Removes the top pointer and gives it. Callers pop only from a stack that
  // is not empty; an empty stack stays empty and gives nullptr.
  TreeNode* Pop();
};

// Walks a SearchTree in ascending or descending key order without recursion.
// The current node is the top of Stack; below it lie the ancestors the walk
// still has to come back to, nearest first: those whose left subtree holds
// the current node in an ascending walk, whose right subtree holds it in a
// descending one. So the stack never holds more entries than the tree is
// high. The walk is over when Stack is empty. The iterator only reads the
// tree; a tree changed during a walk is walked again from a start.
//
//   TreeIterator iterator(&tree);
//   for (iterator.Reset(); !iterator.IsEnd(); iterator.Advance()) {
//     std::cout << iterator.Read() << std::endl;
//   }
//   if (iterator.Overflowed) { /* the tree is too high: the walk was cut short */ }
//
// A tree higher than 100 nodes can need more entries than the stack holds.
// The walk then refuses to go on: at the step (or start) that would push the
// 101st entry, it empties the stack, so the walk is over, and sets
// Overflowed, so the caller can tell a walk cut short from a finished one.
// The keys read before that step were read in the right order; no key is
// skipped silently.
// NOLINTNEXTLINE(cppcoreguidelines-special-member-functions): it owns nothing to destroy.
class TreeIterator {
 public:
  // Binds the iterator to tree, which is not null and outlives it. The new
  // iterator's walk is over until Reset or ResetReverse starts one.
  explicit TreeIterator(SearchTree* tree);

  TreeIterator(const TreeIterator&) = delete;
  TreeIterator& operator=(const TreeIterator&) = delete;

  // Starts an ascending walk from Tree's Root as it is now: the stack holds
  // the left spine (Root, its Left, that node's Left, ...), so the smallest
  // key is on top. An empty tree gives a walk that is over at once.
  // Clears Overflowed first. May be called at any time.
  void Reset();

  // Pops the current node and pushes the left spine of its right subtree:
  // the new top is the next greater key, or the stack is empty after the
  // greatest. After the end it does nothing: the walk stays over.
  void Advance();

  // The mirror images: the right spine from Root, greatest key first; then
  // the right spine of the popped node's left subtree at each step.
  void ResetReverse();
  void AdvanceReverse();

  // The Key of the current node, read in place: no copy is made. The
  // reference is to the node's own Key, so it stays valid, and holds that
  // key, until Delete, Destroy or Clear changes the tree; the iterator's
  // steps and restarts and the tree's Insert leave it alone. Copy the key to
  // keep it longer. Callers read only while the walk is not over; after the
  // end it gives an empty string, which is also a valid key.
  const std::string& Read() const;

  // Whether the walk is over: the stack is empty.
  bool IsEnd() const;

  SearchTree* Tree;
  NodeStack Stack;
  // Set when the walk was cut short because the tree is too high for the
  // stack; cleared by Reset and ResetReverse.
  bool Overflowed;

 private:
  void PushLeftSpine(TreeNode* node);
  void PushRightSpine(TreeNode* node);
  void Abandon();
};

}  // namespace ds

#endif  // DS_TREE_TREE_ITERATOR_H_
