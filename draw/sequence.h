#ifndef DS_DRAW_SEQUENCE_H_
#define DS_DRAW_SEQUENCE_H_

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "draw/picture.h"

// The pictures of one structure, one after each call, as a run: kept by
// whoever draws a structure step by step (a playground session, a watched
// structure in a demonstration).
//
// Names: a node that a drawing knows by its address (IdentityOf) is named by
// first sight in the run, n1, n2, ..., and keeps that name while it stays in
// the pictures; a node that leaves the pictures (freed) and an address that
// comes back later are new nodes with new names. Other nodes (slots,
// vertices, pointers' words) keep the drawing's names.
//
// Marks, against the picture before: a new node or slot (green), a node or
// slot that now holds something else and a link or pointer that now points
// elsewhere (orange), a node gone since (a grey dashed ghost at its old
// place, drawn from the old picture alone). The words of the picture name
// the same changes: "node 5 freed; 1.Next now 9; 9.Prev now 1". The first
// picture of a run has no marks.
//
// The same run of states gives the same text, byte for byte, wherever the
// allocator put the nodes.

namespace ds::draw {

class Sequence {
 public:
  // `picture` named and marked against the last one given, which it then
  // replaces.
  Picture Next(Picture picture);
  // The same; `unmarked` gets the picture named as in the run but with no
  // marks: how it looks at a later moment that changed nothing.
  Picture Next(Picture picture, Picture& unmarked);

 private:
  Picture Marked(Picture picture, Picture* unmarked);
  // Renames the address-known nodes of `model` by first sight.
  void Name(DotModel& model);

  std::map<std::string, std::string> names_;  // identity -> name, in the last picture
  int seen_ = 0;                              // nodes named so far
  std::optional<DotModel> previous_;
};

// A ghost has no identity of its own, as it draws no node that lives; its
// NodeFacts::Content is GhostOf(the identity of the node it stands for), so
// that a pointer still holding the freed address can end on it.
inline std::string GhostOf(const std::string& identity) { return "ghost of " + identity; }

// The names that the nodes alike of a picture of a run carry (DotModel::
// NamesAlike; "@4" for n4), given anew by `name` of each one's identity: a
// page that numbers a call's addresses its own way in its words has its
// pictures say the same.
void RenameAlike(Picture& picture,
                 const std::function<std::string(const std::string& identity)>& name);

// The words Sequence adds to a picture's Alt before its Changes.
inline constexpr const char* kChangesHeading = "; changed: ";

}  // namespace ds::draw

#endif  // DS_DRAW_SEQUENCE_H_
