#ifndef DS_TREE_SEARCH_TREE_H_
#define DS_TREE_SEARCH_TREE_H_

#include <string>

namespace ds {

// One node of a search tree: a plain record. `new TreeNode()` gives an empty
// Key and null links.
struct TreeNode {
  std::string Key;
  TreeNode* Left;   // the subtree of smaller keys, or null
  TreeNode* Right;  // the subtree of greater keys, or null
};

// An unbalanced binary search tree holding a set of distinct strings, ordered
// by std::string's operator<: byte by byte as unsigned values, a proper prefix
// before the longer key, upper-case ASCII before lower-case, and the empty
// key before every other. There is no balancing: keys inserted in ascending
// order form a chain along Right links, in descending order along Left links.
//
// Every node is a heap object made by Insert and freed by Delete or Destroy;
// the tree owns every node reachable from Root, each through exactly one link.
//
// The node-level operations take the subtree to work on as their first
// argument and read no field of the tree: for the whole tree, pass Root.
// Those that may re-point a link take it by reference (Root itself, or a
// node's Left or Right). A null link is an empty subtree: nothing is found,
// written, counted or freed there. Keys are taken by value at every call and
// at every recursive step, so each level works on its own copy.
//
// How tall a tree may grow: the recursive operations recurse once per level,
// as deep as the tree is high, and n keys inserted in sorted order (a sorted
// word list, say) make a chain n high. On the default 8 MiB stack, a chain of
// about this many nodes is the most each takes before the process dies of a
// stack overflow (g++ 12 on x86-64; the smaller figure of a chain along Left
// or along Right links, rounded down):
//
//   operation                      Debug build   -O2 build
//   Insert                              47,000      58,000
//   Search                              58,000      58,000
//   Delete                              52,000      58,000
//   Destroy                            174,000     261,000
//   Count                              174,000     523,000
//   InOrder, PreOrder, PostOrder       261,000     523,000
//   PrintIndented                      130,000     104,000
//
// The destructor, Clear and SearchIterative use no recursion and take a tree
// of any height.
//
//   SearchTree tree;
//   tree.Insert(tree.Root, "m");
//   tree.Insert(tree.Root, "c");
//   tree.InOrder(tree.Root);  // writes "cm"
class SearchTree {
 public:
  // An empty tree: Root is null.
  SearchTree();

  // Frees every node still reachable from Root, in a loop: a tree of any
  // height.
  ~SearchTree();

  // A copy would share the nodes between two owners.
  SearchTree(const SearchTree&) = delete;
  SearchTree& operator=(const SearchTree&) = delete;

  // Adds key under the link as a new leaf, unless the subtree already holds
  // it: a duplicate changes nothing and says nothing. Existing nodes never
  // move. Should an allocation fail (the node, or a copy of the key),
  // std::bad_alloc propagates and the tree is as it was: the new node is
  // complete before the link takes it.
  void Insert(TreeNode*& link, std::string key);

  // Whether a node of the subtree holds key. Recursive.
  bool Search(TreeNode* subtree, std::string key) const;

  // Whether a node of the whole tree holds key: a loop that starts from Root.
  // Gives the same answer as Search(Root, key).
  bool SearchIterative(std::string key) const;

  // Removes key from the subtree under the link, freeing exactly one node; an
  // absent key changes nothing and says nothing. A node with one child or
  // none is unlinked and its child, if any, takes its place. A node with two
  // children keeps its place, its address and its links, and takes over the
  // key of its predecessor (the rightmost node of its left subtree), which is
  // unlinked and freed instead. Should copying that key fail, std::bad_alloc
  // propagates and the tree is as it was.
  void Delete(TreeNode*& link, std::string key);

  // Delete's step for two children: finds the rightmost node under the link
  // (which is not null), copies its key into target's node, re-points target
  // to it and gives its place to its left subtree. Target is Delete's own
  // pointer to the node it frees, so on return it designates the node to
  // free.
  void RemoveRightmost(TreeNode*& link, TreeNode*& target);

  // Writes the node's Key to std::cout and nothing else. The node is not null.
  void Visit(TreeNode* node) const;

  // Visit every node: left subtree, node, right subtree; keys come out in
  // ascending order. The keys are written back to back and no line is ended,
  // so "ab" then "c" reads the same as "abc".
  void InOrder(TreeNode* subtree) const;
  // Node, left subtree, right subtree.
  void PreOrder(TreeNode* subtree) const;
  // Left subtree, right subtree, node.
  void PostOrder(TreeNode* subtree) const;

  // An outline in pre-order: one line per node, its Key after as many tabs as
  // its depth (none for a depth of 0 or less), then the node's left subtree
  // and its right subtree one level deeper. The root's depth is the one
  // passed in. An empty subtree writes no line, so the outline does not show
  // on which side a lone child hangs. Callers pass a depth for which depth
  // plus the subtree's height still fits in an int.
  void PrintIndented(TreeNode* subtree, int depth) const;

  // The number of nodes in the subtree; 0 for an empty one.
  int Count(TreeNode* subtree) const;

  // Frees every node of the subtree, children before their parent. The link
  // through which the subtree was reached is not touched: after
  // Destroy(Root) the caller sets Root to null before using the tree again,
  // or calls Clear() instead.
  void Destroy(TreeNode* subtree);

  // Frees every node of the tree, as Destroy(Root) would but in a loop that
  // takes a tree of any height, then sets Root to null: the tree is empty and
  // can be used again.
  void Clear();

  TreeNode* Root;
};

}  // namespace ds

#endif  // DS_TREE_SEARCH_TREE_H_
