#include "containers/linked/sentinel_list.h"

#include "containers/report.h"

namespace ds {

// The sentinel's Value stays unset: no operation reads it.
SentinelList::SentinelList() {
  Nil = new Node;
  // An empty ring is the sentinel alone, both of its links pointing back at
  // itself: Nil->Next is set from Nil->Prev, which was just set to Nil.
  Nil->Prev = Nil;
  Nil->Next = Nil->Prev;  // Nil too: the ring is empty again
  Current = Nil;
}

SentinelList::~SentinelList() {
  Clear();
  delete Nil;
}

void SentinelList::Clear() {
  Node* node = Nil->Next;
  while (node != Nil) {
    Node* next = node->Next;
    delete node;
    node = next;
  }
  Nil->Prev = Nil;
  Nil->Next = Nil->Prev;  // Nil too: the ring is empty again
  Current = Nil;
}

bool SentinelList::IsEmpty() const { return Nil->Next == Nil; }

void SentinelList::Insert(int value) {
  Node* node = new Node;
  node->Value = value;
  node->Next = Nil->Next;
  Nil->Next->Prev = node;  // on an empty list this is Nil->Prev: the node is also the last
  Nil->Next = node;
  node->Prev = Nil;
}

void SentinelList::Delete(int value) {
  Node* found = Nil->Next;
  while (found != Nil && found->Value != value) {
    found = found->Next;
  }
  if (found == Nil) {
    return;
  }
  found->Prev->Next = found->Next;
  found->Next->Prev = found->Prev;
  delete found;
}

bool SentinelList::Search(int value) const {
  for (const Node* node = Nil->Next; node != Nil; node = node->Next) {
    if (node->Value == value) {
      return true;
    }
  }
  return false;
}

int SentinelList::Count() const {
  int count = 0;
  for (const Node* node = Nil->Next; node != Nil; node = node->Next) {
    ++count;
  }
  return count;
}

void SentinelList::Reset() { Current = Nil->Next; }

bool SentinelList::IsEnd() const { return Current == Nil; }

int SentinelList::Read() const { return Current != Nil ? Current->Value : 0; }

void SentinelList::Advance() { Current = Current->Next; }

void SentinelList::Report() const {
  report::Title("List report");
  report::Rule();
  report::Header("Sentinel Nil: ", static_cast<const void*>(Nil));
  report::Header("         Nil->Prev: ", static_cast<const void*>(Nil->Prev));
  report::Header("         Nil->Next: ", static_cast<const void*>(Nil->Next));
  report::Header("Current: ", static_cast<const void*>(Current));
  for (const Node* node = Nil->Next; node != Nil; node = node->Next) {
    ReportNodeLine(*node);
  }
  report::Rule();
}

}  // namespace ds
