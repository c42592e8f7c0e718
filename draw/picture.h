#ifndef DS_DRAW_PICTURE_H_
#define DS_DRAW_PICTURE_H_

#include <string>

namespace ds::draw {

// One drawing of a structure's state: the graph in Graphviz's DOT language,
// and the same state told in a few words for whoever cannot see the picture
// ("3 nodes: 5, 2, 1; Current on 2").
struct Picture {
  std::string Dot;
  std::string Alt;
};

}  // namespace ds::draw

#endif  // DS_DRAW_PICTURE_H_
