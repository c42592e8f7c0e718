#ifndef DS_PLAY_LIST_PLAY_H_
#define DS_PLAY_LIST_PLAY_H_

#include <optional>
#include <span>
#include <string>
#include <type_traits>

#include "containers/linked/linked_list.h"
#include "containers/linked/sentinel_list.h"
#include "draw/reach.h"
#include "play/operation.h"
#include "view/linked_list_view.h"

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
      view_.emplace(list_.Make(transcript), currentFreed_);
      transcript.Call("Init(&list);", [&] { Init(list_.get()); });
    } else {
      transcript.Code(kIsSentinelList ? "SentinelList list;" : "LinkedList list;");
      view_.emplace(list_.Make(transcript), currentFreed_);
    }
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
    view_.reset();
    list_.Unmake(transcript);
  }

  const view::StructureView& View() const override { return *view_; }

 private:
  draw::Reached<Node> Reached() const { return view_->Reached(); }
  const Node* Nil() const { return view_->Nil(); }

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
  std::optional<view::ListView<List>> view_;
};

}  // namespace ds::play

#endif  // DS_PLAY_LIST_PLAY_H_
