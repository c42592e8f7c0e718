#ifndef DS_GRAPH_GRAPH_H_
#define DS_GRAPH_GRAPH_H_

namespace ds {

// An undirected, unweighted graph on a fixed number of vertices, held as an
// adjacency matrix of int cells: 1 marks an edge, anything else its absence.
//
// Vertices are numbered from 1 to VertexCount, so a vertex number is its own
// index: the row table has VertexCount + 1 entries and every row
// VertexCount + 1 cells, and entry 0 of each is never set and never read.
//
//   Graph graph(3);
//   graph.AddEdge(3, 1);
//   graph.Print();  // Graf na 3 vrcholech. / Hrany: / hrana z: 1 do: 3
class Graph {
 public:
  // Builds the graph with no edges: the row table, then one row per vertex
  // with cells 1 to VertexCount set to 0. A failed allocation throws
  // std::bad_alloc and releases the rows made so far. A vertex count below
  // -1 asks for an array of negative length and throws std::bad_alloc too.
  explicit Graph(int vertexCount);

  // Releases every row, then the row table.
  ~Graph();

  // A copy would share the matrix between two owners.
  Graph(const Graph&) = delete;
  Graph& operator=(const Graph&) = delete;

  // Joins a and b: sets cell [a][b], then cell [b][a], to 1. An edge added
  // again, or in the other direction, changes nothing; AddEdge(v, v) marks
  // the diagonal, which Print never reads. Callers pass vertices in
  // 1..VertexCount; a call with any other vertex changes nothing.
  void AddEdge(int a, int b);

  // Writes "Graf na <VertexCount> vrcholech.", "Hrany:", then one line
  // "hrana z: <i> do: <j>" per edge, from its lower vertex i to its higher
  // vertex j, ordered by i and then by j whatever the order of the AddEdge
  // calls. Only the part above the diagonal is read.
  void Print() const;

  int** Matrix;
  int VertexCount;

 private:
  // Only stores its arguments. The public constructor hands it the new row
  // table, so that the object is complete before the first row is allocated.
  Graph(int vertexCount, int** rowTable);
  bool IsVertex(int v) const;
};

}  // namespace ds

#endif  // DS_GRAPH_GRAPH_H_
