/*
 * Draws each picture by putting text at (row, column) cells of a TextCanvas and returning its
 * lines. DrawChain and DrawTable lay out boxes or columns left to right and note the centre of
 * each as they go. PlaceMarkers turns those centres into arrows and names under the picture, and
 * the row it returns is where PlaceElsewhere goes on with the markers that have no target.
 * DrawTree has no markers: one in-order pass fixes the place of each label, and a second draws the
 * connecting lines, which need the centres of both children.
 */
#include "draw/text_shapes.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace ds::draw {
namespace {

struct Placed {
  int Column;  // the centre of what the marker designates
  std::string Name;
};

// Arrows on `row` under every designated column and the names below them,
// each centred under its arrow, a name that would touch an earlier one going
// one line further down. Markers on the same column share one name.
int PlaceMarkers(TextCanvas& canvas, int row, std::vector<Placed> markers, const Glyphs& glyphs) {
  // With no arrows to draw, `row` stays free for the next line; the return at the end would skip
  // one.
  if (markers.empty()) {
    return row;
  }
  // Equal columns must be neighbours for the merge below. A stable sort keeps the caller's order
  // among them, so Head given before Current reads "Head, Current".
  std::stable_sort(markers.begin(), markers.end(),
                   [](const Placed& a, const Placed& b) { return a.Column < b.Column; });
  std::vector<Placed> merged;
  for (auto& marker : markers) {
    if (!merged.empty() && merged.back().Column == marker.Column) {
      merged.back().Name += ", " + marker.Name;
    } else {
      merged.push_back(std::move(marker));
    }
  }
  std::vector<int> lineEnds;  // per line of names, the first free cell
  for (const auto& marker : merged) {
    canvas.Put(row, marker.Column, glyphs.ArrowUp);
    // The name starts half its width left of the arrow, but never left of cell 0. In a line of
    // names the end includes one blank cell: "Head, Current" (13 cells) centred on 9 starts at 3
    // and frees the line from 17, so "Free", starting at 13, goes one line down, while "Top",
    // starting at 22, fits on the first.
    const int start = std::max(0, marker.Column - (CellWidth(marker.Name) - 1) / 2);
    std::size_t line = 0;
    while (line < lineEnds.size() && lineEnds[line] > start) {
      ++line;
    }
    if (line == lineEnds.size()) {
      lineEnds.push_back(0);
    }
    canvas.Put(row + 1 + static_cast<int>(line), start, marker.Name);
    lineEnds[line] = start + CellWidth(marker.Name) + 1;
  }
  return row + 1 + static_cast<int>(lineEnds.size());
}

// The markers that designate nothing drawn, one line each from `row`.
int PlaceElsewhere(TextCanvas& canvas, int row, const std::vector<Marker>& markers,
                   const Glyphs& glyphs) {
  for (const auto& marker : markers) {
    if (marker.Target < 0) {
      canvas.Put(row, 0, marker.Name + " ");
      const int arrow = CellWidth(marker.Name) + 1;
      canvas.Repeat(row, arrow, glyphs.Horizontal, 2);
      canvas.Put(row, arrow + 2, glyphs.ArrowRight);
      canvas.Put(row, arrow + 3, " " + marker.Elsewhere);
      ++row;
    }
  }
  return row;
}

// A box of one cell's height around `label`, its top left corner at (row, column).
int PutBox(TextCanvas& canvas, int row, int column, const std::string& label,
           const Glyphs& glyphs) {
  // One blank on each side of the label: "12" gives an inner width of 4 and a box of 6 cells, and
  // the value returned is the first cell to its right.
  const int inner = CellWidth(label) + 2;
  canvas.Put(row, column, glyphs.TopLeft);
  canvas.Repeat(row, column + 1, glyphs.Horizontal, inner);
  canvas.Put(row, column + 1 + inner, glyphs.TopRight);
  canvas.Put(row + 1, column, glyphs.Vertical);
  canvas.Put(row + 1, column + 2, label);
  canvas.Put(row + 1, column + 1 + inner, glyphs.Vertical);
  canvas.Put(row + 2, column, glyphs.BottomLeft);
  canvas.Repeat(row + 2, column + 1, glyphs.Horizontal, inner);
  canvas.Put(row + 2, column + 1 + inner, glyphs.BottomRight);
  return column + inner + 2;
}

// An arrow on `row` from `column`: ◀──▶ both ways, ──▶ one way; gives the cell after it.
int PutLink(TextCanvas& canvas, int row, int column, bool bothWays, const Glyphs& glyphs) {
  if (bothWays) {
    canvas.Put(row, column++, glyphs.ArrowLeft);
  }
  canvas.Repeat(row, column, glyphs.Horizontal, 2);
  canvas.Put(row, column + 2, glyphs.ArrowRight);
  return column + 3;
}

}  // namespace

