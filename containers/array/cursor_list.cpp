/*
 * Keeps a doubly linked list and a chain of free slots in one array, with indices in place of
 * pointers. Insert takes a slot from the free chain through AllocateSlot and Delete gives it back
 * through ReleaseSlot; both chains use the same Next field, so a slot may be on only one of them
 * at a time. The iteration calls share the Current field, which Insert and Delete leave alone.
 */
#include "containers/array/cursor_list.h"

#include <iostream>

#include "containers/report.h"

namespace ds {
namespace {

constexpr int kNoSlot = -1;

bool IsSlot(int index) { return 0 <= index && index < kCursorListCapacity; }

bool IsOnChain(const CursorList* list, int first, int slot) {
  for (int s = first; s != kNoSlot; s = list->Data[s].Next) {
    if (s == slot) {
      return true;
    }
  }
  return false;
}

}  // namespace

// Clear reads no field before writing it, so it also serves for a record that holds no list yet.
void Init(CursorList* list) { Clear(list); }

void Clear(CursorList* list) {
  list->Head = kNoSlot;
  list->Current = kNoSlot;
  for (int i = 0; i < kCursorListCapacity; ++i) {
    // The last pass gives slot 4 the Next value 5, which is no slot; the line after the loop
    // replaces it with the end mark.
    list->Data[i].Next = i + 1;
  }
  list->Data[kCursorListCapacity - 1].Next = kNoSlot;
  list->Free = 0;
}

void Insert(CursorList* list, int value) {
  // The slot is taken before any field is written, so a full list stays as it was.
  const int s = AllocateSlot(list);
  if (s == kNoSlot) {
    return;
  }
  list->Data[s].Value = value;
  list->Data[s].Prev = kNoSlot;
  list->Data[s].Next = list->Head;
  if (list->Head != kNoSlot) {
    list->Data[list->Head].Prev = s;
  }
  list->Head = s;
}

void Delete(CursorList* list, int value) {
  int s = list->Head;
  while (s != kNoSlot && list->Data[s].Value != value) {
    s = list->Data[s].Next;
  }
  if (s == kNoSlot) {
    return;
  }
  // This is a reference into the array, not a copy. ReleaseSlot overwrites Next and refuses a slot
  // still on the list, so both neighbours must be relinked before it is called.
  const CursorItem& removed = list->Data[s];
  if (removed.Prev != kNoSlot) {
    list->Data[removed.Prev].Next = removed.Next;
  } else {
    list->Head = removed.Next;
  }
  if (removed.Next != kNoSlot) {
    list->Data[removed.Next].Prev = removed.Prev;
  }
  ReleaseSlot(list, s);
}

bool Search(const CursorList* list, int value) {
  for (int s = list->Head; s != kNoSlot; s = list->Data[s].Next) {
    if (list->Data[s].Value == value) {
      return true;
    }
  }
  return false;
}

int Count(const CursorList* list) {
  int count = 0;
  for (int s = list->Head; s != kNoSlot; s = list->Data[s].Next) {
    ++count;
  }
  return count;
}

bool IsEmpty(const CursorList* list) { return list->Head == kNoSlot; }

void Reset(CursorList* list) { list->Current = list->Head; }

bool IsEnd(const CursorList* list) { return list->Current == kNoSlot; }

int Read(const CursorList* list) {
  if (!IsSlot(list->Current)) {
    return 0;
  }
  return list->Data[list->Current].Value;
}

void Advance(CursorList* list) {
  if (!IsSlot(list->Current)) {
    // An index such as 100 is no slot, yet IsEnd is false for it; setting the end mark lets an
    // iteration loop stop.
    list->Current = kNoSlot;
    return;
  }
  list->Current = list->Data[list->Current].Next;
}

int AllocateSlot(CursorList* list) {
  if (list->Free == kNoSlot) {
    std::cerr << "List is full" << std::endl;
    return kNoSlot;
  }
  const int s = list->Free;
  list->Free = list->Data[s].Next;
  return s;
}

void ReleaseSlot(CursorList* list, int slot) {
  // The range test protects the array write below. Releasing slot 4 while it is the front of the
  // free chain would make its Next name itself, and walks of that chain would not end.
  if (!IsSlot(slot) || IsOnChain(list, list->Head, slot) || IsOnChain(list, list->Free, slot)) {
    return;
  }
  list->Data[slot].Next = list->Free;
  list->Free = slot;
}

void Report(const CursorList* list) {
  report::EmptyLine();
  report::Title("List report");
  report::Rule();
  report::Header("Head: ", list->Head);
  report::Header("Current: ", list->Current);
  report::Header("Free: ", list->Free);
  report::Rule();
  std::cout << "Index\tValue\tPrev\tNext" << std::endl;
  for (int i = 0; i < kCursorListCapacity; ++i) {
    const CursorItem& item = list->Data[i];
    std::cout << i << "\t" << item.Value << "\t" << item.Prev << "\t" << item.Next << std::endl;
  }
  report::Rule();
  std::cout << "Garbage collector: ";
  for (int s = list->Free; s != kNoSlot; s = list->Data[s].Next) {
    std::cout << s << ", ";
  }
  std::cout << std::endl;
  report::Rule();
  report::EmptyLine();
}

}  // namespace ds
