#ifndef DS_DRAW_TEXT_CANVAS_H_
#define DS_DRAW_TEXT_CANVAS_H_

#include <string>
#include <string_view>
#include <vector>

// A grid of terminal cells to draw on, and the two sets of glyphs that the
// terminal drawings use: Unicode box drawing, or plain ASCII for terminals
// and files that show nothing else.

namespace ds::draw {

enum class Charset { kUnicode, kAscii };

// One glyph per role; each takes one terminal cell.
struct Glyphs {
  std::string_view Horizontal, Vertical;
  std::string_view TopLeft, TopRight, BottomLeft, BottomRight;
  std::string_view TopTee, BottomTee, UpTee;  // ┬ between cells, ┴ below them, ┴ under a parent
  std::string_view ArrowRight, ArrowLeft, ArrowUp;
  std::string_view Ellipsis;
};

const Glyphs& GlyphsOf(Charset charset);

// The cells a text takes: one per UTF-8 character.
int CellWidth(std::string_view text);

// Cells addressed by row and column from 0, growing as they are written.
class TextCanvas {
 public:
  // Writes text from the cell at (row, column) to the right, one UTF-8
  // character per cell.
  void Put(int row, int column, std::string_view text);

  // Writes `glyph` `count` times from (row, column) to the right.
  void Repeat(int row, int column, std::string_view glyph, int count);

  // The rows as lines, with the blanks at their ends left off.
  std::vector<std::string> Lines() const;

 private:
  std::vector<std::vector<std::string>> rows_;  // one glyph per cell; empty is a blank
};

}  // namespace ds::draw

#endif  // DS_DRAW_TEXT_CANVAS_H_
