#ifndef DS_DRAW_TEXT_SHAPES_H_
#define DS_DRAW_TEXT_SHAPES_H_

#include <string>
#include <vector>

#include "draw/text_canvas.h"

// The three pictures that every terminal drawing is made of, each described
// as plain data and drawn as lines of terminal cells: a chain of boxes
// linked by arrows (the linked containers), a table of cells (the arrays and
// the adjacency matrix), and a tree drawn top-down.

namespace ds::draw {

// A named pointer or index drawn under what it designates: a box of a chain,
// a column of a table. One that designates nothing drawn is written on a
// line of its own, "Name ──▶ " and its Elsewhere text (null, -1, a freed
// node).
struct Marker {
  std::string Name;
  int Target = -1;        // the box or column, or -1
  std::string Elsewhere;  // what Target -1 stands for
};

struct Chain {
  std::vector<std::string> Boxes;  // the labels, first to last
  bool BothWays = false;           // each neighbour also links back
  // When not empty, one per link between neighbours, in order: whether the
  // box after links back to the box before (BothWays is then not asked).
  std::vector<bool> LinksBack;
  std::string BeforeFirst;         // where the first box's back link goes ("null"), if any
  std::string AfterLast;           // where the last box's link goes ("null", "Nil")
  bool AfterLastBothWays = false;  // ... and that end links back to the last box
  std::vector<Marker> Markers;
};

struct CellGrid {
  std::vector<std::string> ColumnHeads;
  std::vector<std::string> RowLabels;          // one per row, "" for none
  std::vector<std::vector<std::string>> Rows;  // Rows[row][column]
  std::vector<Marker> Markers;                 // Target may be one past the last column
  std::string After;                           // written after the table's right edge
};

struct TreeShape {
  struct Vertex {
    std::string Label;
    int Left = -1;  // index in Vertices, or -1
    int Right = -1;
  };
  std::vector<Vertex> Vertices;
  int Root = -1;
};

std::vector<std::string> DrawChain(const Chain& chain, Charset charset);
std::vector<std::string> DrawTable(const CellGrid& table, Charset charset);
std::vector<std::string> DrawTree(const TreeShape& tree, Charset charset);

}  // namespace ds::draw

#endif  // DS_DRAW_TEXT_SHAPES_H_