std::vector<std::string> DrawChain(const Chain& chain, Charset charset) {
  const Glyphs& glyphs = GlyphsOf(charset);
  TextCanvas canvas;
  int column = 0;
  std::vector<Placed> placed;
  // Without boxes neither end text is drawn, and a marker with a Target is dropped, since there is
  // no centre to put it under.
  if (!chain.Boxes.empty()) {
    if (!chain.BeforeFirst.empty()) {
      canvas.Put(1, 0, chain.BeforeFirst + " ");
      column = CellWidth(chain.BeforeFirst) + 1;
      canvas.Put(1, column, glyphs.ArrowLeft);
      canvas.Repeat(1, column + 1, glyphs.Horizontal, 2);
      column += 3;
    }
    std::vector<int> centres;
    for (std::size_t i = 0; i < chain.Boxes.size(); ++i) {
      if (i > 0) {
        // LinksBack[i - 1] belongs to the link between boxes i - 1 and i, so a non-empty LinksBack
        // needs at least one entry fewer than there are boxes.
        const bool back = chain.LinksBack.empty() ? chain.BothWays : chain.LinksBack[i - 1];
        column = PutLink(canvas, 1, column, back, glyphs);
      }
      // Taken before PutBox moves `column` on. The label starts at column + 2, and an even width
      // leans left: both "8" and "12" have their centre at column + 2.
      centres.push_back(column + 1 + (CellWidth(chain.Boxes[i]) + 1) / 2);
      column = PutBox(canvas, 0, column, chain.Boxes[i], glyphs);
    }
    if (!chain.AfterLast.empty()) {
      column = PutLink(canvas, 1, column, chain.AfterLastBothWays, glyphs);
      canvas.Put(1, column, " " + chain.AfterLast);
    }
    for (const auto& marker : chain.Markers) {
      // A Target that is not negative must be a valid box index; it is used on `centres`
      // unchecked.
      if (marker.Target >= 0) {
        placed.push_back({centres[static_cast<std::size_t>(marker.Target)], marker.Name});
      }
    }
  }
  const int row = PlaceMarkers(canvas, chain.Boxes.empty() ? 0 : 3, placed, glyphs);
  PlaceElsewhere(canvas, row, chain.Markers, glyphs);
  return canvas.Lines();
}

std::vector<std::string> DrawTable(const CellGrid& table, Charset charset) {
  const Glyphs& glyphs = GlyphsOf(charset);
  TextCanvas canvas;
  int labelWidth = 0;
  // The label column includes a blank before the table, and takes no cells when every label is
  // empty.
  for (const auto& label : table.RowLabels) {
    labelWidth = std::max(labelWidth, CellWidth(label) + (label.empty() ? 0 : 1));
  }
  std::vector<int> widths;  // inner width of each column
  for (std::size_t c = 0; c < table.ColumnHeads.size(); ++c) {
    int width = CellWidth(table.ColumnHeads[c]);
    // ColumnHeads decides how many columns there are, so every row needs at least that many cells;
    // further ones are not drawn.
    for (const auto& cells : table.Rows) {
      width = std::max(width, CellWidth(cells[c]));
    }
    widths.push_back(width + 2);
  }
  const int height = static_cast<int>(table.Rows.size());
  std::vector<int> centres;
  int column = labelWidth;
  for (std::size_t c = 0; c < widths.size(); ++c) {
    const int inner = widths[c];
    // A column draws only its own left edge, a corner for the first and a tee for the others. The
    // right edge of the last one is added after the loop.
    const bool first = c == 0;
    canvas.Put(1, column, first ? glyphs.TopLeft : glyphs.TopTee);
    canvas.Put(2 + height, column, first ? glyphs.BottomLeft : glyphs.BottomTee);
    canvas.Repeat(1, column + 1, glyphs.Horizontal, inner);
    canvas.Repeat(2 + height, column + 1, glyphs.Horizontal, inner);
    const auto& head = table.ColumnHeads[c];
    // Heads and cells are right-aligned with one blank before the next edge: with column 6 and
    // inner width 4, "10" takes cells 8 and 9.
    canvas.Put(0, column + 1 + inner - 1 - CellWidth(head), head);
    for (int r = 0; r < height; ++r) {
      const auto& cell = table.Rows[static_cast<std::size_t>(r)][c];
      canvas.Put(2 + r, column, glyphs.Vertical);
      canvas.Put(2 + r, column + 1 + inner - 1 - CellWidth(cell), cell);
    }
    // The cell of the last character, not the middle of the column, so that an arrow points at the
    // final digit whatever the width.
    centres.push_back(column + inner - 1);
    column += inner + 1;
  }
  if (!widths.empty()) {
    canvas.Put(1, column, glyphs.TopRight);
    canvas.Put(2 + height, column, glyphs.BottomRight);
    for (int r = 0; r < height; ++r) {
      canvas.Put(2 + r, column, glyphs.Vertical);
    }
  }
  for (int r = 0; r < height; ++r) {
    canvas.Put(2 + r, 0, table.RowLabels[static_cast<std::size_t>(r)]);
  }
  if (!table.After.empty()) {
    canvas.Put(2, column + 2, table.After);
  }
  std::vector<Placed> placed;
  for (const auto& marker : table.Markers) {
    if (marker.Target >= 0) {
      const auto target = static_cast<std::size_t>(marker.Target);
      // A Target at or past the number of columns lands two cells right of the closing edge, as an
      // index one past the end does.
      placed.push_back({target < centres.size() ? centres[target] : column + 2, marker.Name});
    }
  }
  const int row = PlaceMarkers(canvas, 3 + height, placed, glyphs);
  PlaceElsewhere(canvas, row, table.Markers, glyphs);
  return canvas.Lines();
}

