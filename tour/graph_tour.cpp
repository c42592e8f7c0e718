#include <memory>

#include "draw/graph_dot.h"
#include "graph/graph.h"
#include "tour/narration.h"
#include "tour/scenarios.h"

namespace ds::tour {

// The run that dsdemo makes, step by step. It is quiet on the terminal, where
// only the graph's own lines appear; a page shows its comments, code and
// pictures.
void GraphTour() {
  Comment("A graph on 9 vertices: a row table of 10 pointers to rows of 10 cells, so");
  Comment("that a vertex number is its own index; row 0 and column 0 are never used.");
  DS_DECLARE(auto graph = std::make_unique<Graph>(9));
  const Watch watchGraph("graph", *graph, draw::Draw);
  Comment("Each edge sets two cells, [a][b] and [b][a].");
  DS_STEP(graph->AddEdge(1, 3));
  DS_STEP(graph->AddEdge(1, 2));
  DS_STEP(graph->AddEdge(2, 4));
  DS_STEP(graph->AddEdge(3, 4));
  DS_STEP(graph->AddEdge(4, 5));
  DS_STEP(graph->AddEdge(4, 6));
  DS_STEP(graph->AddEdge(2, 7));
  DS_STEP(graph->AddEdge(7, 8));
  DS_STEP(graph->AddEdge(6, 9));
  Comment("Print reads the cells above the diagonal, row by row: each edge once, from");
  Comment("its lower vertex, whatever the order the edges came in.");
  DS_STEP(graph->Print());
}

}  // namespace ds::tour
