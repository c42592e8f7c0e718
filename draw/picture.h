#ifndef DS_DRAW_PICTURE_H_
#define DS_DRAW_PICTURE_H_

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace ds::draw {

// What a drawing says of one of its nodes beyond how it looks.
struct NodeFacts {
  // Which node or slot of the structure it draws, the same in every picture
  // of a run while it lives (an address, a slot number); empty for the marks
  // of one picture alone (a pointer's word, null).
  std::string Identity;
  // How the words name it: "5", "\"m\"", "slot 3", "Head".
  std::string Caption;
  // What it holds, compared between pictures: "5", "7 | 2 | 4".
  std::string Content;
};

struct Point {
  double X = 0;
  double Y = 0;
};

// One DOT statement as data: a node, an edge or any other line.
struct DotStatement {
  enum class Kind { kNode, kEdge, kOther };
  Kind Type = Kind::kOther;
  std::string Name;  // the node; the edge's tail, with its port ("n1:next:e"); the line
  std::string Head;  // the edge's head
  std::string Attributes;
  std::string Field;  // the edge's link ("Next"), kContinued, or empty
  NodeFacts Facts;    // the node's
  std::optional<Point> Position;
};

// The Field of a line that goes on with the edge before it (a link drawn
// round a corner): marked with it, never told apart.
inline constexpr const char* kContinued = "+";

// What a drawing that places its nodes asks of the words a step's variables
// add over it (draw/overlay.h): each word stands where it fits, clear of
// every node, edge, arrow and other word, never left of the drawing nor
// above it, so that a word coming, going or moving never moves a node; its
// arrow ends on the node, or on the port the referred field leaves by.
struct WordRoom {
  std::map<std::string, std::string> FieldPorts;  // field -> port: "Left" -> "sw"
  // The identities of the nodes drawn held apart from the structure, which
  // the words of a pointer on one say: "nodeToFree on \"e\" (held apart)".
  std::vector<std::string> HeldApart;
};

// The marks a picture can carry that its look alone does not explain, one
// bit each of DotModel::Marks; draw/legend.h says each in words.
enum Mark : unsigned {
  kMarkNew = 1U << 0,        // a node or slot new since the picture before
  kMarkChanged = 1U << 1,    // a field, link or pointer changed since then
  kMarkGhost = 1U << 2,      // a node or link gone since then, where it stood
  kMarkDangling = 1U << 3,   // a pointer or link to memory already freed
  kMarkHeldApart = 1U << 4,  // nodes a call holds apart, in a row below
  kMarkStale = 1U << 5,      // a slot's value left over, not in the structure
};

// A graph as statements, written out by Text().
struct DotModel {
  std::string Kind;  // "digraph" or "graph"
  std::string GraphAttributes;
  std::vector<DotStatement> Statements;
  // Set by a drawing whose words are fitted into its room (WordRoom).
  std::optional<WordRoom> Words;
  // Whether nodes known by their address that carry the same caption are
  // told apart in a run of pictures by their names there ("e @4" for n4),
  // as draw/sequence.h gives them.
  bool NamesAlike = false;
  unsigned Marks = 0;  // the Mark bits of what its statements draw

  bool Placed() const;
  std::string Text() const;
};

// One drawing of a structure's state: the graph in Graphviz's DOT language,
// and the same state told in a few words for whoever cannot see the picture
// ("3 nodes: 5, 2, 1; Current on 2"), and the graph as data. In a run of
// pictures (draw/sequence.h), Changes names what changed since the picture
// before ("node 5 freed; 9.Next now 1"), the words that end Alt; it is
// empty for the first picture and when nothing changed.
struct Picture {
  std::string Dot;
  std::string Alt;
  DotModel Model;
  std::string Changes;
};

}  // namespace ds::draw

#endif  // DS_DRAW_PICTURE_H_
