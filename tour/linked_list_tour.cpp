#include <string>

#include "containers/linked/linked_list.h"
#include "tour/narration.h"
#include "tour/scenarios.h"

namespace ds::tour {
namespace {

void NarratedInsert(LinkedListRec* list, int value) {
  Call("Insert(&list, " + std::to_string(value) + ");");
  Insert(list, value);
}

// Reads from the cursor to the end, one narrated call at a time.
void WalkToTheEnd(LinkedListRec* list) {
  for (;;) {
    Call("IsEnd(&list);");
    const bool atTheEnd = IsEnd(list);
    Returned(atTheEnd);
    if (atTheEnd) {
      return;
    }
    Call("Read(&list);");
    Returned(Read(list));
    Call("Advance(&list);");
    Advance(list);
  }
}

}  // namespace

void LinkedListTour() {
  Comment("A list of heap nodes linked both ways; a null link ends it at each end.");
  Call("LinkedListRec list{};");
  LinkedListRec list{};
  Call("Init(&list);");
  Init(&list);
  Call("Report(&list);");
  Report(&list);
  Pause();
  Comment("New values go in at the front, so the list holds them newest first.");
  Comment("Each node line shows its Value, its Prev and its Next.");
  for (const int value : {1, 5, 2, 5}) {
    NarratedInsert(&list, value);
  }
  Call("Report(&list);");
  Report(&list);
  Pause();
  Comment("Delete removes only the frontmost node holding the value: the other 5 stays.");
  Call("Delete(&list, 5);");
  Delete(&list, 5);
  Call("Search(&list, 5);");
  Returned(Search(&list, 5));
  Call("Count(&list);");
  Returned(Count(&list));
  Call("Report(&list);");
  Report(&list);
  Pause();
  Comment("Reset puts the cursor on the first node.");
  Call("Reset(&list);");
  Reset(&list);
  Call("Read(&list);");
  Returned(Read(&list));
  Pause();
  Comment("Insert puts 8 in front of the first node and leaves the cursor where it was:");
  Comment("Current is now the first line's Next.");
  NarratedInsert(&list, 8);
  Call("Report(&list);");
  Report(&list);
  Pause();
  Comment("So the walk from the cursor reads 2, 5, 1; the 8 waits for the next Reset.");
  WalkToTheEnd(&list);
  Pause();
  Comment("Clear frees every node; Head and Current are null again.");
  Call("Clear(&list);");
  Clear(&list);
  Call("Report(&list);");
  Report(&list);
}

}  // namespace ds::tour
