#ifndef DS_VIEW_FOLLOW_H_
#define DS_VIEW_FOLLOW_H_

#include <span>
#include <string>
#include <string_view>

#include "draw/reach.h"
#include "view/structure_view.h"

// Reading a structure's pointers as an exercise asks about them: a pointer
// followed along its nodes' links ("Head->Next->Prev") ends at a node,
// answered by its value or key, at null, or at an address that designates
// no node the structure's own links reach, answered "dangling" and never
// read through.

namespace ds::view {

// Follows `links` from `start`, named `pointer`, through the nodes `reached`
// holds: `linkOf(node, name)` gives a node's link of that name, `name(node)`
// the answer for a node. `startDangles` marks a start that no longer
// designates the node the structure gave it, even if the address is reached
// again (a cursor on a node freed, its address since reused). `sentinel`
// is the node that stands for both ends, if the structure has one.
template <typename NodeType, typename LinkOf, typename Name>
Where FollowNodes(const draw::Reached<NodeType>& reached, std::string_view pointer,
                  const NodeType* start, bool startDangles, std::span<const std::string> links,
                  LinkOf linkOf, Name name, const NodeType* sentinel = nullptr) {
  std::string path(pointer);
  const NodeType* node = start;
  bool dangles = startDangles || (node != nullptr && !reached.Holds(node));
  for (const std::string& link : links) {
    if (node == nullptr) {
      return {"", path + " is null: " + path + "->" + link + " would read through null"};
    }
    if (dangles) {
      return {"", path + " dangles: " + path + "->" + link + " would read freed memory"};
    }
    node = linkOf(*node, link);
    path += "->" + link;
    dangles = node != nullptr && !reached.Holds(node);
  }
  if (dangles) {
    return {"dangling", "", Stands::kDangling};
  }
  if (node == nullptr) {
    return {"null", "", Stands::kAtEnd};
  }
  return {name(*node), "", node == sentinel ? Stands::kOnSentinel : Stands::kOnValue};
}

}  // namespace ds::view

#endif  // DS_VIEW_FOLLOW_H_
