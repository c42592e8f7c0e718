#ifndef DS_PLAY_LIST_PLAY_H_
#define DS_PLAY_LIST_PLAY_H_

#include <array>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "containers/linked/linked_list.h"
#include "containers/linked/sentinel_list.h"
#include "draw/linked_dot.h"
#include "draw/reach.h"
#include "draw/text_structures.h"
#include "draw/walks.h"
#include "play/operation.h"
#include "play/pointers.h"
#include "play/step_text.h"
#include "view/linked_list_view.h"
#include "view/step_pictures.h"

// The playground of a list with a cursor, one table for the three lists that
// share it: LinkedListRec and LinkedList (linked_list_play.cpp), and
// SentinelList (sentinel_list_play.cpp).

namespace ds::play {

template <typename List>
class ListPlay : public TablePlayground<ListPlay<List>> {
  static constexpr bool kIsSentinelList = std::is_same_v<List, SentinelList>;

 public:
  static std::span<const Operation<ListPlay>> Operations() {
    static constexpr Operation<ListPlay> kOperations[] = {
        {"insert", Value{}, "puts N in a new node at the front", DS_CALL(Insert)},
        {"delete", Value{}, "removes the frontmost node holding N", DS_CALL(Delete),
         Guard<&ListPlay::NoteFreedCursor>{}},
        {"search", Value{}, "whether some node holds N", DS_CALL(Search)},
        {"count", None{}, "the number of nodes", DS_CALL(Count)},
        {"isempty", None{}, "whether the list has no node", DS_CALL(IsEmpty)},
        {"reset", None{}, "puts the cursor on the first node", DS_CALL(Reset)},
        {"isend", None{}, "whether the cursor has run off the end", DS_CALL(IsEnd)},
        {"read", None{}, "the value of the node under the cursor", DS_CALL(Read),
         Guard<&ListPlay::ExplainRead>{}},
        {"advance", None{}, "moves the cursor one node on", DS_CALL(Advance),
         Guard<&ListPlay::ExplainAdvance>{}},
        {"clear", None{}, "frees every node", DS_CALL(Clear)},
        {"report", None{}, "prints the links and every node", DS_CALL(Report)},
    };
    return kOperations;
  }

  List& Structure() { return *list_; }

  // Follows the cursor through every call. Its node is known by identity,
  // not by address: once the node under the cursor is freed, Current
  // dangles until the list's own code sets it again (Reset, Clear, or a
  // move along the links), even when a new node has since been given the
  // freed node's address.
  //
  // Of the list's calls only Delete frees a node and leaves Current as it
  // was, so only a Delete needs to know whether the cursor was on the list:
  // every other line leaves the long list's nodes unread.
  void WatchCall(Proceed call) {
    const Node* current = list_->Current;
    const bool onList = call.Function() == "Delete" && CursorIsOnList();
    call();
    if (call.Function() == "Reset" || call.Function() == "Clear" || list_->Current != current) {
      currentFreed_ = false;
    } else if (onList) {
      // Marked freed until the walk finds it: a walk that runs out of
      // memory leaves the cursor drawn as dangling, never read.
      currentFreed_ = true;
      currentFreed_ = !Reached().Holds(current);
    }
  }

  void Start(TranscriptWriter& transcript) override {
    if constexpr (Record<List>) {
      transcript.Code("LinkedListRec list{};");
      list_.Make(transcript);
      transcript.Call("Init(&list);", [&] { Init(list_.get()); });
    } else {
      transcript.Code(kIsSentinelList ? "SentinelList list;" : "LinkedList list;");
      list_.Make(transcript);
    }
  }

  draw::Drawing Draw(draw::Charset charset, draw::Ink /*ink*/) const override {
    return draw::DrawText(*list_, charset, currentFreed_);
  }
  bool SameStepState(const draw::Overlay& overlay, PictureState& state,
                     bool unchanged) const override {
    const Node* first = nullptr;
    if constexpr (kIsSentinelList) {
      first = list_->Nil;
    } else {
      first = list_->Head;
    }
    return view::StateOf<Node>(
        {first}, "Node*", [](const Node& node) { return std::array<const Node*, 1>{node.Next}; },
        [first](const Node& node) {
          // The sentinel's Value is never set: the list never reads it, nor
          // does its picture.
          const bool isNil = kIsSentinelList && &node == first;
          return std::array<std::uintptr_t, 3>{isNil ? 0 : static_cast<std::uintptr_t>(node.Value),
                                               stepping::AddressOf(node.Next),
                                               stepping::AddressOf(node.Prev)};
        },
        overlay, {stepping::AddressOf(first), stepping::AddressOf(list_->Current), currentFreed_},
        state, unchanged);
  }
  draw::Drawing DrawStep(draw::Charset charset, draw::Ink /*ink*/,
                         const draw::Overlay& overlay) const override {
    return draw::DrawText(*list_, charset, currentFreed_, overlay);
  }
  draw::Picture Picture() const override { return draw::Draw(*list_, currentFreed_); }
  draw::Picture PictureUnder(const draw::Overlay& overlay) const override {
    return draw::DrawUnder(*list_, overlay, currentFreed_);
  }

