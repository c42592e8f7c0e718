/*
 * Takes one SentinelList through the states of its ring: empty, one node, three nodes, a full
 * walk, the last node deleted, and empty again. Report follows each change to the links. The steps
 * build on each other: inserting 1, 2, 3 at the front leaves the order 3, 2, 1.
 */
#include "containers/linked/sentinel_list.h"
#include "draw/linked_dot.h"
#include "tour/narration.h"
#include "tour/scenarios.h"
#include "tour/shared_steps.h"

namespace ds::tour {

void SentinelListTour() {
  Comment("A ring of heap nodes closed by one sentinel node, Nil, in place of null links.");
  Comment("Empty, the ring is Nil alone: its Prev, its Next and the cursor all point to it.");
  DS_DECLARE(SentinelList list);
  const Watch watchList("list", list, draw::Draw);
  DS_STEP(list.Report());
  Pause();
  Comment("The first node goes in right after Nil and is at once Nil's Next and Nil's Prev;");
  Comment("its own Prev and Next are Nil.");
  DS_STEP(list.Insert(1));
  DS_STEP(list.Report());
  Pause();
  Comment("Later nodes go in right after Nil too, at the front; Nil's Prev stays on the last.");
  DS_STEP_INSIDE_OF(list, Insert, 2);
  DS_STEP(list.Insert(3));
  DS_STEP(list.Report());
  Pause();
  Comment("A walk runs from Nil's Next until it comes back to Nil.");
  // The walk starts wherever the cursor stands, so it needs this Reset to read all three values.
  DS_STEP(list.Reset());
  WalkObjectToTheEnd(list);
  Pause();
  Comment("One more Advance goes on round the ring to the first node.");
  // Relies on the walk having stopped at Nil; from there the cursor reaches 3, the node inserted
  // last.
  DS_STEP(list.Advance());
  DS_SHOW(list.Read());
  Pause();
  Comment("Delete tests no link for null: the node found always has two neighbours.");
  Comment("Deleting the last node makes the node before it Nil's Prev.");
  DS_STEP(list.Delete(1));
  DS_STEP(list.Report());
  Pause();
  Comment("Clear frees every node but the sentinel: the ring is Nil alone again.");
  DS_STEP(list.Clear());
  DS_STEP(list.Report());
}

}  // namespace ds::tour
