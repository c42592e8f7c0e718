#include <string>

#include "containers/array/cursor_list.h"
#include "tour/narration.h"
#include "tour/scenarios.h"

namespace ds::tour {

void CursorListTour() {
  Comment("A cursor list keeps its elements in five slots of one array, linked by slot");
  Comment("index. The slots that hold nothing form the free chain, the garbage collector.");
  Call("CursorList list{};");
  CursorList list{};
  Call("Init(&list);");
  Init(&list);
  Call("Report(&list);");
  Report(&list);

  Comment("Each insert takes the first free slot and links it in front of the list.");
  for (const int value : {1, 2, 3, 4, 5}) {
    Call("Insert(&list, " + std::to_string(value) + ");");
    Insert(&list, value);
  }
  Call("Report(&list);");
  Report(&list);

  Comment("No slot is free: the insert writes \"List is full\" on standard error");
  Comment("and changes nothing.");
  Call("Insert(&list, 6);");
  Insert(&list, 6);
  Call("Count(&list);");
  Returned(Count(&list));
  Pause();

  Comment("A delete unlinks the element and gives its slot back to the front of the");
  Comment("free chain: slot 2 with the 3, then slot 4 with the 5, which the next insert");
  Comment("would take first. Reset puts the cursor on the front element.");
  Call("Delete(&list, 3);");
  Delete(&list, 3);
  Call("Delete(&list, 5);");
  Delete(&list, 5);
  Call("Reset(&list);");
  Reset(&list);
  Call("Count(&list);");
  Returned(Count(&list));
  Call("Report(&list);");
  Report(&list);

  Comment("An iteration: while IsEnd is false, Read the element at the cursor, then Advance.");
  for (;;) {
    Call("IsEnd(&list);");
    const bool end = IsEnd(&list);
    Returned(end);
    if (end) {
      break;
    }
    Call("Read(&list);");
    Returned(Read(&list));
    Call("Advance(&list);");
    Advance(&list);
  }
}

}  // namespace ds::tour
