#ifndef DS_DRAW_LEGEND_H_
#define DS_DRAW_LEGEND_H_

#include <string>
#include <vector>

#include "draw/picture.h"

// The legend of the pictures: what each of their marks (draw/picture.h's
// Mark) means, in words, so that a page can say it once, beside the first
// picture that draws it. The words name the look as the pictures draw it
// ("green", "grey and dashed"); the terminal's drawings say the same marks in
// words of their own in place ("held apart:", "(v): a stale value").

namespace ds::draw {

struct LegendEntry {
  Mark Which;
  std::string Look;     // "green"
  std::string Meaning;  // "new since the picture before"
};

// The entries of `marks`, in one order for every page.
std::vector<LegendEntry> LegendOf(unsigned marks);

// The CSS that, on a page shown on a projector (`body.lecturing`), draws
// each mark of an SVG picture in a shape of its own as well as its ink: a
// change thick, a new part dashed, a Prev link dotted, grey words dark.
// Keyed on the inks themselves (draw/inks.h), so it follows them.
std::string ProjectorMarksStyle();

}  // namespace ds::draw

#endif  // DS_DRAW_LEGEND_H_
