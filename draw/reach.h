#ifndef DS_DRAW_REACH_H_
#define DS_DRAW_REACH_H_

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <initializer_list>
#include <string>
#include <unordered_map>
#include <vector>

#include "stepping/recorder.h"

namespace ds::draw {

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
// The discovery order also names the nodes, "n1", "n2", ..., so the same
// state always gives the same names, wherever the allocator put the nodes.
//
//   const Reached<Node> nodes({list.Head}, [](const Node& n) {
//     return std::vector<const Node*>{n.Next, n.Prev};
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
  Reached(const std::vector<const Node*>& starts, Links links,
          const std::vector<std::uintptr_t>& freed) {
    std::deque<const Node*> waiting(starts.begin(), starts.end());
    while (!waiting.empty()) {
      const Node* node = waiting.front();
      waiting.pop_front();
      if (node == nullptr || Holds(node) || IsFreed(node)) {
        continue;
      }
      if (std::find(freed.begin(), freed.end(), stepping::AddressOf(node)) != freed.end()) {
        freed_.push_back(node);
        continue;
      }
      index_.emplace(node, order_.size());
      order_.push_back(node);
      for (const Node* next : links(*node)) {
        waiting.push_back(next);
      }
    }
  }

  // The nodes in the order of discovery.
  const std::vector<const Node*>& Nodes() const { return order_; }

  bool Holds(const Node* node) const { return index_.contains(node); }

  // The freed nodes the walk came upon, in the order it did.
  const std::vector<const Node*>& Freed() const { return freed_; }
  bool IsFreed(const Node* node) const {
    return std::find(freed_.begin(), freed_.end(), node) != freed_.end();
  }

  // The node's place in the discovery order, from 1.
  std::size_t Number(const Node* node) const { return index_.at(node) + 1; }

  // "n1" for the first node discovered; the node must be held.
  std::string Name(const Node* node) const { return "n" + std::to_string(Number(node)); }

 private:
  std::vector<const Node*> order_;
  std::unordered_map<const Node*, std::size_t> index_;
  std::vector<const Node*> freed_;
};

}  // namespace ds::draw

#endif  // DS_DRAW_REACH_H_
