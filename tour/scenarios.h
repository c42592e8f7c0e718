#ifndef DS_TOUR_SCENARIOS_H_
#define DS_TOUR_SCENARIOS_H_

// The narrated runs that dstour offers, one per structure, each in a file of
// its own beside this one. GraphTour and ArraysTour are the runs of the
// program's own demonstrations, meant to be narrated quietly.

namespace ds::tour {

void GraphTour();
void ArraysTour();
void TablesTour();
void CursorListTour();
void QueueTour();
void StackTour();
void LinkedListTour();
void SentinelListTour();
void LinkedQueueTour();
void LinkedStackTour();
void SearchTreeTour();
void TreeIteratorTour();

}  // namespace ds::tour

#endif  // DS_TOUR_SCENARIOS_H_
