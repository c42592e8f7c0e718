#include "draw/graph_dot.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "draw/dot_writer.h"
#include "draw/inks.h"
#include "draw/limits.h"

namespace ds::draw {
namespace {

std::string Vertex(int v) { return "n" + std::to_string(v); }

bool IsEdge(const Graph& graph, int a, int b) { return graph.Matrix[a][b] == 1; }

// A graph of more than kMostVerticesDrawn vertices is drawn by the vertices
// that have an edge, the first of them up to as many, with their edges and
// their rows and columns of the matrix: the edges are what a session
// changes, so what was just added or taken away shows.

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
  return std::string("<td border=\"0\"><font color=\"") + kMutedInk + "\">" + text + "</font></td>";
}

// Header row and column hold the vertex numbers; cells of row 0 and column 0
// are greyed out, the cell of an edge is shaded. A large graph's table holds
// only the drawn vertices' rows and columns, and no row or column 0.
std::string MatrixLabel(const Graph& graph, const std::vector<int>& drawn) {
  std::vector<int> lines;
  lines.reserve(drawn.size() + 1);
  if (graph.VertexCount <= kMostVerticesDrawn) {
    lines.push_back(0);
  }
  lines.insert(lines.end(), drawn.begin(), drawn.end());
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

// The vertices stand round a circle, clockwise from the top, each at the
// place of its number among `places` places: the same place in every picture
// of a graph of that many vertices. A chord between two places near each
// other runs close by the places between them, which all lie outside it:
// such an edge bows in towards the centre (EdgeRoute).
constexpr double kMatrixAside = 0.9;
constexpr double kMatrixCell = 0.3;
constexpr double kSummaryRise = 0.6;
constexpr double kVertexGap = 0.75;  // inches between neighbours round the circle
constexpr double kLeastRadius = 0.6;
constexpr double kPi = 3.14159265358979323846;

double Radius(std::size_t places) {
  return std::max(kLeastRadius, kVertexGap * static_cast<double>(places) / (2 * kPi));
}

Point VertexPlace(std::size_t place, std::size_t places) {
  const double angle = kPi / 2 - 2 * kPi * static_cast<double>(place) / static_cast<double>(places);
  return {Radius(places) * std::cos(angle), Radius(places) * std::sin(angle)};
}

// A vertex's circle (up to four digits fit in 0.25 in of radius) and the
// air an edge leaves round a vertex it does not join.
constexpr double kVertexRadius = 0.25;
constexpr double kVertexClearance = 0.3;
// How far the middle control point of a bowed edge stands inside its chord.
constexpr double kBow = 0.5;

Point Along(Point from, Point to, double fraction) {
  return {from.X + (to.X - from.X) * fraction, from.Y + (to.Y - from.Y) * fraction};
}

double Distance(Point a, Point b) { return std::hypot(a.X - b.X, a.Y - b.Y); }

// The Bezier curve from `a` to `b` whose two middle control points are both
// `c`, at `t` in [0, 1].
Point OnCurve(Point a, Point c, Point b, double t) {
  const double u = 1 - t;
  const double ends = u * u * u;
  const double last = t * t * t;
  const double middle = 1 - ends - last;
  return {ends * a.X + middle * c.X + last * b.X, ends * a.Y + middle * c.Y + last * b.Y};
}

// Whether the curve from `a` over `c` to `b` passes within the clearance of
// a vertex other than its ends, by points close enough that none slips past.
bool CurveCrosses(Point a, Point c, Point b, const std::vector<Point>& at, std::size_t i,
                  std::size_t j) {
  constexpr int kSamples = 64;
  for (int sample = 0; sample <= kSamples; ++sample) {
    const Point p = OnCurve(a, c, b, static_cast<double>(sample) / kSamples);
    for (std::size_t k = 0; k < at.size(); ++k) {
      if (k != i && k != j && Distance(p, at[k]) < kVertexClearance) {
        return true;
      }
    }
  }
  return false;
}

// The attribute that draws edge i-j of the circle `at`: none for a straight
// edge that passes clear of every other vertex; for one that would run
// through a vertex, its own route, a curve bowed in towards the centre,
// from circle to circle, in points. Routing round the vertices is then never
// asked of Graphviz, whose router costs a hundred times what the rest of
// the picture does.
std::string EdgeRoute(const std::vector<Point>& at, std::size_t i, std::size_t j) {
  const Point a = at[i];
  const Point b = at[j];
  if (!CurveCrosses(a, Along(a, b, 0.5), b, at, i, j)) {
    return "";
  }
  const Point middle = Along(a, b, 0.5);
  const double fromCentre = std::hypot(middle.X, middle.Y);
  const Point bow = fromCentre == 0 ? middle : Along(middle, {0, 0}, kBow / fromCentre);
  // The curve leaves each circle where it points at the bow.
  const Point start = Along(a, bow, kVertexRadius / Distance(a, bow));
  const Point end = Along(b, bow, kVertexRadius / Distance(b, bow));
  std::string pos;
  for (const Point p : {start, bow, bow, end}) {
    pos += (pos.empty() ? "" : " ") + std::to_string(std::lround(p.X * 72.0)) + "," +
           std::to_string(std::lround(p.Y * 72.0));
  }
  return "pos=\"" + pos + "\"";
}

}  // namespace

Picture Draw(const Graph& graph) {
  DotWriter dot("graph", "rankdir=LR");
  const std::vector<int> drawn = DrawnVertices(graph);
  const bool whole = graph.VertexCount <= kMostVerticesDrawn;
  std::string edges;
  int edgeCount = 0;
  const std::size_t places = whole ? static_cast<std::size_t>(graph.VertexCount)
                                   : static_cast<std::size_t>(kMostVerticesDrawn);
  std::vector<Point> at;
  for (std::size_t i = 0; i < drawn.size(); ++i) {
    const std::string number = std::to_string(drawn[i]);
    dot.Node(Vertex(drawn[i]), "shape=circle label=" + QuotedLabel(number),
             {Vertex(drawn[i]), number, ""});
    at.push_back(VertexPlace(whole ? static_cast<std::size_t>(drawn[i] - 1) : i, places));
    dot.Place(Vertex(drawn[i]), at.back().X, at.back().Y);
  }
  for (std::size_t i = 0; i < drawn.size(); ++i) {
    // A set diagonal cell is an edge from a vertex to itself: a loop.
    if (IsEdge(graph, drawn[i], drawn[i])) {
      dot.Edge(Vertex(drawn[i]), Vertex(drawn[i]));
      edges += (edgeCount++ == 0 ? ": " : ", ") + std::to_string(drawn[i]) + "-" +
               std::to_string(drawn[i]);
    }
    for (std::size_t j = i + 1; j < drawn.size(); ++j) {
      if (IsEdge(graph, drawn[i], drawn[j])) {
        dot.Edge(Vertex(drawn[i]), Vertex(drawn[j]), EdgeRoute(at, i, j));
        edges += (edgeCount++ == 0 ? ": " : ", ") + std::to_string(drawn[i]) + "-" +
                 std::to_string(drawn[j]);
      }
    }
  }
  // The matrix stands right of the circle, the summary of a large graph
  // above it.
  const double radius = Radius(places);
  if (!drawn.empty()) {
    dot.Node("matrix", "shape=plaintext label=" + MatrixLabel(graph, drawn));
    dot.Place("matrix",
              radius + kMatrixAside + kMatrixCell * static_cast<double>(drawn.size() + 2) / 2, 0);
  }
  if (whole) {
    return dot.Finish(std::to_string(graph.VertexCount) + " vertices, " +
                      std::to_string(edgeCount) + (edgeCount == 1 ? " edge" : " edges") + edges +
                      "; row and column 0 unused");
  }
  const std::string summary =
      std::to_string(graph.VertexCount) + " vertices, too many to draw: " +
      (drawn.empty()
           ? std::string("none has an edge")
           : "the " +
                 std::string(static_cast<int>(drawn.size()) < kMostVerticesDrawn ? "" : "first ") +
                 std::to_string(drawn.size()) + " with an edge drawn");
  dot.Node("summary", "shape=plaintext label=" + QuotedLabel(summary) + " fontcolor=\"#555555\"");
  dot.Place("summary", 0, radius + kSummaryRise);
  return dot.Finish(summary + (edgeCount == 0 ? "" : "; edges among them" + edges));
}

Picture DrawUnder(const Graph& graph, const Overlay& /*overlay*/) { return Draw(graph); }

}  // namespace ds::draw