std::vector<std::string> DrawTree(const TreeShape& tree, Charset charset) {
  const Glyphs& glyphs = GlyphsOf(charset);
  TextCanvas canvas;
  if (tree.Root < 0) {
    return {};
  }
  // In order, each label takes the next free cells: a parent always lies
  // right of its left subtree and left of its right one. No recursion, so a
  // chain of any height is drawn without deepening the call stack.
  std::vector<int> centre(tree.Vertices.size());
  std::vector<int> depth(tree.Vertices.size());
  std::vector<int> pending;
  int cursor = 0;
  int vertex = tree.Root;
  int level = 0;
  while (vertex >= 0 || !pending.empty()) {
    // Goes down the left links, keeping on `pending` the vertices whose labels must wait for their
    // left subtree. The links have to form a tree, as a cycle of Left links would never end here.
    for (; vertex >= 0; vertex = tree.Vertices[static_cast<std::size_t>(vertex)].Left) {
      pending.push_back(vertex);
      depth[static_cast<std::size_t>(vertex)] = level++;
    }
    vertex = pending.back();
    pending.pop_back();
    const auto& shown = tree.Vertices[static_cast<std::size_t>(vertex)];
    // An empty label still takes one cell, so the next label cannot share its column.
    const int width = std::max(1, CellWidth(shown.Label));
    centre[static_cast<std::size_t>(vertex)] = cursor + (width - 1) / 2;
    canvas.Put(2 * depth[static_cast<std::size_t>(vertex)], cursor, shown.Label);
    cursor += width + 1;
    // The descent has left `level` below the deepest vertex it met; a right child lies just one
    // level under the vertex placed now.
    level = depth[static_cast<std::size_t>(vertex)] + 1;
    vertex = shown.Right;
  }
  for (std::size_t v = 0; v < tree.Vertices.size(); ++v) {
    const auto& parent = tree.Vertices[v];
    if (parent.Left < 0 && parent.Right < 0) {
      continue;
    }
    // Labels are on even rows, and the lines from a parent to its children on the odd row beneath
    // it.
    const int row = 2 * depth[v] + 1;
    // A missing child's side ends at the parent's own centre, so a lone child gets a line on its
    // side only. With children centred on 0 and 6, the line covers 7 cells.
    const int left = parent.Left >= 0 ? centre[static_cast<std::size_t>(parent.Left)] : centre[v];
    const int right =
        parent.Right >= 0 ? centre[static_cast<std::size_t>(parent.Right)] : centre[v];
    canvas.Repeat(row, left, glyphs.Horizontal, right - left + 1);
    if (parent.Left >= 0) {
      canvas.Put(row, left, glyphs.TopLeft);
    }
    if (parent.Right >= 0) {
      canvas.Put(row, right, glyphs.TopRight);
    }
    // Put last, over the line already drawn: the join opens up to the parent and towards the
    // children it has.
    canvas.Put(row, centre[v],
               parent.Left >= 0 && parent.Right >= 0 ? glyphs.UpTee
               : parent.Left >= 0                    ? glyphs.BottomRight
                                                     : glyphs.BottomLeft);
  }
  return canvas.Lines();
}

}  // namespace ds::draw
