#ifndef DS_DRAW_WALKS_H_
#define DS_DRAW_WALKS_H_

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "containers/array/cursor_list.h"
#include "draw/reach.h"

// The walks along a structure's own links that several drawings, and the
// playground's explanations, need: each is written here once, so that every
// picture and every note agrees on which slots and nodes a chain holds.

namespace ds::draw {

// The nodes from `first` along Next, each once, in order: up to null, or
// round a ring back to a node already reached (the sentinel list's Nil).
// `freed`: the nodes a call under way has freed, where the walk stops.
template <typename NodeType>
Reached<NodeType> ReachedAlongNext(const NodeType* first,
                                   const std::vector<std::uintptr_t>& freed = {}) {
  return {std::vector<const NodeType*>{first},
          [](const NodeType& node) { return std::array<const NodeType*, 1>{node.Next}; }, freed};
}

// The slots of a cursor list's chain from `first` (its Head or its Free)
// along Next, in order, each once: the walk ends at an index that is not a
// slot of the array (-1 ends every chain) or at a slot already walked.
inline std::vector<int> CursorChain(const CursorList& list, int first) {
  std::vector<int> chain;
  std::array<bool, kCursorListCapacity> walked{};
  for (int slot = first;
       slot >= 0 && slot < kCursorListCapacity && !walked[static_cast<std::size_t>(slot)];
       slot = list.Data[slot].Next) {
    walked[static_cast<std::size_t>(slot)] = true;
    chain.push_back(slot);
  }
  return chain;
}

// Whether `slot` is on the chain from `first`: OnCursorChain(list,
// list.Head, slot) for the list, list.Free for the free chain.
inline bool OnCursorChain(const CursorList& list, int first, int slot) {
  for (const int walked : CursorChain(list, first)) {
    if (walked == slot) {
      return true;
    }
  }
  return false;
}

}  // namespace ds::draw

#endif  // DS_DRAW_WALKS_H_
