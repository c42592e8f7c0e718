// The cursor list: five slots of one array, linked by index, a record only.

#include <optional>
#include <span>
#include <string>

#include "containers/array/cursor_list.h"
#include "draw/walks.h"
#include "play/operation.h"
#include "view/cursor_list_view.h"

namespace ds::play {
namespace {

constexpr int kNoSlot = view::CursorListView::kNoSlot;

bool OnList(const CursorList& list, int slot) { return draw::OnCursorChain(list, list.Head, slot); }
bool OnFreeChain(const CursorList& list, int slot) {
  return draw::OnCursorChain(list, list.Free, slot);
}

class CursorListPlay : public TablePlayground<CursorListPlay> {
 public:
  static std::span<const Operation<CursorListPlay>> Operations() {
    static constexpr Operation<CursorListPlay> kOperations[] = {
        {"insert", Value{}, "puts N in a slot from the free chain, at the front", DS_CALL(Insert),
         Guard<&CursorListPlay::ExplainFull>{}},
        {"delete", Value{}, "removes the frontmost N and gives its slot back", DS_CALL(Delete),
         Guard<&CursorListPlay::NoteFreedCursor>{}},
        {"search", Value{}, "whether some slot of the list holds N", DS_CALL(Search)},
        {"count", None{}, "the number of elements", DS_CALL(Count)},
        {"isempty", None{}, "whether Head is -1", DS_CALL(IsEmpty)},
        {"reset", None{}, "puts the cursor on the first slot", DS_CALL(Reset)},
        {"isend", None{}, "whether Current is -1", DS_CALL(IsEnd)},
        {"read", None{}, "the value of the slot at Current", DS_CALL(Read),
         Guard<&CursorListPlay::ExplainRead>{}},
        {"advance", None{}, "moves Current to its slot's Next", DS_CALL(Advance),
         Guard<&CursorListPlay::ExplainAdvance>{}},
        {"clear", None{}, "every slot back on the free chain", DS_CALL(Clear)},
        {"allocateslot", None{}, "takes the first slot of the free chain", DS_CALL(AllocateSlot),
         Guard<&CursorListPlay::NoteTakenSlot>{}},
        {"releaseslot", Value{}, "puts slot N at the front of the free chain", DS_CALL(ReleaseSlot),
         Guard<&CursorListPlay::ExplainRelease>{}},
        {"report", None{}, "prints Head, Current, Free and every slot", DS_CALL(Report)},
    };
    return kOperations;
  }

  CursorList& Structure() { return *list_; }

  void Start(TranscriptWriter& transcript) override {
    transcript.Code("CursorList list{};");
    view_.emplace(list_.Make(transcript));
    transcript.Call("Init(&list);", [&] { Init(list_.get()); });
  }

  void Finish(TranscriptWriter& transcript) override {
    transcript.Code("}  // the end of list's scope: the record holds no heap");
    view_.reset();
    list_.Unmake(transcript);
  }

  const view::StructureView& View() const override { return *view_; }

 private:
  void ExplainFull(const Arguments&, TranscriptWriter& transcript, Proceed call) {
    if (list_->Free == kNoSlot) {
      transcript.Note(
          "the list is full (Free is -1): Insert is outside its contract; this list "
          "writes \"List is full\" on standard error and changes nothing");
    }
    call();
  }

  void NoteFreedCursor(const Arguments&, TranscriptWriter& transcript, Proceed call) {
    const int current = list_->Current;
    const bool cursorOnList = OnList(*list_, current);
    call();
    if (cursorOnList && !OnList(*list_, current)) {
      transcript.Note("Current still names slot " + std::to_string(current) +
                      ", now at the front of the free chain; reset before reading on");
    }
  }

  void ExplainRead(const Arguments&, TranscriptWriter& transcript, Proceed call) {
    ExplainCursor("Read", "gives 0", transcript);
    call();
  }

  void ExplainAdvance(const Arguments&, TranscriptWriter& transcript, Proceed call) {
    ExplainCursor("Advance", "leaves Current at -1", transcript);
    call();
  }

  void ExplainCursor(const char* operation, const char* atTheEnd,
                     TranscriptWriter& transcript) const {
    const int current = list_->Current;
    if (current == kNoSlot) {
      transcript.Note(std::string("the cursor is at the end (Current is -1): ") + operation +
                      " is outside its contract; this list " + atTheEnd);
    } else if (!OnList(*list_, current)) {
      transcript.Note("Current names slot " + std::to_string(current) +
                      ", which is not on the list: " + operation +
                      " is outside its contract; the slot is still part of the array, so this "
                      "list reads what it last held");
    }
  }

  void NoteTakenSlot(const Arguments&, TranscriptWriter& transcript, Proceed call) {
    const int free = list_->Free;
    call();
    if (free >= 0) {
      transcript.Note("slot " + std::to_string(free) +
                      " is on neither chain now: only ReleaseSlot gives it back");
    }
  }

  void ExplainRelease(const Arguments& arguments, TranscriptWriter& transcript, Proceed call) {
    const int slot = arguments.Value;
    std::string where;
    if (slot < 0 || slot >= kCursorListCapacity) {
      where = "is not a slot of the array (0 to " + std::to_string(kCursorListCapacity - 1) + ")";
    } else if (OnList(*list_, slot)) {
      where = "is on the list";
    } else if (OnFreeChain(*list_, slot)) {
      where = "is on the free chain already";
    }
    if (!where.empty()) {
      transcript.Note(std::to_string(slot) + " " + where +
                      ": ReleaseSlot is outside its contract; this list changes nothing");
    }
    call();
  }

  Held<CursorList> list_;
  std::optional<view::CursorListView> view_;
};

}  // namespace

extern constexpr StructureInfo kCursorListPlay{
    "cursor-list",
    "five slots of one array linked by index, with a free chain",
    "list",
    true,
    false,
    false,
    false,
    [](Form, const Sizes&) -> std::unique_ptr<Playground> {
      return std::make_unique<CursorListPlay>();
    }};

}  // namespace ds::play
