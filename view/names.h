#ifndef DS_VIEW_NAMES_H_
#define DS_VIEW_NAMES_H_

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "draw/reach.h"
#include "stepping/recorder.h"

// What a stepped call's variables point at, named in the words of the
// structure it works on: "list", "Head", "node 5", "5.Next", "Data[2]",
// "\"e\".Left". A structure's view names, at a step, the addresses the step
// shows (Step::AddressesShown), or some of them (view/step_namer.h asks only
// for those it has not looked up since the structure last changed); it is
// asked while the call is under way, so it reads no node the call has
// freed. The first name given to an address is the one it keeps.
//
//   view::Names<LinkedListRec> names;
//   names(step, step.AddressesShown(), list, "list");

namespace ds::view {

using Shown = std::vector<std::uintptr_t>;

// A record is a structure that Init prepares; a class prepares itself.
template <typename Structure>
concept Record = requires(Structure* structure) {
  Init(structure);
};

// Names `address` with `text()` when the step shows it.
template <typename Text>
void NameIfShown(stepping::Step& step, const Shown& shown, const void* address, Text text) {
  const auto at = stepping::AddressOf(address);
  for (const std::uintptr_t wanted : shown) {
    if (wanted == at) {
      step.Names.push_back({at, text()});
      return;
    }
  }
}

// A record's functions take a pointer to it, named as the variable that
// holds the record; a class's object is no variable of its copies (and its
// first member shares its address), so nothing names it.
template <typename Structure>
void NameRecord(stepping::Step& step, const Shown& shown, const Structure& structure,
                std::string_view variable) {
  if constexpr (Record<Structure>) {
    NameIfShown(step, shown, &structure, [&] { return std::string(variable); });
  }
}

// The names of what a step's variables point at in a `Structure`: the
// record alone. A structure whose nodes or fields a call's variables hold
// names them in its own view, by a specialization of this.
template <typename Structure>
class Names {
 public:
  void operator()(stepping::Step& step, const Shown& shown, const Structure& structure,
                  std::string_view variable) const {
    NameRecord(step, shown, structure, variable);
  }
};

// The nodes of a linked structure and their link fields: each node reached
// from the structure's own pointers, and from the nodes the call has made,
// along the first kWalked of its links (a
// list's Prev only mirrors its Next, and is not walked), as far as a
// node the call has freed, is named "node " + label(node) (a sentinel by
// its label alone), and each of its link fields label(node) + "." + the
// link's name. The walk visits each node once, so a structure caught half
// way through a change, a cycle in it included, is walked no further than
// it holds. It is kept from step to step while the call writes nothing, so
// that a step reads no node but those it shows.
template <typename Node, std::size_t kLinks, std::size_t kWalked = kLinks>
class NodeNames {
  static_assert(kWalked <= kLinks);

 public:
  struct Link {
    Node* Node::*Field;
    const char* Name;  // "Next"
  };

  explicit constexpr NodeNames(std::array<Link, kLinks> links) : links_(links) {}

  template <typename Label>
  void operator()(stepping::Step& step, const Shown& shown,
                  std::initializer_list<const Node*> starts, Label label,
                  const Node* sentinel = nullptr) const {
    if (step.Changed || !walk_ || step.Made.size() != made_) {
      made_ = step.Made.size();
      std::array<Node * Node::*, kWalked> walked{};
      for (std::size_t i = 0; i < kWalked; ++i) {
        walked[i] = links_[i].Field;
      }
      walk_.emplace(
          WithMade(starts, step),
          [walked](const Node& node) {
            std::array<const Node*, kWalked> linked{};
            for (std::size_t i = 0; i < kWalked; ++i) {
              linked[i] = node.*walked[i];
            }
            return linked;
          },
          step.Freed);
    }
    const auto start = std::find_if(starts.begin(), starts.end(),
                                    [&](const Node* node) { return walk_->Holds(node); });
    if (start == starts.end()) {
      return;
    }
    // Where a node's links lie in it, from a node of the walk.
    std::array<std::uintptr_t, kLinks> offsets{};
    for (std::size_t i = 0; i < kLinks; ++i) {
      offsets[i] =
          stepping::AddressOf(&((*start)->*(links_[i].Field))) - stepping::AddressOf(*start);
    }
    for (const std::uintptr_t address : shown) {
      if (step.NameOf(address) != nullptr) {
        continue;
      }
      if (const Node* node = NodeAt(address); walk_->Holds(node)) {
        step.Names.push_back({address, node == sentinel ? label(*node) : "node " + label(*node)});
        continue;
      }
      for (std::size_t i = 0; i < kLinks; ++i) {
        if (const Node* owner = NodeAt(address - offsets[i]); walk_->Holds(owner)) {
          step.Names.push_back({address, label(*owner) + "." + links_[i].Name});
          break;
        }
      }
    }
  }

 private:
  // The structure's own starts, then the nodes the call has made, which
  // no link of the structure may reach yet ("node = new Node" before it is
  // linked in): their fields are set, so they are read as the structure's.
  static std::vector<const Node*> WithMade(std::initializer_list<const Node*> starts,
                                           const stepping::Step& step) {
    std::vector<const Node*> all(starts);
    for (const std::uintptr_t made : step.Made) {
      if (!step.IsFreed(made)) {
        all.push_back(NodeAt(made));
      }
    }
    return all;
  }

  static const Node* NodeAt(std::uintptr_t address) {
    // Only compared with the walk's nodes until it is found among them.
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast,performance-no-int-to-ptr)
    return reinterpret_cast<const Node*>(address);
  }

  std::array<Link, kLinks> links_;
  mutable std::optional<draw::Reached<Node>> walk_;
  mutable std::size_t made_ = 0;  // the nodes made by the call when walk_ was walked
};

}  // namespace ds::view

#endif  // DS_VIEW_NAMES_H_
