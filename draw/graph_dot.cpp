#include "draw/graph_dot.h"

#include <cstddef>
#include <string>
#include <vector>

#include "draw/dot_writer.h"

namespace ds::draw {
namespace {

std::string Vertex(int v) { return "n" + std::to_string(v); }

bool IsEdge(const Graph& graph, int a, int b) { return graph.Matrix[a][b] == 1; }

// A graph of more vertices than this is too large to draw usefully, its
// matrix above all (a million cells for a thousand vertices). It is drawn by
// the vertices that have an edge, the first of them up to this many, with
// their edges and their rows and columns of the matrix: the edges are what a
// session changes, so what was just added or taken away shows.
constexpr int kMostVerticesDrawn = 30;

bool HasEdge(const Graph& graph, int v) {
  for (int other = 1; other <= graph.VertexCount; ++other) {
    if (other != v && IsEdge(graph, v, other)) {
      return true;
    }
  }
  return false;
}

// The vertices drawn, in order: all of a small graph; of a large one, those
// with an edge, up to kMostVerticesDrawn.
std::vector<int> DrawnVertices(const Graph& graph) {
  std::vector<int> vertices;
  const bool all = graph.VertexCount <= kMostVerticesDrawn;
  for (int v = 1; v <= graph.VertexCount && static_cast<int>(vertices.size()) < kMostVerticesDrawn;
       ++v) {
    if (all || HasEdge(graph, v)) {
      vertices.push_back(v);
    }
  }
  return vertices;
}

std::string GreyCell(const std::string& text) {
  return "<td border=\"0\"><font color=\"#777777\">" + text + "</font></td>";
}

// Header row and column hold the vertex numbers; cells of row 0 and column 0
// are greyed out, the cell of an edge is shaded. A large graph's table holds
// only the drawn vertices' rows and columns, and no row or column 0.
std::string MatrixLabel(const Graph& graph, const std::vector<int>& drawn) {
  std::vector<int> lines = drawn;
  if (graph.VertexCount <= kMostVerticesDrawn) {
    lines.insert(lines.begin(), 0);
  }
  std::string label =
      "<<table border=\"0\" cellborder=\"1\" cellspacing=\"0\" cellpadding=\"3\">"
      "<tr><td border=\"0\"></td>";
  for (const int column : lines) {
    label += GreyCell(std::to_string(column));
  }
  label += "</tr>";
  for (const int row : lines) {
    label += "<tr>" + GreyCell(std::to_string(row));
    for (const int column : lines) {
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
  const std::vector<int> drawn = DrawnVertices(graph);
  const bool whole = graph.VertexCount <= kMostVerticesDrawn;
  std::string edges;
  int edgeCount = 0;
  for (const int v : drawn) {
    dot.Node(Vertex(v), "shape=circle label=\"" + std::to_string(v) + "\"");
  }
  for (std::size_t i = 0; i < drawn.size(); ++i) {
    for (std::size_t j = i + 1; j < drawn.size(); ++j) {
      if (IsEdge(graph, drawn[i], drawn[j])) {
        dot.Edge(Vertex(drawn[i]), Vertex(drawn[j]));
        edges += (edgeCount++ == 0 ? ": " : ", ") + std::to_string(drawn[i]) + "-" +
                 std::to_string(drawn[j]);
      }
    }
  }
  if (!drawn.empty()) {
    dot.Node("matrix", "shape=plaintext label=" + MatrixLabel(graph, drawn));
  }
  if (whole) {
    return {dot.Text(), std::to_string(graph.VertexCount) + " vertices, " +
                            std::to_string(edgeCount) + (edgeCount == 1 ? " edge" : " edges") +
                            edges + "; row and column 0 unused"};
  }
  const std::string summary =
      std::to_string(graph.VertexCount) + " vertices, too many to draw: " +
      (drawn.empty()
           ? std::string("none has an edge")
           : "the " +
                 std::string(static_cast<int>(drawn.size()) < kMostVerticesDrawn ? "" : "first ") +
                 std::to_string(drawn.size()) + " with an edge drawn");
  dot.Node("summary", "shape=plaintext label=\"" + summary + "\" fontcolor=\"#555555\"");
  return {dot.Text(), summary + (edgeCount == 0 ? "" : "; edges among them" + edges)};
}

}  // namespace ds::draw
