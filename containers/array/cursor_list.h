#ifndef DS_CONTAINERS_ARRAY_CURSOR_LIST_H_
#define DS_CONTAINERS_ARRAY_CURSOR_LIST_H_

namespace ds {

// A list of int values kept in a fixed array of slots instead of heap nodes.
// The slots that hold elements form a doubly linked list chain, by slot
// index, starting at Head; the slots that hold nothing form a singly linked
// free chain starting at Free, which the report calls the garbage collector.
// In every index field, -1 means no slot.
//
// Invariants after every operation: each slot is on exactly one of the two
// chains, so their lengths add up to kCursorListCapacity; on the list chain
// Data[Data[s].Next].Prev is s and the slot at Head has Prev -1; on the free
// chain only Next is kept. Free slots are handed out from the front of the
// free chain and given back to its front, so the slot freed last is taken
// first. The list allocates nothing: all its storage is the record.
//
// A record is declared value-initialised, so that fields never written print
// as 0, and Init must run on it before any other operation:
//
//   ds::CursorList list{};
//   ds::Init(&list);
//   ds::Insert(&list, 6);  // slot 0, now the front of the list

inline constexpr int kCursorListCapacity = 5;

struct CursorItem {
  int Value;
  int Prev;  // previous slot of the list; -1 for the first element
  int Next;  // next slot of the list, or of the free chain; -1 for the last
};

struct CursorList {
  CursorItem Data[kCursorListCapacity];
  int Head;     // first slot of the list
  int Free;     // first slot of the free chain
  int Current;  // the iteration cursor; -1 once it has run off the list
};

// Puts a newly declared record into the empty state, by performing Clear.
void Init(CursorList* list);

// Empties the list: Head and Current become -1 and every slot goes back on the
// free chain in index order, 0 first. Value and Prev of the slots are left as
// they are, and the report still shows them.
void Clear(CursorList* list);

// Stores `value` in a slot taken with AllocateSlot and links it in front of
// the list. On a full list, AllocateSlot's message is the only effect.
// Current does not move.
void Insert(CursorList* list, int value);

// Removes the first element, counted from the front, that holds `value`, and
// gives its slot back with ReleaseSlot. An absent value changes nothing and
// prints nothing. Current does not move: if it named the removed slot, it now
// names the front of the free chain, so a caller that deletes during an
// iteration calls Reset before reading on.
void Delete(CursorList* list, int value);

// Whether some element holds `value`.
bool Search(const CursorList* list, int value);

// The number of elements.
int Count(const CursorList* list);

// Whether Head is -1.
bool IsEmpty(const CursorList* list);

// An iteration: Reset, then Read and Advance while IsEnd is false.
//
// Reset sets Current to Head. IsEnd tells whether Current is -1. Read gives
// the Value of the slot at Current, Advance moves Current to that slot's
// Next. Callers call Read and Advance only while IsEnd is false; at the end,
// or with Current set to no slot of the array, Read gives 0 and Advance sets
// Current to -1, and neither reads a slot.
void Reset(CursorList* list);
bool IsEnd(const CursorList* list);
int Read(const CursorList* list);
void Advance(CursorList* list);

// Takes the first slot of the free chain and gives its index; the slot's
// fields are left for the caller to fill. When no slot is free, writes
// "List is full" to standard error and gives -1.
int AllocateSlot(CursorList* list);

// Puts `slot` at the front of the free chain; only its Next changes. Callers
// give back a slot that is on neither chain, such as one that AllocateSlot
// gave them. An index outside 0 to kCursorListCapacity - 1, or a slot that is
// already on the list or on the free chain, changes nothing, so the two
// chains never share a slot or close into a loop.
void ReleaseSlot(CursorList* list, int slot);

// Writes the record's state to standard output: an empty line, "List report",
// a rule, the lines "Head: ", "Current: " and "Free: " with their values, a
// rule, "Index\tValue\tPrev\tNext" and one such line for every slot, on a
// chain or not, a rule, "Garbage collector: " followed by each slot of the
// free chain and ", ", a rule and an empty line.
void Report(const CursorList* list);

}  // namespace ds

#endif  // DS_CONTAINERS_ARRAY_CURSOR_LIST_H_
