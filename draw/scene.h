#ifndef DS_DRAW_SCENE_H_
#define DS_DRAW_SCENE_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A state of a linked structure read once, as data: the nodes its own links
// reach and, at a step of a call, the nodes the call holds apart; each
// node's fields and links, every link onto the node it really designates;
// the structure's named pointers. Every picture of the state is rendered
// from its scene, the DOT picture and the terminal's cells alike, so that
// the two can differ in layout only, never in what they say.
//
// Reading a scene never follows a pointer its walk did not reach, never
// reads a node the call has freed, and ends on a cycle where a node comes
// round again: a scene can be read of any state, a broken one included.

namespace ds::draw {

// What a link or a pointer designates.
struct Target {
  enum class Kind {
    kNode,         // a node of the scene: Scene::Nodes[Node]
    kNull,         // null
    kFreed,        // a node the call under way has freed, never read
    kNotFollowed,  // a link's end the walk does not follow: in the middle of
                   // a call it may not be set yet
    kDangling,     // a pointer onto no node reached, or onto a freed one
  };
  Kind Is = Kind::kNull;
  std::size_t Node = 0;

  bool IsNode() const { return Is == Kind::kNode; }
  friend bool operator==(const Target&, const Target&) = default;
};

struct SceneLink {
  std::string_view Field;  // "Next", "Prev", "Left", "Right"
  Target To;
};

struct SceneNode {
  std::uintptr_t Address = 0;
  // The value as the code writes it ("5", "'a'"); a tree's key as its bytes
  // are, for each drawing to write as it writes keys.
  std::string Value;
  bool Sentinel = false;         // the node that stands for both ends: no value
  bool HeldApart = false;        // not reached from the structure; a call holds it
  std::vector<SceneLink> Links;  // in the order the node's type declares them

  // The link named `field`, or null.
  const SceneLink* Link(std::string_view field) const {
    for (const SceneLink& link : Links) {
      if (link.Field == field) {
        return &link;
      }
    }
    return nullptr;
  }
  // What the link named `field` designates; null for a node without one.
  const Target& To(std::string_view field) const {
    static const Target kNone;
    const SceneLink* link = Link(field);
    return link == nullptr ? kNone : link->To;
  }
};

struct ScenePointer {
  std::string Name;  // "Head", "Current", "Root"
  Target To;
};

struct Scene {
  // Every node reached, in the order of discovery: the structure's own
  // first (its main chain, then any that only another link reaches), then
  // those the call holds apart. A drawing shows the first Drawn of them.
  std::vector<SceneNode> Nodes;
  std::size_t Own = 0;    // the structure's own nodes, first of Nodes
  std::size_t Chain = 0;  // the own nodes along the main link from the first
  std::size_t Drawn = 0;  // how many of Nodes a drawing shows
  std::vector<ScenePointer> Pointers;
  bool AtStep = false;  // read in the middle of a call
  // An iterator's stack of nodes, read with the structure it walks: each
  // entry onto the node it holds, from the bottom up (kDangling for one
  // onto no node reached, never read), and whether the walk was cut short
  // by a stack too small for the tree. Added for the tree's iterator; a
  // structure walked by no iterator leaves them empty.
  std::vector<Target> Stack;
  bool StackOverflowed = false;

  bool IsDrawn(const Target& target) const { return target.IsNode() && target.Node < Drawn; }
  const SceneNode& NodeOf(const Target& target) const { return Nodes[target.Node]; }
  // The pointer named `name`, or null.
  const ScenePointer* Pointer(std::string_view name) const {
    for (const ScenePointer& pointer : Pointers) {
      if (pointer.Name == name) {
        return &pointer;
      }
    }
    return nullptr;
  }
  // What the pointer named `name` designates; null for a scene without it.
  const Target& PointerTo(std::string_view name) const {
    static const Target kNone;
    const ScenePointer* pointer = Pointer(name);
    return pointer == nullptr ? kNone : pointer->To;
  }
};

}  // namespace ds::draw

#endif  // DS_DRAW_SCENE_H_
