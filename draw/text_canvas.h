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

// How a drawing sets apart a value that the structure no longer holds (a
// stale value in a free slot): in parentheses, "(7)", for scripts, files
// and terminals without colour; or faint, with the terminal's escape
// sequences, for a terminal that shows colour.
enum class Ink { kMarked, kFaint };

// The escape sequences that start and end faint ink: the only control
// characters a drawing holds.
inline constexpr std::string_view kFaintStart = "\033[2m";
inline constexpr std::string_view kFaintEnd = "\033[22m";

// `text` as a stale value in `ink`, and the legend line that says what such
// a value is: "(v): <meaning>", or "faint: <meaning>" with "faint" faint.
std::string Stale(std::string_view text, Ink ink);
std::string StaleLegend(std::string_view meaning, Ink ink);

// One glyph per role; each takes one terminal cell.
struct Glyphs {
  std::string_view Horizontal, Vertical;
  std::string_view TopLeft, TopRight, BottomLeft, BottomRight;
  std::string_view TopTee, BottomTee, UpTee;  // ┬ between cells, ┴ below them, ┴ under a parent
  std::string_view ArrowRight, ArrowLeft, ArrowUp;
  std::string_view Ellipsis;
};

const Glyphs& GlyphsOf(Charset charset);

// The cells a text takes: one per UTF-8 character; a terminal escape
// sequence (ESC [ ... letter) takes none.
int CellWidth(std::string_view text);

// Lines wider than `width` cells folded into bands of at most `width` cells,
// one under the other, each band after the first opened by a line that says
// it continues the one above ("… continued, part 2 of 3"). A band ends
// where no line has a word cut in two, when there is such a place in its
// second half. Lines that fit, or a width of 0, are given back as they are.
std::vector<std::string> FoldLines(const std::vector<std::string>& lines, int width,
                                   Charset charset);

// Cells addressed by row and column from 0, growing as they are written.
class TextCanvas {
 public:
  // Writes text from the cell at (row, column) to the right, one UTF-8
  // character per cell; an escape sequence goes with the character after it
  // (with the one before it at the end of the text).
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
