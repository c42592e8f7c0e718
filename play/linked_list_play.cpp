// The doubly linked list in both forms, and the sentinel list.

#include <array>
#include <string>
#include <type_traits>
#include <vector>

#include "containers/linked/linked_list.h"
#include "containers/linked/sentinel_list.h"
#include "draw/linked_dot.h"
#include "draw/reach.h"
#include "play/playground.h"

namespace ds::play {
namespace {

constexpr std::array kListCommands{
    Command{"insert", Takes::kValue, "puts N in a new node at the front"},
    Command{"delete", Takes::kValue, "removes the frontmost node holding N"},
    Command{"search", Takes::kValue, "whether some node holds N"},
    Command{"count", Takes::kNothing, "the number of nodes"},
    Command{"isempty", Takes::kNothing, "whether the list has no node"},
    Command{"reset", Takes::kNothing, "puts the cursor on the first node"},
    Command{"isend", Takes::kNothing, "whether the cursor has run off the end"},
    Command{"read", Takes::kNothing, "the value of the node under the cursor"},
    Command{"advance", Takes::kNothing, "moves the cursor one node on"},
    Command{"clear", Takes::kNothing, "frees every node"},
    Command{"report", Takes::kNothing, "prints the links and every node"},
};

// The class form called the way the record form is, so that one playground
// drives both: Insert(&list, 5) becomes list.Insert(5).
void Insert(LinkedList* list, int value) { list->Insert(value); }
void Delete(LinkedList* list, int value) { list->Delete(value); }
bool Search(const LinkedList* list, int value) { return list->Search(value); }
int Count(const LinkedList* list) { return list->Count(); }
bool IsEmpty(const LinkedList* list) { return list->IsEmpty(); }
void Reset(LinkedList* list) { list->Reset(); }
bool IsEnd(const LinkedList* list) { return list->IsEnd(); }
int Read(const LinkedList* list) { return list->Read(); }
void Advance(LinkedList* list) { list->Advance(); }
void Clear(LinkedList* list) { list->Clear(); }
void Report(const LinkedList* list) { list->Report(); }

void Insert(SentinelList* list, int value) { list->Insert(value); }
void Delete(SentinelList* list, int value) { list->Delete(value); }
bool Search(const SentinelList* list, int value) { return list->Search(value); }
int Count(const SentinelList* list) { return list->Count(); }
bool IsEmpty(const SentinelList* list) { return list->IsEmpty(); }
void Reset(SentinelList* list) { list->Reset(); }
bool IsEnd(const SentinelList* list) { return list->IsEnd(); }
int Read(const SentinelList* list) { return list->Read(); }
void Advance(SentinelList* list) { list->Advance(); }
void Clear(SentinelList* list) { list->Clear(); }
void Report(const SentinelList* list) { list->Report(); }

// The nodes reached from the list's own links, along Next: from Head, or
// round the ring from Nil, Nil first.
std::vector<const Node*> NextOf(const Node& node) { return {node.Next}; }

draw::Reached<Node> Reached(const LinkedListRec& list) { return {{list.Head}, NextOf}; }
draw::Reached<Node> Reached(const LinkedList& list) { return {{list.Head}, NextOf}; }
draw::Reached<Node> Reached(const SentinelList& list) { return {{list.Nil}, NextOf}; }

template <typename List>
constexpr bool kIsSentinelList = std::is_same_v<List, SentinelList>;
template <typename List>
constexpr bool kIsRecord = std::is_same_v<List, LinkedListRec>;

template <typename List>
class ListPlay : public Playground {
 public:
  std::span<const Command> Commands() const override { return kListCommands; }

  void Start(Narrator& narrator) override {
    if constexpr (kIsRecord<List>) {
      narrator.Code("LinkedListRec list{};");
      list_.Make(narrator);
      narrator.Call("Init(&list);", [&] { Init(list_.get()); });
    } else {
      narrator.Code(kIsSentinelList<List> ? "SentinelList list;" : "LinkedList list;");
      list_.Make(narrator);
    }
  }

