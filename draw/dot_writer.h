#ifndef DS_DRAW_DOT_WRITER_H_
#define DS_DRAW_DOT_WRITER_H_

#include <cstdint>
#include <string>
#include <string_view>

#include "draw/picture.h"

// Writing DOT text for the drawings: statements one a line, in the order they
// are added, so that one state always gives the same text. The statements are
// kept as data (draw/picture.h's DotModel) until the picture is finished, so
// that a run of pictures can rename its nodes and mark what changed
// (draw/sequence.h).

namespace ds::draw {

class DotWriter {
 public:
  // A directed graph ("digraph") or an undirected one ("graph"), with the
  // attributes of the whole graph, such as "rankdir=LR".
  DotWriter(std::string_view kind, std::string_view graphAttributes);

  // A node; `facts` say which node of the structure it draws, when it draws
  // one, and what it holds.
  void Node(std::string_view name, std::string_view attributes, NodeFacts facts = {});
  // Pins a node already added at (x, y), in inches, y upwards. A drawing
  // that places its nodes is laid out by Graphviz's nop2, which keeps them
  // there and draws the edges between them straight, or along the route an
  // edge's own pos gives.
  void Place(std::string_view name, double x, double y);
  // An arrow; `field` names the link it draws ("Next"), for the words that
  // tell what changed.
  void Edge(std::string_view from, std::string_view to, std::string_view attributes = "",
            std::string_view field = "");
  // Any other statement, such as "{rank=same; n1; n2}".
  void Statement(std::string_view statement);
  // Says that the picture draws `mark` (draw/picture.h), for its legend.
  void Uses(Mark mark) { model_.Marks |= mark; }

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
  // A fresh mark for a link to a node that a call under way has freed: the
  // word "freed" in a dashed box, standing for the node, which is never
  // read; gives its name (gone1, gone2, ...).
  std::string FreedMark();
  // A fresh mark "?" for a link a drawing does not follow: one that may not
  // be set yet in the middle of a call; gives its name (unknown1, ...).
  std::string UnknownMark();

  // The whole graph, closed.
  std::string Text() const { return model_.Text(); }

  // The picture: the graph and its words.
  Picture Finish(std::string alt) const;

 private:
  DotModel model_;
  int nulls_ = 0;
  int gone_ = 0;
  int unknown_ = 0;
};

// Text written into a Graphviz label so that it is drawn as it is. Graphviz
// reads a backslash in any label as the start of an escape (\N the node's
// name, \G the graph's, \E the edge's, \n a line break): a key a\Nb would
// be drawn an1b. Every backslash is doubled, which Graphviz draws as one.
// LabelMarkup is for an HTML-like label (label=<...>), its markup escaped
// too; QuotedLabel gives a whole quoted label ("..."), its quotes escaped.
std::string LabelMarkup(std::string_view text);
std::string QuotedLabel(std::string_view text);

// How wide `text` is drawn at `points`, in inches: Helvetica's widths, as
// Graphviz measures them, taken a little wider for a browser's face. The
// one estimate of a word's width that every drawing keeps its words clear
// by.
double TextWidth(std::string_view text, double points);
// The same of a word at the pictures' 12 points.
double WordWidth(std::string_view text);

// A node's identity across pictures from its address: the same node is the
// same text while it lives.
std::string IdentityOf(const void* address);
// The same of an address kept as a number (stepping/recorder.h).
std::string IdentityOfAddress(std::uintptr_t address);

}  // namespace ds::draw

#endif  // DS_DRAW_DOT_WRITER_H_