  void Finish(TranscriptWriter& transcript) override {
    if constexpr (Record<List>) {
      transcript.Call("Clear(&list);", [&] { Clear(list_.get()); });
      transcript.Code("}  // the end of list's scope");
    } else {
      transcript.Code(
          kIsSentinelList
              ? "}  // the end of list's scope: ~SentinelList() frees every node and Nil"
              : "}  // the end of list's scope: ~LinkedList() frees every node");
    }
    list_.Unmake(transcript);
  }

  std::vector<std::string_view> PointerNames() const override {
    return {kIsSentinelList ? "Nil" : "Head", "Current"};
  }
  std::vector<std::string_view> LinkNames() const override { return {"Next", "Prev"}; }

  Where Follow(std::string_view pointer, std::span<const std::string> links) const override {
    const bool current = pointer == "Current";
    const Node* start = nullptr;
    if constexpr (kIsSentinelList) {
      start = current ? list_->Current : list_->Nil;
    } else {
      start = current ? list_->Current : list_->Head;
    }
    return FollowNodes(
        Reached(), pointer, start, current && currentFreed_, links,
        [](const Node& node, const std::string& link) {
          return link == "Next" ? node.Next : node.Prev;
        },
        [&](const Node& node) { return &node == Nil() ? "Nil" : AnswerWord(node.Value); }, Nil());
  }

  void Name(stepping::Step& step, const view::Shown& shown) const override {
    names_(step, shown, *list_, "list");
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

 private:
  // The nodes reached from the list's own links, along Next: from Head, or
  // round the ring from Nil, Nil first.
  draw::Reached<Node> Reached() const {
    if constexpr (kIsSentinelList) {
      return draw::ReachedAlongNext<Node>(list_->Nil);
    } else {
      return draw::ReachedAlongNext<Node>(list_->Head);
    }
  }

  bool CursorIsOnList() const { return !currentFreed_ && Reached().Holds(list_->Current); }

  // Whether the cursor stands on the frontmost node holding `value`, the one
  // Delete would free.
  bool CursorOnListHolding(int value) const {
    const auto reached = Reached();
    for (const Node* node : reached.Nodes()) {
      if (node != Nil() && node->Value == value) {
        return node == list_->Current;
      }
    }
    return false;
  }

  const Node* Nil() const {
    if constexpr (kIsSentinelList) {
      return list_->Nil;
    } else {
      return nullptr;
    }
  }

  void NoteFreedCursor(const Arguments& arguments, TranscriptWriter& transcript, Proceed call) {
    const bool cursorWasOnIt = CursorOnListHolding(arguments.Value);
    call();
    if (cursorWasOnIt && !CursorIsOnList()) {
      transcript.Note(
          "Current still holds the address of the node just freed: it dangles until "
          "the next Reset or Clear");
    }
  }

  void ExplainRead(const Arguments&, TranscriptWriter& transcript, Proceed call) {
    if (ExplainCursor("Read", "gives 0", transcript)) {
      call();
    }
  }

  void ExplainAdvance(const Arguments&, TranscriptWriter& transcript, Proceed call) {
    if (ExplainCursor(
            "Advance",
            kIsSentinelList ? "moves Current round to the first node" : "leaves Current null",
            transcript)) {
      call();
    }
  }

  // Says what a call of `operation` at the cursor does when the call is
  // outside the contract (`atTheEnd`, when it is so at the end), and whether
  // to make it: not when Current dangles.
  bool ExplainCursor(const char* operation, const char* atTheEnd,
                     TranscriptWriter& transcript) const {
    if (list_->Current == Nil()) {
      transcript.Note(std::string("the cursor is at the end (Current is ") +
                      (kIsSentinelList ? "Nil" : "null") + "): " + operation +
                      " is outside its contract; this list " + atTheEnd);
      return true;
    }
    if (!CursorIsOnList()) {
      const std::string why =
          Reached().Holds(list_->Current)
              ? "the node it pointed to was freed, and a new node has since been given the same "
                "address"
              : std::string(
                    "it holds the address of a freed node, not one of the nodes reached "
                    "from ") +
                    (kIsSentinelList ? "Nil" : "Head");
      transcript.Note("Current dangles: " + why + ". " + operation +
                      " would read freed memory, so it is not called; reset puts the cursor back "
                      "on the list");
      return false;
    }
    return true;
  }

  bool currentFreed_ = false;  // the node under the cursor was freed
  Held<List> list_;
  view::Names<List> names_;
};

}  // namespace ds::play

#endif  // DS_PLAY_LIST_PLAY_H_
