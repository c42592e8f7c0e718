#ifndef DS_DRAW_ARRAY_DOT_H_
#define DS_DRAW_ARRAY_DOT_H_

#include <span>
#include <string>

#include "draw/picture.h"

namespace ds::draw {

// A plain array of ints, seen through its first element and its count, which
// it does not record itself. Every cell is read: all must hold values.
struct IntArray {
  const int* Cells;
  int Count;
};

// A two-dimensional table of doubles: a row table of RowCount pointers, each
// to a row of ColumnCount values, all of them set.
struct Table {
  double* const* Rows;
  int RowCount;
  int ColumnCount;
};

// A row of cells with their indexes above them.
Picture Draw(const IntArray& array);

// Plain arrays of ints a playground holds, each under its variable's name
// ("source"), every cell holding a value.
struct NamedArray {
  std::string Name;
  const int* Cells;
  int Count;
};

// The arrays one under another, each cell a node of its own at a fixed
// place, a value over its index, and one past the last cell the mark "end":
// a pointer of a stepped call (draw/overlay.h) is drawn onto the cell it
// holds, or onto the end once it has walked past the last cell.
Picture Draw(std::span<const NamedArray> arrays);

// The row table as a column of cells, each pointing at its row of values.
Picture Draw(const Table& table);

}  // namespace ds::draw

#endif  // DS_DRAW_ARRAY_DOT_H_
