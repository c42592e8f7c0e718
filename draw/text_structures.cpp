/*
 * Turns plain arrays and a graph's adjacency matrix into a CellGrid of strings, which DrawTable
 * lays out as lines. A graph with no vertices or too many gets one line of words instead.
 */
#include "draw/text_structures.h"

#include <string>
#include <vector>

#include "draw/text_shapes.h"

// The arrays handed to functions and the graph's matrix in terminal cells;
// the structures read into scenes are drawn in text_chains.cpp,
// tree_text.cpp and text_slots.cpp.

namespace ds::draw {

Drawing DrawText(std::span<const NamedArray> arrays, Charset charset) {
  CellGrid table;
  // The first array alone sets the column heads, hence the need for one length; front() on an
  // empty span is undefined, so emptiness is tested first.
  for (int i = 0; !arrays.empty() && i < arrays.front().Count; ++i) {
    table.ColumnHeads.push_back(std::to_string(i));
  }
  for (const NamedArray& array : arrays) {
    table.RowLabels.push_back(array.Name);
    std::vector<std::string>& row = table.Rows.emplace_back();
    for (int i = 0; i < array.Count; ++i) {
      row.push_back(std::to_string(array.Cells[i]));
    }
  }
  return DrawTable(table, charset);
}

Drawing DrawText(const Graph& graph, Charset charset) {
  const int count = graph.VertexCount;
  if (count <= 0) {
    return {"(no vertices)"};
  }
  if (count > kMostVerticesInTerminal) {
    return {"(" + std::to_string(count) + " vertices: too many to draw; print lists the edges)"};
  }
  CellGrid table;
  const std::string none = charset == Charset::kAscii ? "." : "·";
  // Vertices count from 1 but table rows from 0: an edge in Matrix[2][3] lands in Rows[1][2],
  // under head 3.
  for (int i = 1; i <= count; ++i) {
    table.ColumnHeads.push_back(std::to_string(i));
    table.RowLabels.push_back(std::to_string(i));
    table.Rows.emplace_back();
    for (int j = 1; j <= count; ++j) {
      table.Rows.back().push_back(graph.Matrix[i][j] == 1 ? "1" : none);
    }
  }
  return DrawTable(table, charset);
}

}  // namespace ds::draw
