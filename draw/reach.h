#ifndef DS_DRAW_REACH_H_
#define DS_DRAW_REACH_H_

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "stepping/recorder.h"

namespace ds::draw {

// Whether the memory of a node at `address`, `size` bytes, may be read, as
// the program knows it. Outside a stepped call, which records what it frees,
// a drawing cannot tell a freed block from a live one, and the textbook's
// structures never link to a freed block there; a learner's may. A program
// that can tell (the check's runner, whose allocator knows every block) sets
// it once, at its start, and every walk then takes a node it says may not be
// read for a freed one, never reading it. With none set, every node may.
using Readable = bool (*)(const void* address, std::size_t size);
inline Readable& ReadableHook() {
  static Readable readable = nullptr;
  return readable;
}
inline void SetReadable(Readable readable) { ReadableHook() = readable; }
inline bool IsReadable(const void* address, std::size_t size) {
  return ReadableHook() == nullptr || ReadableHook()(address, size);
}

// Addresses (never 0) each with a number, in one table open at every slot:
// a walk that meets a node at every step of a long call adds and finds
// addresses most of its time, and a node-based map would allocate for each.
class AddressIndex {
 public:
  // Numbers `address`, which is not held yet.
  void Add(std::uintptr_t address, std::size_t number) {
    if (2 * (count_ + 1) > slots_.size()) {
      Grow();
    }
    Place(address, number);
  }

  // The number of `address`, or null when it is not held.
  const std::size_t* Find(std::uintptr_t address) const {
    if (slots_.empty() || address == 0) {
      return nullptr;
    }
    for (std::size_t at = SlotOf(address);; at = (at + 1) & (slots_.size() - 1)) {
      if (slots_[at].Address == address) {
        return &slots_[at].Number;
      }
      if (slots_[at].Address == 0) {
        return nullptr;
      }
    }
  }

 private:
  struct Slot {
    std::uintptr_t Address = 0;  // 0: empty
    std::size_t Number = 0;
  };

  std::size_t SlotOf(std::uintptr_t address) const {
    // Fibonacci hashing: nodes lie at a fixed stride, and the low bits alone
    // would crowd them into few slots.
    constexpr std::uint64_t kGolden = 0x9e3779b97f4a7c15ULL;
    return static_cast<std::size_t>((static_cast<std::uint64_t>(address) * kGolden) >> 32) &
           (slots_.size() - 1);
  }

  void Place(std::uintptr_t address, std::size_t number) {
    std::size_t at = SlotOf(address);
    while (slots_[at].Address != 0) {
      at = (at + 1) & (slots_.size() - 1);
    }
    slots_[at] = {address, number};
    ++count_;
  }

  void Grow() {
    std::vector<Slot> held = std::move(slots_);
    slots_.assign(held.empty() ? 16 : 2 * held.size(), Slot{});
    count_ = 0;
    for (const Slot& slot : held) {
      if (slot.Address != 0) {
        Place(slot.Address, slot.Number);
      }
    }
  }

  std::vector<Slot> slots_;  // a power of two of them, at most half full
  std::size_t count_ = 0;
};

// The nodes of a linked structure that its own links reach, each once, in
// the order they are discovered: breadth first from the starting links,
// following each node's links in the order `links` gives them. Cycles end
// where a node comes round again.
//
// A pointer held beside the links (a cursor, a queue's Tail) designates a
// node of the structure exactly when Holds says so; one that it does not
// hold may point at freed memory and is never read through. Only the nodes
// reached are read.
//
// The walk goes only as far as it is asked: Holds stops it at the node
// asked for, so that asking whether a cursor near the front is on a long
// list reads the nodes up to the cursor and no more; Nodes and Freed walk
// it to the end. The nodes must not change while it is asked.
//
// The discovery order also names the nodes, "n1", "n2", ..., so the same
// state always gives the same names, wherever the allocator put the nodes.
//
//   const Reached<Node> nodes({list.Head}, [](const Node& n) {
//     return std::array<const Node*, 2>{n.Next, n.Prev};
//   });
template <typename Node>
class Reached {
 public:
  template <typename Links>
  Reached(std::initializer_list<const Node*> starts, Links links)
      : Reached(std::vector<const Node*>(starts), links) {}

  template <typename Links>
  Reached(const std::vector<const Node*>& starts, Links links) : Reached(starts, links, {}) {}

  // The same in the middle of a call that has freed the nodes at `freed`:
  // the walk stops at each of them, never reading it, and keeps it apart
  // (Freed) for the drawing to mark.
  template <typename Links>
  Reached(const std::vector<const Node*>& starts, Links links, std::vector<std::uintptr_t> freed)
      : waiting_(starts.begin(), starts.end()),
        freedAt_(std::move(freed)),
        links_([links](const Node& node, std::vector<const Node*>& waiting) {
          for (const Node* linked : links(node)) {
            waiting.push_back(linked);
          }
        }) {}

  // The nodes in the order of discovery.
  const std::vector<const Node*>& Nodes() const {
    WalkTo(nullptr);
    return order_;
  }

  bool Holds(const Node* node) const {
    if (node == nullptr) {
      return false;
    }
    WalkTo(node);
    return index_.Find(stepping::AddressOf(node)) != nullptr;
  }

  // The freed nodes the walk came upon, in the order it did.
  const std::vector<const Node*>& Freed() const {
    WalkTo(nullptr);
    return freed_;
  }
  // Whether the call freed `node`, whether or not the walk came upon it: a
  // link the walk does not follow (a list's Prev) may point at one.
  bool IsFreed(const Node* node) const {
    return node != nullptr && (std::find(freedAt_.begin(), freedAt_.end(),
                                         stepping::AddressOf(node)) != freedAt_.end() ||
                               !IsReadable(node, sizeof(Node)));
  }

  // The node's place in the discovery order, from 1; 0 for a node not held.
  std::size_t Number(const Node* node) const {
    WalkTo(node);
    const std::size_t* at = index_.Find(stepping::AddressOf(node));
    return at == nullptr ? 0 : *at + 1;
  }

  // "n1" for the first node discovered; the node must be held.
  std::string Name(const Node* node) const { return "n" + std::to_string(Number(node)); }

 private:
  // Goes on with the walk, breadth first, until it has discovered `wanted`
  // (the end, for null): the nodes waiting are those from next_ on.
  void WalkTo(const Node* wanted) const {
    if (wanted != nullptr && index_.Find(stepping::AddressOf(wanted)) != nullptr) {
      return;
    }
    while (next_ < waiting_.size()) {
      const Node* node = waiting_[next_++];
      if (node == nullptr || index_.Find(stepping::AddressOf(node)) != nullptr ||
          std::find(freed_.begin(), freed_.end(), node) != freed_.end()) {
        continue;
      }
      if (IsFreed(node)) {
        freed_.push_back(node);
        continue;
      }
      index_.Add(stepping::AddressOf(node), order_.size());
      order_.push_back(node);
      links_(*node, waiting_);
      if (node == wanted) {
        return;
      }
    }
  }

  // The walk so far; asking a const Reached may take it further.
  mutable std::vector<const Node*> waiting_;
  mutable std::size_t next_ = 0;
  mutable std::vector<const Node*> order_;
  mutable AddressIndex index_;
  mutable std::vector<const Node*> freed_;
  std::vector<std::uintptr_t> freedAt_;
  std::function<void(const Node&, std::vector<const Node*>&)> links_;
};

}  // namespace ds::draw

#endif  // DS_DRAW_REACH_H_
