#include <string>

#include "containers/linked/sentinel_list.h"
#include "tour/narration.h"
#include "tour/scenarios.h"

namespace ds::tour {
namespace {

void NarratedInsert(SentinelList& list, int value) {
  Call("list.Insert(" + std::to_string(value) + ");");
  list.Insert(value);
}

// Reads from the cursor until it comes back to Nil, one narrated call at a time.
void WalkToTheEnd(SentinelList& list) {
  for (;;) {
    Call("list.IsEnd();");
    const bool atTheEnd = list.IsEnd();
    Returned(atTheEnd);
    if (atTheEnd) {
      return;
    }
    Call("list.Read();");
    Returned(list.Read());
    Call("list.Advance();");
    list.Advance();
  }
}

}  // namespace

void SentinelListTour() {
  Comment("A ring of heap nodes closed by one sentinel node, Nil, in place of null links.");
  Comment("Empty, the ring is Nil alone: its Prev, its Next and the cursor all point to it.");
  Call("SentinelList list;");
  SentinelList list;
  Call("list.Report();");
  list.Report();
  Pause();
  Comment("The first node goes in right after Nil and is at once Nil's Next and Nil's Prev;");
  Comment("its own Prev and Next are Nil.");
  NarratedInsert(list, 1);
  Call("list.Report();");
  list.Report();
  Pause();
  Comment("Later nodes go in right after Nil too, at the front; Nil's Prev stays on the last.");
  NarratedInsert(list, 2);
  NarratedInsert(list, 3);
  Call("list.Report();");
  list.Report();
  Pause();
  Comment("A walk runs from Nil's Next until it comes back to Nil.");
  Call("list.Reset();");
  list.Reset();
  WalkToTheEnd(list);
  Pause();
  Comment("One more Advance goes on round the ring to the first node.");
  Call("list.Advance();");
  list.Advance();
  Call("list.Read();");
  Returned(list.Read());
  Pause();
  Comment("Delete tests no link for null: the node found always has two neighbours.");
  Comment("Deleting the last node makes the node before it Nil's Prev.");
  Call("list.Delete(1);");
  list.Delete(1);
  Call("list.Report();");
  list.Report();
  Pause();
  Comment("Clear frees every node but the sentinel: the ring is Nil alone again.");
  Call("list.Clear();");
  list.Clear();
  Call("list.Report();");
  list.Report();
}

}  // namespace ds::tour
