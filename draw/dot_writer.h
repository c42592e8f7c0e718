#ifndef DS_DRAW_DOT_WRITER_H_
#define DS_DRAW_DOT_WRITER_H_

#include <sstream>
#include <string>
#include <string_view>

// Writing DOT text for the drawings: statements one a line, in the order they
// are added, so that one state always gives the same text.

namespace ds::draw {

class DotWriter {
 public:
  // A directed graph ("digraph") or an undirected one ("graph"), with the
  // attributes of the whole graph, such as "rankdir=LR".
  DotWriter(std::string_view kind, std::string_view graphAttributes);

  void Node(std::string_view name, std::string_view attributes);
  void Edge(std::string_view from, std::string_view to, std::string_view attributes = "");
  // Any other statement, such as "{rank=same; n1; n2}".
  void Statement(std::string_view statement);

  // A labelled pointer such as Head: a plain word with an arrow to `target`.
  void Pointer(std::string_view label, std::string_view target);
  // A pointer whose value designates no node of the structure: the arrow
  // ends, dashed and red, on the word "dangling".
  void DanglingPointer(std::string_view label);

  // A fresh node that stands for a null link, drawn as the word null; gives
  // its name (null1, null2, ...).
  std::string Null();
  // A fresh small mark for a missing child; gives its name.
  std::string NullMark();

  // The whole graph, closed.
  std::string Text() const;

 private:
  std::ostringstream out_;
  std::string connector_;
  int nulls_ = 0;
};

}  // namespace ds::draw

#endif  // DS_DRAW_DOT_WRITER_H_
