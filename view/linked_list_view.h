#ifndef DS_VIEW_LINKED_LIST_VIEW_H_
#define DS_VIEW_LINKED_LIST_VIEW_H_

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "containers/linked/linked_list.h"
#include "containers/linked/sentinel_list.h"
#include "draw/linked_dot.h"
#include "draw/reach.h"
#include "draw/text_structures.h"
#include "draw/walks.h"
#include "view/follow.h"
#include "view/names.h"
#include "view/step_pictures.h"
#include "view/structure_view.h"
#include "view/words.h"

// The lists with a cursor, doubly linked: LinkedListRec, LinkedList and
// SentinelList. A step names the record, the list's own pointers, and each
// node reached along Next from Head (round the ring from Nil, Nil first)
// with its two links: "node 5", "5.Next", "5.Prev", "Nil", "Nil.Prev".
// The list's view draws it with its cursor, which dangles once its node is
// freed, as the playground that watches the calls marks it.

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

template <typename List>
class ListView final : public StructureView {
  static constexpr bool kIsSentinelList = std::is_same_v<List, SentinelList>;

 public:
  // `currentFreed`: the node under the cursor was freed, kept by whoever
  // watches the list's calls.
  ListView(const List& list, const bool& currentFreed) : list_(list), currentFreed_(currentFreed) {}

  draw::Drawing Draw(draw::Charset charset, draw::Ink /*ink*/) const override {
    return draw::DrawText(list_, charset, currentFreed_);
  }
  draw::Picture Picture() const override { return draw::Draw(list_, currentFreed_); }
  draw::Picture PictureUnder(const draw::Overlay& overlay) const override {
    return draw::DrawUnder(list_, overlay, currentFreed_);
  }
  bool SameStepState(const draw::Overlay& overlay, PictureState& state,
                     bool unchanged) const override {
    const Node* first = First();
    return StateOf<Node>(
        {first}, "Node*", [](const Node& node) { return std::array<const Node*, 1>{node.Next}; },
        [first](const Node& node) {
          // The sentinel's Value is never set: the list never reads it, nor
          // does its picture.
          const bool isNil = kIsSentinelList && &node == first;
          return std::array<std::uintptr_t, 3>{isNil ? 0 : static_cast<std::uintptr_t>(node.Value),
                                               stepping::AddressOf(node.Next),
                                               stepping::AddressOf(node.Prev)};
        },
        overlay, {stepping::AddressOf(first), stepping::AddressOf(list_.Current), currentFreed_},
        state, unchanged);
  }
  draw::Drawing DrawStep(draw::Charset charset, draw::Ink /*ink*/,
                         const draw::Overlay& overlay) const override {
    return draw::DrawText(list_, charset, currentFreed_, overlay);
  }

  void Name(stepping::Step& step, const Shown& shown) const override {
    names_(step, shown, list_, "list");
  }

  std::vector<std::string_view> PointerNames() const override {
    return {kIsSentinelList ? "Nil" : "Head", "Current"};
  }
  std::vector<std::string_view> LinkNames() const override { return {"Next", "Prev"}; }
  Where Follow(std::string_view pointer, std::span<const std::string> links) const override {
    const bool current = pointer == "Current";
    return FollowNodes(
        Reached(), pointer, current ? list_.Current : First(), current && currentFreed_, links,
        [](const Node& node, const std::string& link) {
          return link == "Next" ? node.Next : node.Prev;
        },
        [&](const Node& node) { return &node == Nil() ? "Nil" : AnswerWord(node.Value); }, Nil());
  }
  std::vector<std::string> Contents() const override {
    std::vector<std::string> values;
    const auto reached = Reached();
    for (const Node* node : reached.Nodes()) {
      if (node != Nil()) {
        values.push_back(AnswerWord(node->Value));
      }
    }
    return values;
  }

  // The nodes reached from the list's own links, along Next: from Head, or
  // round the ring from Nil, Nil first.
  draw::Reached<Node> Reached() const { return draw::ReachedAlongNext<Node>(First()); }

  // The node that stands for both ends, or null for a list that ends at null.
  const Node* Nil() const {
    if constexpr (kIsSentinelList) {
      return list_.Nil;
    } else {
      return nullptr;
    }
  }

 private:
  // Where the list's own walk starts: Head, or Nil.
  const Node* First() const {
    if constexpr (kIsSentinelList) {
      return list_.Nil;
    } else {
      return list_.Head;
    }
  }

  const List& list_;
  const bool& currentFreed_;
  Names<List> names_;
};

}  // namespace ds::view

#endif  // DS_VIEW_LINKED_LIST_VIEW_H_
