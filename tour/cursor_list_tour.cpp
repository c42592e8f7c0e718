/*
 * Fills a five-slot cursor list, tries one insert too many, deletes two elements and walks the
 * rest. One list goes through all the steps, so their order matters: Init comes before the first
 * insert, five inserts leave no slot for the sixth, and Reset places the cursor for the walk at
 * the end.
 */
#include "containers/array/cursor_list.h"
#include "draw/cursor_list_dot.h"
#include "tour/narration.h"
#include "tour/scenarios.h"
#include "tour/shared_steps.h"

namespace ds::tour {

void CursorListTour() {
  Comment("A cursor list keeps its elements in five slots of one array, linked by slot");
  Comment("index. The slots that hold nothing form the free chain, the garbage collector.");
  DS_DECLARE(CursorList list{});
  const Watch watchList("list", list, draw::Draw);
  DS_STEP(Init(&list));
  DS_STEP(Report(&list));

  Comment("Each insert takes the first free slot and links it in front of the list.");
  DS_STEP_INSIDE(Insert(&list, 1));
  DS_STEP(Insert(&list, 2));
  DS_STEP(Insert(&list, 3));
  DS_STEP(Insert(&list, 4));
  DS_STEP(Insert(&list, 5));
  DS_STEP(Report(&list));

  Comment("No slot is free: the insert writes \"List is full\" on standard error");
  Comment("and changes nothing.");
  DS_STEP_INSIDE(Insert(&list, 6));
  DS_SHOW(Count(&list));
  Pause();

  Comment("A delete unlinks the element and gives its slot back to the front of the");
  Comment("free chain: slot 2 with the 3, then slot 4 with the 5, which the next insert");
  Comment("would take first. Reset puts the cursor on the front element.");
  DS_STEP_INSIDE(Delete(&list, 3));
  DS_STEP(Delete(&list, 5));
  DS_STEP(Reset(&list));
  DS_SHOW(Count(&list));
  DS_STEP(Report(&list));

  Comment("An iteration: while IsEnd is false, Read the element at the cursor, then Advance.");
  // Inserting at the front gave 5, 4, 3, 2, 1; without the 3 and the 5 the walk reads 4, 2, 1.
  WalkRecordToTheEnd(list);
}

}  // namespace ds::tour
