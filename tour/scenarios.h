#ifndef DS_TOUR_SCENARIOS_H_
#define DS_TOUR_SCENARIOS_H_

// The narrated runs that dstour offers besides the program's own
// demonstrations, one per structure, each in a file of its own beside this one.

namespace ds::tour {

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
