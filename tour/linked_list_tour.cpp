/*
 * Takes one doubly linked list from Init to Clear and reports its links and cursor along the way.
 * The steps build on each other: Delete leaves a 5 behind only because two were inserted, and the
 * 8 lies in front of the cursor only because it goes in after Reset.
 */
#include "containers/linked/linked_list.h"
#include "draw/linked_dot.h"
#include "tour/narration.h"
#include "tour/scenarios.h"
#include "tour/shared_steps.h"

namespace ds::tour {

void LinkedListTour() {
  Comment("A list of heap nodes linked both ways; a null link ends it at each end.");
  DS_DECLARE(LinkedListRec list{});
  const Watch watchList("list", list, draw::Draw);
  DS_STEP(Init(&list));
  DS_STEP(Report(&list));
  Pause();
  Comment("New values go in at the front, so the list holds them newest first.");
  Comment("Each node line shows its Value, its Prev and its Next.");
  DS_STEP(Insert(&list, 1));
  DS_STEP(Insert(&list, 5));
  DS_STEP(Insert(&list, 2));
  DS_STEP(Insert(&list, 5));
  DS_STEP(Report(&list));
  Pause();
  Comment("Delete removes only the frontmost node holding the value: the other 5 stays.");
  // The inserts gave 5, 2, 5, 1; this leaves 2, 5, 1, so Count gives 3.
  DS_STEP(Delete(&list, 5));
  DS_SHOW(Search(&list, 5));
  DS_SHOW(Count(&list));
  DS_STEP(Report(&list));
  Pause();
  Comment("Reset puts the cursor on the first node.");
  DS_STEP(Reset(&list));
  DS_SHOW(Read(&list));
  Pause();
  Comment("Insert puts 8 in front of the first node and leaves the cursor where it was:");
  Comment("Current is now the first line's Next.");
  DS_STEP(Insert(&list, 8));
  DS_STEP(Report(&list));
  Pause();
  Comment("So the walk from the cursor reads 2, 5, 1; the 8 waits for the next Reset.");
  WalkRecordToTheEnd(list);
  Pause();
  Comment("Deleting a node in the middle links its two neighbours to each other.");
  // The list is 8, 2, 5, 1 before this step; afterwards 8 and 5 are neighbours.
  DS_STEP_INSIDE(Delete(&list, 2));
  Pause();
  Comment("Clear frees every node; Head and Current are null again.");
  DS_STEP(Clear(&list));
  DS_STEP(Report(&list));
}

}  // namespace ds::tour
