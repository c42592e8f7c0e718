#include "draw/graph_dot.h"

#include <string>

#include "draw/dot_writer.h"

namespace ds::draw {
namespace {

std::string Vertex(int v) { return "n" + std::to_string(v); }

bool IsEdge(const Graph& graph, int a, int b) { return graph.Matrix[a][b] == 1; }

// Header row and column hold the vertex numbers; cells of row 0 and column 0
// are greyed out, the cell of an edge is shaded.
std::string MatrixLabel(const Graph& graph) {
  const int n = graph.VertexCount;
  std::string label =
      "<<table border=\"0\" cellborder=\"1\" cellspacing=\"0\" cellpadding=\"3\">"
      "<tr><td border=\"0\"></td>";
  for (int column = 0; column <= n; ++column) {
    label += "<td border=\"0\"><font color=\"#777777\">" + std::to_string(column) + "</font></td>";
  }
  label += "</tr>";
  for (int row = 0; row <= n; ++row) {
    label += "<tr><td border=\"0\"><font color=\"#777777\">" + std::to_string(row) + "</font></td>";
    for (int column = 0; column <= n; ++column) {
      if (row == 0 || column == 0) {
        label += "<td bgcolor=\"#dddddd\"> </td>";
      } else if (row == column) {
        label += "<td bgcolor=\"#f2f2f2\">" + std::to_string(graph.Matrix[row][column]) + "</td>";
      } else if (IsEdge(graph, row, column)) {
        label += "<td bgcolor=\"#cfe2ff\">1</td>";
      } else {
        label += "<td>" + std::to_string(graph.Matrix[row][column]) + "</td>";
      }
    }
    label += "</tr>";
  }
  return label + "</table>>";
}

}  // namespace

Picture Draw(const Graph& graph) {
  DotWriter dot("graph", "rankdir=LR");
  std::string edges;
  int edgeCount = 0;
  for (int v = 1; v <= graph.VertexCount; ++v) {
    dot.Node(Vertex(v), "shape=circle label=\"" + std::to_string(v) + "\"");
  }
  for (int a = 1; a <= graph.VertexCount; ++a) {
    for (int b = a + 1; b <= graph.VertexCount; ++b) {
      if (IsEdge(graph, a, b)) {
        dot.Edge(Vertex(a), Vertex(b));
        edges += (edgeCount++ == 0 ? ": " : ", ") + std::to_string(a) + "-" + std::to_string(b);
      }
    }
  }
  dot.Node("matrix", "shape=plaintext label=" + MatrixLabel(graph));
  return {dot.Text(), std::to_string(graph.VertexCount) + " vertices, " +
                          std::to_string(edgeCount) + (edgeCount == 1 ? " edge" : " edges") +
                          edges + "; row and column 0 unused"};
}

}  // namespace ds::draw
