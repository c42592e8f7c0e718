#ifndef DS_DRAW_GRAPH_DOT_H_
#define DS_DRAW_GRAPH_DOT_H_

#include "draw/overlay.h"
#include "draw/picture.h"
#include "graph/graph.h"

namespace ds::draw {

// The graph as an undirected graph of its vertices 1 to VertexCount and the
// edges marked above the diagonal, beside its adjacency matrix as a table of
// cells. Row 0 and column 0 are drawn as unused and never read; so are the
// diagonal's marks, which Print never reads either.
Picture Draw(const Graph& graph);

// At a step of a stepped call (draw/overlay.h): the same picture, to which
// WithOverlay adds the overlay's words and arrows (an array has no node a
// pointer could hold, so only the step's references to its fields show).
Picture DrawUnder(const Graph& graph, const Overlay& overlay);

}  // namespace ds::draw

#endif  // DS_DRAW_GRAPH_DOT_H_