  void Run(std::string_view command, const Arguments& arguments, Narrator& narrator) override {
    List* list = list_.get();
    const std::string value = std::to_string(arguments.Value);
    if (command == "insert") {
      narrator.Call(narrator.CallText("Insert", {value}), [&] { Insert(list, arguments.Value); });
    } else if (command == "delete") {
      const bool cursorWasOnIt = CursorOnListHolding(arguments.Value);
      narrator.Call(narrator.CallText("Delete", {value}), [&] { Delete(list, arguments.Value); });
      if (cursorWasOnIt && !CursorIsOnList()) {
        narrator.Note(
            "Current still holds the address of the node just freed: it dangles until "
            "the next Reset or Clear");
      }
    } else if (command == "search") {
      narrator.Returned(narrator.Call(narrator.CallText("Search", {value}),
                                      [&] { return Search(list, arguments.Value); }));
    } else if (command == "count") {
      narrator.Returned(narrator.Call(narrator.CallText("Count"), [&] { return Count(list); }));
    } else if (command == "isempty") {
      narrator.Returned(narrator.Call(narrator.CallText("IsEmpty"), [&] { return IsEmpty(list); }));
    } else if (command == "reset") {
      narrator.Call(narrator.CallText("Reset"), [&] { Reset(list); });
    } else if (command == "isend") {
      narrator.Returned(narrator.Call(narrator.CallText("IsEnd"), [&] { return IsEnd(list); }));
    } else if (command == "read") {
      if (ExplainCursor("Read", "gives 0", narrator)) {
        narrator.Returned(narrator.Call(narrator.CallText("Read"), [&] { return Read(list); }));
      }
    } else if (command == "advance") {
      if (ExplainCursor("Advance",
                        kIsSentinelList<List> ? "moves Current round to the first node"
                                              : "leaves Current null",
                        narrator)) {
        narrator.Call(narrator.CallText("Advance"), [&] { Advance(list); });
      }
    } else if (command == "clear") {
      narrator.Call(narrator.CallText("Clear"), [&] { Clear(list); });
    } else if (command == "report") {
      narrator.Call(narrator.CallText("Report"), [&] { Report(list); });
    }
  }

  draw::Drawing Draw(draw::Charset charset) const override {
    return draw::DrawText(*list_, charset);
  }
  draw::Picture Picture() const override { return draw::Draw(*list_); }

  void Finish(Narrator& narrator) override {
    if constexpr (kIsRecord<List>) {
      narrator.Call("Clear(&list);", [&] { Clear(list_.get()); });
      narrator.Code("}  // the end of list's scope");
    } else {
      narrator.Code(kIsSentinelList<List>
                        ? "}  // the end of list's scope: ~SentinelList() frees every node and Nil"
                        : "}  // the end of list's scope: ~LinkedList() frees every node");
    }
    list_.Unmake(narrator);
  }

 private:
  bool CursorIsOnList() const { return Reached(*list_).Holds(list_->Current); }

  // Whether the cursor stands on the frontmost node holding `value`, the one
  // Delete would free.
  bool CursorOnListHolding(int value) const {
    const auto reached = Reached(*list_);
    for (const Node* node : reached.Nodes()) {
      if (node != Nil() && node->Value == value) {
        return node == list_->Current;
      }
    }
    return false;
  }

  const Node* Nil() const {
    if constexpr (kIsSentinelList<List>) {
      return list_->Nil;
    } else {
      return nullptr;
    }
  }

  // Says what a call of `operation` at the cursor does when the call is
  // outside the contract (`atTheEnd`, when it is so at the end), and whether
  // to make it: not when Current dangles.
  bool ExplainCursor(const char* operation, const char* atTheEnd, Narrator& narrator) const {
    if (list_->Current == Nil()) {
      if (atTheEnd == nullptr) {
        return true;
      }
      narrator.Note(std::string("the cursor is at the end (Current is ") +
                    (kIsSentinelList<List> ? "Nil" : "null") + "): " + operation +
                    " is outside its contract; this list " + atTheEnd);
      return true;
    }
    if (!CursorIsOnList()) {
      narrator.Note(std::string("Current dangles: it holds the address of a freed node, not "
                                "one of the nodes reached from ") +
                    (kIsSentinelList<List> ? "Nil" : "Head") + ". " + operation +
                    " would read freed memory, so it is not called; reset puts the cursor back "
                    "on the list");
      return false;
    }
    return true;
  }

  Held<List> list_;
};

}  // namespace

std::unique_ptr<Playground> MakeLinkedListPlay(Form form) {
  if (form == Form::kRecord) {
    return std::make_unique<ListPlay<LinkedListRec>>();
  }
  return std::make_unique<ListPlay<LinkedList>>();
}

std::unique_ptr<Playground> MakeSentinelListPlay() {
  return std::make_unique<ListPlay<SentinelList>>();
}

}  // namespace ds::play
