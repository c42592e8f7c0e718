#ifndef DS_VIEW_LINKED_LIST_VIEW_H_
#define DS_VIEW_LINKED_LIST_VIEW_H_

#include <string>
#include <string_view>
#include <type_traits>

#include "containers/linked/linked_list.h"
#include "containers/linked/sentinel_list.h"
#include "view/names.h"

// The lists with a cursor, doubly linked: LinkedListRec, LinkedList and
// SentinelList. A step names the record, the list's own pointers, and each
// node reached along Next from Head (round the ring from Nil, Nil first)
// with its two links: "node 5", "5.Next", "5.Prev", "Nil", "Nil.Prev".

namespace ds::view {

template <typename List>
class ListNames {
  static constexpr bool kIsSentinelList = std::is_same_v<List, SentinelList>;

 public:
  void operator()(stepping::Step& step, const Shown& shown, const List& list,
                  std::string_view variable) const {
    NameRecord(step, shown, list, variable);
    NameIfShown(step, shown, &list.Current, [] { return std::string("Current"); });
    const Node* first = nullptr;
    const Node* nil = nullptr;
    if constexpr (kIsSentinelList) {
      NameIfShown(step, shown, &list.Nil, [] { return std::string("Nil"); });
      first = nil = list.Nil;
    } else {
      NameIfShown(step, shown, &list.Head, [] { return std::string("Head"); });
      first = list.Head;
    }
    nodes_(
        step, shown, {first},
        [nil](const Node& node) {
          return &node == nil ? std::string("Nil") : std::to_string(node.Value);
        },
        nil);
  }

 private:
  NodeNames<Node, 2, 1> nodes_{{{{&Node::Next, "Next"}, {&Node::Prev, "Prev"}}}};
};

template <>
class Names<LinkedListRec> : public ListNames<LinkedListRec> {};
template <>
class Names<LinkedList> : public ListNames<LinkedList> {};
template <>
class Names<SentinelList> : public ListNames<SentinelList> {};

}  // namespace ds::view

#endif  // DS_VIEW_LINKED_LIST_VIEW_H_
