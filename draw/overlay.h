#ifndef DS_DRAW_OVERLAY_H_
#define DS_DRAW_OVERLAY_H_

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "draw/picture.h"
#include "stepping/recorder.h"

// The variables of a stepped call drawn over the structure's picture: each
// pointer a small word with an arrow to the node it holds, a null one with a
// null mark, one holding a node the call has freed with a dashed arrow to a
// grey "freed" ghost; each reference to a link field a word with a dashed
// arrow to the field's owner, labelled with the field ("link = \"e\".Left").
// In a picture that asks for its words to be fitted (draw/picture.h
// WordRoom, the tree's), each word stands where it fits, clear of all else
// (draw/word_room.h), and a reference's arrow ends on the port its field
// leaves the node by, the word naming the field.
//
// Whether a pointer holds a node of the picture is decided from the
// picture's own nodes (their addresses, NodeFacts::Identity) and the call's
// freed addresses alone: a pointer is never read through. A pointer to
// something the picture does not draw as a node (the record a member
// function's copy takes, say) is left to the step's words.
//
//   const draw::Overlay overlay = draw::OverlayOf(step);
//   const draw::Picture picture =
//       draw::WithOverlay(draw::DrawUnder(list, overlay), overlay);

namespace ds::draw {

struct Overlay {
  struct Pointer {
    // The variable's name: "found"; an outer call's variables carry the
    // number of their call, counted from the outermost: "link#1".
    std::string Name;
    std::string Type;  // as the source spells it: "Node*", "const TreeNode*"
    std::uintptr_t Address = 0;
    bool Null = false;

    friend bool operator==(const Pointer&, const Pointer&) = default;
  };
  struct Reference {
    std::string Name;  // named as a Pointer is
    std::uintptr_t Refers = 0;
    // What it refers to, in the step's words: "Root", "\"e\".Left".
    std::string Referent;

    friend bool operator==(const Reference&, const Reference&) = default;
  };

  std::vector<Pointer> Pointers;
  std::vector<Reference> References;
  std::vector<std::uintptr_t> Freed;  // the addresses the call has freed so far
  // The addresses known to hold live nodes, though the structure's links
  // may not reach them now: nodes the call has made, and nodes drawn at an
  // earlier step of the same call and not freed since (given by whoever
  // draws the steps). A pointer to anything else is never read: a node
  // freed by an earlier call may hold anything.
  std::vector<std::uintptr_t> Alive;

  bool IsFreed(std::uintptr_t address) const;
  // The pointers of type `type` (const and spaces aside) that hold an
  // address in Alive and not in Freed: where a drawing may start a walk, as
  // from its own links, to draw the nodes the call holds apart.
  std::vector<std::uintptr_t> Starts(std::string_view type) const;

  friend bool operator==(const Overlay&, const Overlay&) = default;
};

// The nodes the overlay's pointers of type `type` hold (Starts), for a
// drawing to walk from as from its own links.
template <typename NodeType>
std::vector<const NodeType*> HeldNodes(const Overlay& overlay, std::string_view type) {
  std::vector<const NodeType*> nodes;
  for (const std::uintptr_t address : overlay.Starts(type)) {
    // A pointer of this type held the address, and the node lives.
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast,performance-no-int-to-ptr)
    nodes.push_back(reinterpret_cast<const NodeType*>(address));
  }
  return nodes;
}

// The overlay of a recorded step: the pointers of every frame, the
// innermost's under their own names and each outer frame's numbered (a
// recursive Insert shows "link#1", "link#2", ... and the innermost "link"),
// the references whose referent the step names, the freed addresses, and
// as Alive the nodes the call has made (their fields all set).
Overlay OverlayOf(const stepping::Step& step);

// `structure` (a drawing made with the overlay, such as DrawUnder's) with
// the overlay's words and arrows added. Given the overlay of the step
// before, a pointer that now holds another node is marked as changed, as
// draw/sequence.h marks a link; the words (Alt) gain "; found on 1" and the
// like.
Picture WithOverlay(Picture structure, const Overlay& overlay, const Overlay* before = nullptr);

// The address a node's identity (dot_writer.h IdentityOf) names, or 0.
std::uintptr_t AddressOfIdentity(const std::string& identity);

// The addresses of the structure's nodes that `picture` draws, from their
// identities: at a later step of the same call they are known to be live
// until freed (Alive).
std::vector<std::uintptr_t> AddressesDrawn(const Picture& picture);

}  // namespace ds::draw

#endif  // DS_DRAW_OVERLAY_H_
