#ifndef DS_DRAW_WORD_ROOM_H_
#define DS_DRAW_WORD_ROOM_H_

#include <string_view>
#include <vector>

#include "draw/picture.h"

// Where the words of a step's variables stand over a picture that asks for
// its words to be fitted (draw/picture.h WordRoom; draw/overlay.cpp adds
// them): each word near what it points at, clear of every node, edge,
// arrow and word already there, its arrow long enough to show and crossing
// no node. A word never stands left of the picture's nodes nor above them:
// Graphviz puts a picture's top left corner there, so a word coming or
// going moves no node on the page. A word on no node, or one with no room
// near its node, stands in a column under everything.
//
// The sizes of what is drawn are estimated as Graphviz gives them, from the
// statements' shapes and labels in Helvetica's widths (dot_writer.h
// TextWidth).

namespace ds::draw {

struct Box {
  double Left = 0;
  double Bottom = 0;
  double Right = 0;
  double Top = 0;
};

class WordFitter {
 public:
  explicit WordFitter(const DotModel& model);

  // The centre of the word `text`, whose arrow ends on `target` (placed),
  // at its port `port` ("sw") or at the node itself when empty; taken, so
  // that the words fitted later keep clear of it and its arrow.
  Point Fit(std::string_view text, const DotStatement& target, std::string_view port);
  // The centre of a word on no node, with a mark `markWidth` wide right of
  // it (a null, a ghost; 0 for none), under everything; and where the mark
  // stands.
  Point Loose(std::string_view text, double markWidth);
  Point MarkBeside() const { return mark_; }

 private:
  // `target`: the ink of what the arrow ends on; `clip`: where Graphviz
  // ends the arrow on it.
  bool Fits(const Box& word, Point end, const Box& target, const Box& clip, bool toPort) const;
  void Take(const Box& word, Point from, Point to);

  std::vector<Box> drawn_;  // the picture's nodes and the words taken
  struct Segment {
    Point From;
    Point To;
  };
  std::vector<Segment> lines_;  // its edges and the words' arrows
  double left_ = 0;
  double top_ = 0;
  double bottom_ = 0;
  Point mark_;
};

}  // namespace ds::draw

#endif  // DS_DRAW_WORD_ROOM_H_
