#ifndef DS_DRAW_DOT_CASES_H_
#define DS_DRAW_DOT_CASES_H_

#include <functional>
#include <string>
#include <vector>

#include "draw/picture.h"

namespace ds::draw {

// Representative states of every structure, each built, drawn and torn down
// by its Draw: empty, one element, after a wrap, after a delete, a dangling
// pointer, a lone left and a lone right child, an overflowed walk. The DOT
// tests compare their text, the SVG tests render them.
struct DotCase {
  std::string Name;
  std::function<Picture()> Draw;
};

std::vector<DotCase> DotCases();

}  // namespace ds::draw

#endif  // DS_DRAW_DOT_CASES_H_
