#ifndef DS_GRAPH_GRAPH_DEMO_H_
#define DS_GRAPH_GRAPH_DEMO_H_

namespace ds {

// The program's demonstration: builds a graph on 9 vertices on the heap, adds
// nine edges, prints it (11 lines on standard output) and frees it.
void GraphDemo();

}  // namespace ds

#endif  // DS_GRAPH_GRAPH_DEMO_H_
