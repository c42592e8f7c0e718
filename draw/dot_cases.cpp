#include "draw/dot_cases.h"

#include "containers/array/array_stack.h"
#include "containers/array/circular_queue.h"
#include "containers/array/cursor_list.h"
#include "containers/linked/linked_list.h"
#include "containers/linked/linked_queue.h"
#include "containers/linked/linked_stack.h"
#include "containers/linked/sentinel_list.h"
#include "draw/array_dot.h"
#include "draw/cursor_list_dot.h"
#include "draw/graph_dot.h"
#include "draw/linked_dot.h"
#include "draw/overlay.h"
#include "draw/queue_dot.h"
#include "draw/sequence.h"
#include "draw/stack_dot.h"
#include "draw/tree_dot.h"
#include "graph/graph.h"
#include "stepping/recorder.h"
#include "tree/search_tree.h"
#include "tree/tree_iterator.h"

namespace ds::draw {
namespace {

// Init has to run before drawing: in the zeroed record Head and Free are both 0, which Draw takes
// for a list not yet initialised.
CursorList InitedCursorList() {
  CursorList list{};
  Init(&list);
  return list;
}

StaticQueue InitedQueue() {
  StaticQueue queue{};
  Init(&queue);
  return queue;
}

StaticStack InitedStack() {
  StaticStack stack{};
  Init(&stack);
  return stack;
}

// The keys go in one by one in the order given, and that order shapes the tree: the first becomes
// the root. The tree is drawn before it goes out of scope.
Picture TreeOf(std::initializer_list<const char*> keys) {
  SearchTree tree;
  for (const char* key : keys) {
    tree.Insert(tree.Root, key);
  }
  return Draw(tree);
}

// The tree a delete of a key with two children starts from: "m", its
// predecessor "e" the rightmost of its left subtree, with a left child "d".
void BuildForDeletingM(SearchTree& tree) {
  for (const char* key : {"m", "c", "x", "a", "e", "d"}) {
    tree.Insert(tree.Root, key);
  }
}

// The overlay of Delete(Root, "m") inside RemoveRightmost(m.Left, ...)
// inside RemoveRightmost(c.Right, ...), once m has taken e's key and
// nodeToFree#1 holds e: three links referred to, the outermost Root.
Overlay InsideDeletingM(SearchTree& tree, const TreeNode* predecessor) {
  TreeNode* root = tree.Root;
  TreeNode* c = root->Left;
  Overlay overlay;
  overlay.Pointers = {{"nodeToFree#1", "TreeNode*", stepping::AddressOf(predecessor)}};
  overlay.References = {{"link#1", stepping::AddressOf(&tree.Root), "Root"},
                        {"link#2", stepping::AddressOf(&root->Left), "\"e\".Left"},
                        {"link", stepping::AddressOf(&c->Right), "\"c\".Right"}};
  overlay.Alive = {stepping::AddressOf(predecessor)};
  return overlay;
}

// A step's picture as a call's run of pictures draws it.
template <typename Structure>
Picture AtAStep(const Structure& structure, const Overlay& overlay) {
  Sequence run;
  return WithOverlay(run.Next(DrawUnder(structure, overlay)), overlay);
}

}  // namespace

std::vector<DotCase> DotCases() {
  return {
      {"graph-one-edge",
       [] {
         Graph graph(3);
         graph.AddEdge(3, 1);
         return Draw(graph);
       }},
      {"graph-too-large-to-draw",
       [] {
         Graph graph(40);
         graph.AddEdge(7, 3);
         graph.AddEdge(7, 40);
         return Draw(graph);
       }},
      {"array-three-cells",
       [] {
         const int cells[] = {3, 5, 7};
         return Draw(IntArray{cells, 3});
       }},
      {"arrays-source-and-target",
       [] {
         const int source[] = {3, 5, 7, 9, 11};
         const int target[] = {0, 0, 0, 0, 0};
         const NamedArray arrays[] = {{"source", source, 5}, {"target", target, 5}};
         return Draw(arrays);
       }},
      {"table-two-by-three",
       [] {
         double first[] = {0, 1, 2};
         double second[] = {1, 2, 0};
         double* rows[] = {first, second};
         return Draw(Table{rows, 2, 3});
       }},
      {"cursor-list-empty", [] { return Draw(InitedCursorList()); }},
      {"cursor-list-one",
       [] {
         CursorList list = InitedCursorList();
         Insert(&list, 7);
         return Draw(list);
       }},
      {"cursor-list-current-on-a-freed-slot",
       [] {
         CursorList list = InitedCursorList();
         Insert(&list, 1);
         Insert(&list, 2);
         Reset(&list);
         Delete(&list, 2);
         return Draw(list);
       }},
      // Inside Delete(&list, 2), unlinked from the list and not yet put on
      // the free chain by ReleaseSlot: the slot is the call's, not stale.
      {"cursor-list-inside-a-delete-the-slot-unlinked",
       [] {
         CursorList list = InitedCursorList();
         Insert(&list, 1);
         Insert(&list, 2);
         list.Head = list.Data[list.Head].Next;
         list.Data[list.Head].Prev = -1;
         return DrawUnder(list, Overlay{});
       }},
      {"static-queue-empty", [] { return Draw(InitedQueue()); }},
      {"static-queue-one",
       [] {
         StaticQueue queue = InitedQueue();
         Enqueue(&queue, 10);
         return Draw(queue);
       }},
      {"static-queue-full-after-a-wrap",
       [] {
         StaticQueue queue = InitedQueue();
         for (const int value : {10, 20, 30, 40}) {
           Enqueue(&queue, value);
         }
         Dequeue(&queue);
         Dequeue(&queue);
         Enqueue(&queue, 50);
         Enqueue(&queue, 60);
         return Draw(queue);
       }},
      {"array-queue-one",
       [] {
         ArrayQueue queue(3);
         queue.Enqueue(10);
         return Draw(queue);
       }},
      {"static-stack-empty", [] { return Draw(InitedStack()); }},
      {"static-stack-one",
       [] {
         StaticStack stack = InitedStack();
         Push(&stack, 'a');
         return Draw(stack);
       }},
      {"array-stack-full",
       [] {
         ArrayStack stack(2);
         stack.Push('<');
         stack.Push('\0');
         return Draw(stack);
       }},
      {"linked-list-empty", [] { return Draw(LinkedList()); }},
      {"linked-list-one",
       [] {
         LinkedList list;
         list.Insert(4);
         list.Reset();
         return Draw(list);
       }},
      {"linked-list-current-after-its-node-was-deleted",
       [] {
         LinkedList list;
         list.Insert(1);
         list.Insert(2);
         list.Reset();
         list.Delete(2);
         return Draw(list);
       }},
      {"sentinel-list-empty", [] { return Draw(SentinelList()); }},
      {"sentinel-list-one",
       [] {
         SentinelList list;
         list.Insert(1);
         return Draw(list);
       }},
      {"sentinel-list-current-after-its-node-was-deleted",
       [] {
         SentinelList list;
         list.Insert(1);
         list.Insert(2);
         list.Reset();
         list.Delete(2);
         return Draw(list);
       }},
      {"linked-queue-one",
       [] {
         LinkedQueue queue;
         queue.Enqueue(1);
         return Draw(queue);
       }},
      {"linked-queue-tail-after-the-last-value-left",
       [] {
         LinkedQueue queue;
         queue.Enqueue(1);
         queue.Enqueue(2);
         queue.Dequeue();
         queue.Dequeue();
         return Draw(queue);
       }},
      {"linked-stack-empty", [] { return Draw(LinkedStack()); }},
      {"linked-stack-two",
       [] {
         LinkedStack stack;
         stack.Push('a');
         stack.Push('\0');
         return Draw(stack);
       }},
      {"linked-stack-backslash-and-quote",
       [] {
         LinkedStack stack;
         stack.Push('\\');
         stack.Push('"');
         return Draw(stack);
       }},
      {"search-tree-empty", [] { return TreeOf({}); }},
      {"search-tree-lone-left-child",
       [] {
         return TreeOf({"m", "c"});
       }},
      {"search-tree-lone-right-child",
       [] {
         return TreeOf({"m", "x"});
       }},
      {"search-tree-keys-with-markup",
       [] {
         return TreeOf({"b<a>", "", "\"&\""});
       }},
      {"search-tree-keys-of-any-bytes",
       [] {
         // A NUL, a control byte, malformed UTF-8 and a key cut at 24 bytes.
         return TreeOf({"m", "\x01", "\xff\xfe", "x2345678901234567890123456789"});
       }},
      {"search-tree-keys-with-backslashes",
       [] {
         // Graphviz's own escapes, which a label must not let it expand, a
         // doubled backslash and one at the end.
         return TreeOf({"a\\Nb", "a\\Gb", "a\\Eb", "a\\\\b", "x\\"});
       }},
      {"search-tree-too-large-to-draw",
       [] {
         // 70 keys in ascending order make a chain: its 64 levels nearest the
         // root are drawn.
         SearchTree tree;
         for (int i = 10; i < 80; ++i) {
           tree.Insert(tree.Root, std::to_string(i));
         }
         return Draw(tree);
       }},
      // Inside the delete of "m": the words of three references and a
      // pointer each clear of the others and of every node and edge, each
      // reference's arrow on its link's port, link#1's on Root; the two
      // nodes that read "e" told apart.
      {"search-tree-inside-a-delete-the-key-copied",
       [] {
         SearchTree tree;
         BuildForDeletingM(tree);
         const TreeNode* predecessor = tree.Root->Left->Right;
         tree.Root->Key = "e";
         return AtAStep(tree, InsideDeletingM(tree, predecessor));
       }},
      // The predecessor unlinked and held by nodeToFree#1: in a row below
      // the tree, where its rank puts it.
      {"search-tree-inside-a-delete-the-predecessor-held-apart",
       [] {
         SearchTree tree;
         BuildForDeletingM(tree);
         TreeNode* predecessor = tree.Root->Left->Right;
         tree.Root->Key = "e";
         tree.Root->Left->Right = predecessor->Left;
         const Overlay overlay = InsideDeletingM(tree, predecessor);
         Picture picture = AtAStep(tree, overlay);
         delete predecessor;  // what the delete does next
         return picture;
       }},
      // After the delete: the ghost of the node freed clear of d's marks.
      {"search-tree-a-ghost-clear-of-the-marks-below",
       [] {
         SearchTree tree;
         BuildForDeletingM(tree);
         Sequence run;
         run.Next(Draw(tree));
         tree.Delete(tree.Root, "m");
         return run.Next(Draw(tree));
       }},
      // Inside Advance: the words of the walk's pointers clear of the nodes
      // low on the left.
      {"tree-iterator-inside-an-advance",
       [] {
         SearchTree tree;
         BuildForDeletingM(tree);
         TreeIterator iterator(&tree);
         iterator.Reset();
         iterator.Advance();
         const TreeNode* popped = iterator.Stack.Data[iterator.Stack.Top - 1];
         iterator.Advance();
         Overlay overlay;
         overlay.Pointers = {{"current#1", "TreeNode*", stepping::AddressOf(popped)},
                             {"node", "TreeNode*",
                              stepping::AddressOf(iterator.Stack.Data[iterator.Stack.Top - 1])}};
         Sequence run;
         return WithOverlay(run.Next(Draw(iterator)), overlay);
       }},
      {"tree-iterator-mid-walk",
       [] {
         SearchTree tree;
         for (const char* key : {"m", "c", "x", "a"}) {
           tree.Insert(tree.Root, key);
         }
         TreeIterator iterator(&tree);
         iterator.Reset();
         iterator.Advance();
         return Draw(iterator);
       }},
      // Walked down: the stack's arrows leave by its left side, between the
      // tree and the stack, and nest.
      {"tree-iterator-walking-down",
       [] {
         SearchTree tree;
         for (const char* key : {"c", "a", "m", "x", "p"}) {
           tree.Insert(tree.Root, key);
         }
         TreeIterator iterator(&tree);
         iterator.ResetReverse();
         return Draw(iterator);
       }},
      {"tree-iterator-overflowed",
       [] {
         // The state an overflowed walk leaves: the stack emptied, the flag
         // set. A tree high enough to overflow is drawn in its own test.
         SearchTree tree;
         tree.Insert(tree.Root, "m");
         tree.Insert(tree.Root, "c");
         TreeIterator iterator(&tree);
         iterator.Reset();
         iterator.Stack.Clear();
         iterator.Overflowed = true;
         return Draw(iterator);
       }},
  };
}

}  // namespace ds::draw
