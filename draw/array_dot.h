#ifndef DS_DRAW_ARRAY_DOT_H_
#define DS_DRAW_ARRAY_DOT_H_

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

// The row table as a column of cells, each pointing at its row of values.
Picture Draw(const Table& table);

}  // namespace ds::draw

#endif  // DS_DRAW_ARRAY_DOT_H_
