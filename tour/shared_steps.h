#ifndef DS_TOUR_SHARED_STEPS_H_
#define DS_TOUR_SHARED_STEPS_H_

#include "tour/narration.h"
#include "tree/search_tree.h"

// Steps that more than one scenario takes, written once.

namespace ds::tour {

// Reads a record-form list from its cursor to the end: while IsEnd is false,
// Read, then Advance.
template <typename Record>
void WalkRecordToTheEnd(Record& list) {
  while (!DS_SHOW(IsEnd(&list))) {
    DS_SHOW(Read(&list));
    DS_STEP(Advance(&list));
  }
}

// The same walk over a class-form list.
template <typename Object>
void WalkObjectToTheEnd(Object& list) {
  while (!DS_SHOW(list.IsEnd())) {
    DS_SHOW(list.Read());
    DS_STEP(list.Advance());
  }
}

// The example tree: m, c, x, a, e, d inserted in this order.
//
//        m
//      c   x
//     a e
//       d (e's left child)
void PlantExampleTree(SearchTree& tree);

}  // namespace ds::tour

#endif  // DS_TOUR_SHARED_STEPS_H_
