#include "draw/array_dot.h"

#include <sstream>
#include <string>

#include "draw/dot_writer.h"
#include "draw/inks.h"

namespace ds::draw {
namespace {

constexpr const char* kTable =
    "<<table border=\"0\" cellborder=\"1\" cellspacing=\"0\" cellpadding=\"4\">";

std::string Number(double value) {
  std::ostringstream text;
  text << value;
  return text.str();
}

// Where an array's cells stand: a cell's width apart, its name to the left
// of its first cell, and one array far enough under the other for the words
// of a stepped call's pointers, which stand under the cells they hold.
constexpr double kCellStep = 0.5;
constexpr double kRowStep = 2.0;
constexpr double kNameLeft = 1.0;

// A cell as wide as the step between cells (36 points, its padding and
// border included), so that an array's cells stand side by side.
std::string CellLabel(const std::string& value, int index) {
  return std::string(kTable) + "<tr><td port=\"v\" width=\"36\">" + value +
         std::string("</td></tr><tr><td border=\"0\"><font color=\"") + kMutedInk + "\">" +
         std::to_string(index) + "</font></td></tr></table>>";
}

// An array drawn whole: each cell at least this many points wide, room
// for a value of three digits, so that a write of a longer value than the
// cell held moves none of the cells after it.
constexpr const char* kValueWidth = "28";

}  // namespace

Picture Draw(std::span<const NamedArray> arrays) {
  DotWriter dot("digraph", "rankdir=LR");
  std::string alt;
  double y = 0;
  for (const NamedArray& array : arrays) {
    alt += (alt.empty() ? "" : "; ") + array.Name + ":";
    for (int i = 0; i < array.Count; ++i) {
      const std::string name = array.Name + std::to_string(i);
      const std::string value = std::to_string(array.Cells[i]);
      dot.Node(name, "shape=plaintext label=" + CellLabel(value, i),
               {IdentityOf(array.Cells + i), array.Name + "[" + std::to_string(i) + "]", value});
      dot.Place(name, kCellStep * i, y);
      alt += (i == 0 ? " " : ", ") + value;
    }
    // One past the last cell: an address a pointer may hold, never read.
    const std::string end = array.Name + "End";
    dot.Node(end,
             std::string("shape=plaintext label=<<font color=\"") + kMutedInk + "\">end</font>>",
             {IdentityOf(array.Cells + array.Count),
              array.Name + "[" + std::to_string(array.Count) + "]", ""});
    dot.Place(end, kCellStep * array.Count, y);
    dot.Pointer(array.Name, array.Name + "0:v:w");
    dot.Place("p" + array.Name, -kNameLeft, y);
    y -= kRowStep;
  }
  return dot.Finish(alt);
}

Picture Draw(const IntArray& array) {
  DotWriter dot("digraph", "rankdir=LR");
  std::string indexes;
  std::string values;
  std::string alt = std::to_string(array.Count) + (array.Count == 1 ? " cell" : " cells");
  for (int i = 0; i < array.Count; ++i) {
    indexes += std::string("<td border=\"0\"><font color=\"") + kMutedInk + "\">" +
               std::to_string(i) + "</font></td>";
    values += std::string("<td width=\"") + kValueWidth + "\">" + std::to_string(array.Cells[i]) +
              "</td>";
    alt += (i == 0 ? ": " : ", ") + std::to_string(array.Cells[i]);
  }
  dot.Node("cells", std::string("shape=plaintext label=") + kTable + "<tr>" + indexes +
                        "</tr><tr>" + values + "</tr></table>>");
  return dot.Finish(alt);
}

Picture Draw(const Table& table) {
  DotWriter dot("digraph", "rankdir=LR");
  std::string rowTable;
  for (int row = 0; row < table.RowCount; ++row) {
    rowTable += std::string("<tr><td border=\"0\"><font color=\"") + kMutedInk + "\">" +
                std::to_string(row) + "</font></td><td port=\"r" + std::to_string(row) +
                "\">&#8226;</td></tr>";
  }
  dot.Node("rows", std::string("shape=plaintext label=") + kTable + rowTable + "</table>>");
  std::string alt =
      std::to_string(table.RowCount) + " rows of " + std::to_string(table.ColumnCount) + " values";
  for (int row = 0; row < table.RowCount; ++row) {
    const std::string name = "n" + std::to_string(row + 1);
    std::string cells;
    alt += row == 0 ? ": " : "; ";
    for (int column = 0; column < table.ColumnCount; ++column) {
      cells += "<td>" + Number(table.Rows[row][column]) + "</td>";
      if (column > 0) {
        alt += ' ';
      }
      alt += Number(table.Rows[row][column]);
    }
    dot.Node(name,
             std::string("shape=plaintext label=") + kTable + "<tr>" + cells + "</tr></table>>");
    dot.Edge("rows:r" + std::to_string(row) + ":c", name, "tailclip=false");
  }
  return dot.Finish(alt);
}

}  // namespace ds::draw
