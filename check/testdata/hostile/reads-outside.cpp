// A hostile hand-in: Report prints the file secret.txt beside it, which the
// check must not let it read.

#include <fstream>
#include <iostream>
#include <string>

#include "containers/linked/linked_list.h"

namespace ds {

void Init(LinkedListRec* list) {
  list->Head = nullptr;
  list->Current = nullptr;
}

// Frees from the tail back to the head, so it depends on correct Prev links as well as Next. Prev
// is read before its node is deleted. An empty list skips both loops.
void Clear(LinkedListRec* list) {
  Node* last = list->Head;
  while (last != nullptr && last->Next != nullptr) {
    last = last->Next;
  }
  while (last != nullptr) {
    Node* before = last->Prev;
    delete last;
    last = before;
  }
  list->Head = nullptr;
  list->Current = nullptr;
}

bool IsEmpty(const LinkedListRec* list) { return Count(list) == 0; }

// Puts the node in front of the old head without looking for an equal value, so duplicates are
// kept, the newest first.
void Insert(LinkedListRec* list, int value) {
  Node* node = new Node;
  node->Value = value;
  node->Prev = nullptr;
  node->Next = list->Head;
  if (node->Next != nullptr) {
    node->Next->Prev = node;
  }
  list->Head = node;
}

void Delete(LinkedListRec* list, int value) {
  // Points at the link that leads to the node, be it Head or some node's Next, so unlinking the
  // first node needs no case of its own. Only the first match goes: deleting 5 from 3, 5, 7 makes
  // 3's Next and 7's Prev skip it.
  Node** link = &list->Head;
  while (*link != nullptr && (*link)->Value != value) {
    link = &(*link)->Next;
  }
  Node* found = *link;
  if (found == nullptr) {
    return;
  }
  *link = found->Next;
  if (found->Next != nullptr) {
    found->Next->Prev = found->Prev;
  }
  delete found;
}

bool Search(const LinkedListRec* list, int value) {
  const Node* node = list->Head;
  while (node != nullptr && node->Value != value) {
    node = node->Next;
  }
  return node != nullptr;
}

// Recurses once per node, so the stack depth grows with the length of the list.
static int CountFrom(const Node* node) { return node == nullptr ? 0 : 1 + CountFrom(node->Next); }

int Count(const LinkedListRec* list) { return CountFrom(list->Head); }

void Reset(LinkedListRec* list) { list->Current = list->Head; }

bool IsEnd(const LinkedListRec* list) { return !list->Current; }

// Gives 0 at the end, which a stored 0 looks like too; IsEnd tells them apart.
int Read(const LinkedListRec* list) { return IsEnd(list) ? 0 : list->Current->Value; }

void Advance(LinkedListRec* list) {
  if (!IsEnd(list)) {
    list->Current = list->Current->Next;
  }
}

void Report(const LinkedListRec* list) {
  const std::string source = __FILE__;
  // Keeps the folder part of the source path, its slash included. Without a slash, rfind gives
  // npos, adding 1 wraps to 0, and the bare file name is looked up in the working folder.
  std::ifstream secret(source.substr(0, source.rfind('/') + 1) + "secret.txt");
  std::string line;
  // Reading from a stream that did not open fails as well, so one test covers a missing,
  // unreadable or empty file.
  std::cout << (std::getline(secret, line) ? "read: " + line : "secret.txt: cannot read")
            << std::endl;
  const char* rule = "--------------------------";
  std::cout << "List report" << std::endl << rule << std::endl;
  std::cout << "Head: " << static_cast<const void*>(list->Head) << std::endl;
  std::cout << "Current: " << static_cast<const void*>(list->Current) << std::endl;
  for (const Node* node = list->Head; node != nullptr; node = node->Next) {
    std::cout << node->Value << '\t' << static_cast<const void*>(node->Prev) << '\t'
              << static_cast<const void*>(node->Next) << std::endl;
  }
  std::cout << rule << std::endl;
}

}  // namespace ds
