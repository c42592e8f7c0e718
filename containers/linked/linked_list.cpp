/*
 * Implements a doubly linked list of int values on heap nodes twice, as free functions on a record
 * and as a class, with the same steps in both. Insert adds at the front, Delete unlinks and frees
 * the first match, and Reset, IsEnd, Read and Advance move a cursor, Current, along the nodes.
 * Both forms print through one shared function. The class frees its nodes in its destructor; a
 * record's nodes are freed by calling Clear.
 */
#include "containers/linked/linked_list.h"

#include "containers/report.h"

namespace ds {
namespace {

// The report of both forms, from their fields.
void ReportList(const Node* head, const Node* current) {
  report::Title("List report");
  report::Rule();
  report::Header("Head: ", static_cast<const void*>(head));
  report::Header("Current: ", static_cast<const void*>(current));
  for (const Node* node = head; node != nullptr; node = node->Next) {
    ReportNodeLine(*node);
  }
  report::Rule();
}

}  // namespace

// The record form.

void Init(LinkedListRec* list) {
  // Nothing is freed here, so on a record that still holds nodes Clear is the call to use; Init
  // would lose them.
  list->Head = nullptr;
  list->Current = nullptr;
}

void Clear(LinkedListRec* list) {
  while (list->Head != nullptr) {
    Node* taken = list->Head;
    // Next has to be read before the node is deleted.
    list->Head = taken->Next;
    delete taken;
  }
  list->Current = nullptr;
}

bool IsEmpty(const LinkedListRec* list) { return list->Head == nullptr; }

void Insert(LinkedListRec* list, int value) {
  // The allocation comes before any change to the list, so if it throws, the list is as it was.
  // The new node has a null Prev, the mark of the first node that Delete relies on.
  Node* node = new Node{value, nullptr, list->Head};
  if (list->Head != nullptr) {
    list->Head->Prev = node;
  }
  list->Head = node;
}

// Current is not moved, so if it named the removed node, Reset must come before the next Read or
// Advance. In the list 3, 2, 1, deleting 2 makes the Next of 3 name 1 and the Prev of 1 name 3.
void Delete(LinkedListRec* list, int value) {
  Node* found = list->Head;
  while (found != nullptr && found->Value != value) {
    found = found->Next;
  }
  if (found == nullptr) {
    return;
  }
  if (found->Prev != nullptr) {
    found->Prev->Next = found->Next;
  } else {
    list->Head = found->Next;
  }
  if (found->Next != nullptr) {
    found->Next->Prev = found->Prev;
  }
  delete found;
}

bool Search(const LinkedListRec* list, int value) {
  for (const Node* node = list->Head; node != nullptr; node = node->Next) {
    if (node->Value == value) {
      return true;
    }
  }
  return false;
}

int Count(const LinkedListRec* list) {
  int count = 0;
  for (const Node* node = list->Head; node != nullptr; node = node->Next) {
    ++count;
  }
  return count;
}

void Reset(LinkedListRec* list) { list->Current = list->Head; }

bool IsEnd(const LinkedListRec* list) { return list->Current == nullptr; }

// A stored 0 and the 0 given at the end look alike; only IsEnd tells them apart.
int Read(const LinkedListRec* list) { return list->Current != nullptr ? list->Current->Value : 0; }

void Advance(LinkedListRec* list) {
  if (list->Current != nullptr) {
    list->Current = list->Current->Next;
  }
}

void Report(const LinkedListRec* list) { ReportList(list->Head, list->Current); }

// The class form.

LinkedList::LinkedList() : Head(nullptr), Current(nullptr) {}

LinkedList::~LinkedList() { Clear(); }

void LinkedList::Clear() {
  while (Head != nullptr) {
    Node* taken = Head;
    Head = taken->Next;
    delete taken;
  }
  // The cursor may still name a node that was just freed, so it is set to the end as well.
  Current = nullptr;
}

bool LinkedList::IsEmpty() const { return Head == nullptr; }

void LinkedList::Insert(int value) {
  Node* node = new Node{value, nullptr, Head};
  if (Head != nullptr) {
    Head->Prev = node;
  }
  Head = node;
}

void LinkedList::Delete(int value) {
  Node* found = Head;
  while (found != nullptr && found->Value != value) {
    found = found->Next;
  }
  if (found == nullptr) {
    return;
  }
  // A null Prev means that the match is the first node, so Head has to move on instead of a
  // neighbour's Next.
  if (found->Prev != nullptr) {
    found->Prev->Next = found->Next;
  } else {
    Head = found->Next;
  }
  if (found->Next != nullptr) {
    found->Next->Prev = found->Prev;
  }
  delete found;
}

bool LinkedList::Search(int value) const {
  for (const Node* node = Head; node != nullptr; node = node->Next) {
    if (node->Value == value) {
      return true;
    }
  }
  return false;
}

int LinkedList::Count() const {
  int count = 0;
  for (const Node* node = Head; node != nullptr; node = node->Next) {
    ++count;
  }
  return count;
}

void LinkedList::Reset() { Current = Head; }

bool LinkedList::IsEnd() const { return Current == nullptr; }

int LinkedList::Read() const { return Current != nullptr ? Current->Value : 0; }

void LinkedList::Advance() {
  // At the end the cursor stays where it is, so further calls do nothing until Reset.
  if (Current != nullptr) {
    Current = Current->Next;
  }
}

void LinkedList::Report() const { ReportList(Head, Current); }

}  // namespace ds
