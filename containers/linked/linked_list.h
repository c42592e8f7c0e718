#ifndef DS_CONTAINERS_LINKED_LINKED_LIST_H_
#define DS_CONTAINERS_LINKED_LINKED_LIST_H_

#include "containers/linked/node.h"

namespace ds {

// A doubly linked list of int values whose two ends are null links, with one
// iteration cursor. New values always go in at the front, so the list holds
// its values newest first; duplicates are allowed.
//
// Invariants: the first node's Prev and the last node's Next are null, and
// for every node n with a Next, n->Next->Prev is n. The list owns every node
// reachable from Head.
//
// The cursor: Current is null after Init, construction and Clear, so IsEnd is
// true. Reset puts it on the first node; each Advance moves it one node toward
// the end, and after the last node IsEnd is true. Insert and Delete never move
// it. Iterate with Reset, then Read and Advance while IsEnd is false:
//
//   LinkedListRec list{};
//   Init(&list);
//   Insert(&list, 1);
//   Insert(&list, 2);
//   for (Reset(&list); !IsEnd(&list); Advance(&list)) {
//     Read(&list);  // 2, then 1
//   }
//   Clear(&list);
//
// Report prints the state, each line ended by std::endl, links written as
// const void*:
//
//   List report
//   --------------------------
//   Head: <Head>
//   Current: <Current>
//   <Value>\t<Prev>\t<Next>      one line per node, from Head
//   --------------------------
//
// Both forms below behave alike and print the same report.

// The procedural form: a plain record handed to free functions. Init must
// run on a fresh record first; its owner calls Clear before discarding a
// record that holds nodes.
struct LinkedListRec {
  Node* Head;     // the first node; null when the list is empty
  Node* Current;  // the cursor; null when it has run off the end
};

// Empties a fresh record: Head and Current null. It frees nothing, so on a
// record that still holds nodes it would lose them.
void Init(LinkedListRec* list);

// Frees every node, from the front; Head and Current null. The record is
// ready for reuse.
void Clear(LinkedListRec* list);

// Whether Head is null.
bool IsEmpty(const LinkedListRec* list);

// Puts a new node holding `value` at the front. The node is allocated before
// any link changes, so when the allocation fails std::bad_alloc reaches the
// caller and the list is as it was.
void Insert(LinkedListRec* list, int value);

// Removes the frontmost node holding `value`; no such node, no change. Current
// is not changed, even when it stood on the removed node: it then holds a
// freed node's address, which Report prints and which Read and Advance must
// not be given before the next Reset or Clear.
void Delete(LinkedListRec* list, int value);

// Whether some node holds `value`.
bool Search(const LinkedListRec* list, int value);

// The number of nodes.
int Count(const LinkedListRec* list);

// Current becomes Head.
void Reset(LinkedListRec* list);

// Whether Current is null.
bool IsEnd(const LinkedListRec* list);

// The Value of the node at Current. Callers read only while IsEnd is false;
// at the end it gives 0.
int Read(const LinkedListRec* list);

// Current moves to its node's Next. Callers advance only while IsEnd is
// false; at the end it leaves Current null.
void Advance(LinkedListRec* list);

// Prints the report shown above. It changes nothing.
void Report(const LinkedListRec* list);

// The class form: the constructor takes the place of Init and the destructor
// calls Clear. The operations keep the contracts of the record form's.
class LinkedList {
 public:
  LinkedList();
  ~LinkedList();

  // A copy would hand the same nodes to two owners.
  LinkedList(const LinkedList&) = delete;
  LinkedList& operator=(const LinkedList&) = delete;

  void Clear();
  bool IsEmpty() const;
  void Insert(int value);
  void Delete(int value);
  bool Search(int value) const;
  int Count() const;
  void Reset();
  bool IsEnd() const;
  int Read() const;
  void Advance();
  void Report() const;

  Node* Head;     // the first node; null when the list is empty
  Node* Current;  // the cursor; null when it has run off the end
};

}  // namespace ds

#endif  // DS_CONTAINERS_LINKED_LINKED_LIST_H_
