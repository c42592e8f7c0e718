#ifndef DS_CONTAINERS_LINKED_SENTINEL_LIST_H_
#define DS_CONTAINERS_LINKED_SENTINEL_LIST_H_

#include "containers/linked/node.h"

namespace ds {

// A circular doubly linked list of int values closed by one permanent
// sentinel node, Nil, with one iteration cursor. It offers the operations of
// LinkedList, but every node always has two neighbours, the sentinel standing
// in at both ends, so inserting and deleting test no link for null.
//
// Invariants: the nodes and Nil form one ring. Nil->Next is the first node
// and Nil->Prev the last; the first node's Prev and the last node's Next are
// Nil; for every node n in the ring n->Next->Prev is n. An empty list is Nil
// alone, both its links pointing to itself. No link is ever null, and Nil's
// Value is never read.
//
// The cursor: Current is Nil after construction and Clear, so IsEnd is true.
// Reset puts it on the first node (on Nil for an empty list); each Advance
// moves it one node on, from the last node to Nil, where IsEnd is true, and
// from Nil round to the first node again. Insert and Delete never move it.
//
// Report prints the state, each line ended by std::endl, links written as
// const void*; the nine blanks put the three Nil lines in one column:
//
//   List report
//   --------------------------
//   Sentinel Nil: <Nil>
//            Nil->Prev: <Nil->Prev>
//            Nil->Next: <Nil->Next>
//   Current: <Current>
//   <Value>\t<Prev>\t<Next>      one line per node, from Nil->Next; none for Nil
//   --------------------------
//
// There is only the class form.
class SentinelList {
 public:
  // Allocates the sentinel and closes the ring on it; Current is Nil. A failed
  // allocation throws std::bad_alloc.
  SentinelList();

  // Clear, then frees the sentinel.
  ~SentinelList();

  // A copy would hand the same nodes and sentinel to two owners.
  SentinelList(const SentinelList&) = delete;
  SentinelList& operator=(const SentinelList&) = delete;

  // Frees every node but the sentinel and closes the ring on Nil alone;
  // Current is Nil.
  void Clear();

  // Whether Nil->Next is Nil.
  bool IsEmpty() const;

  // Puts a new node holding `value` right after Nil, at the front. The node is
  // allocated before any link changes, so when the allocation fails
  // std::bad_alloc reaches the caller and the list is as it was.
  void Insert(int value);

  // Removes the frontmost node holding `value`; no such node, no change.
  // Current is not changed, even when it stood on the removed node: it then
  // holds a freed node's address, which Report prints and which Read and
  // Advance must not be given before the next Reset or Clear.
  void Delete(int value);

  // Whether some node holds `value`.
  bool Search(int value) const;

  // The number of nodes, Nil not counted.
  int Count() const;

  // Current becomes Nil->Next.
  void Reset();

  // Whether Current is Nil.
  bool IsEnd() const;

  // The Value of the node at Current. Callers read only while IsEnd is false;
  // at the end it gives 0 rather than the sentinel's unset Value.
  int Read() const;

  // Current moves to its node's Next; from Nil that is the first node (Nil
  // itself when the list is empty).
  void Advance();

  // Prints the report shown above. It changes nothing.
  void Report() const;

  Node* Nil;      // the sentinel, for the list's whole life
  Node* Current;  // the cursor; Nil when it has run off the end
};

}  // namespace ds

#endif  // DS_CONTAINERS_LINKED_SENTINEL_LIST_H_
