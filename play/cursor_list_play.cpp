// The cursor list: five slots of one array, linked by index, a record only.

#include <span>
#include <string>

#include "containers/array/cursor_list.h"
#include "draw/cursor_list_dot.h"
#include "draw/text_structures.h"
#include "draw/walks.h"
#include "play/operation.h"
#include "play/pointers.h"
#include "play/step_text.h"
#include "view/cursor_list_view.h"

namespace ds::play {
namespace {

// What an index field holds when it names no slot.
constexpr int kNoSlot = -1;

// Membership follows the links from Head, not the index's range: slot 3 lies within the array
// whether or not the list holds it.
bool OnList(const CursorList& list, int slot) { return draw::OnCursorChain(list, list.Head, slot); }
// The same walk from Free. A slot that AllocateSlot has handed out is on neither chain, so a false
// here does not mean the list holds it.
bool OnFreeChain(const CursorList& list, int slot) {
  return draw::OnCursorChain(list, list.Free, slot);
}

// Plays one CursorList by typed commands, each matched to a table row whose guard, if it has one,
// runs around the call. Start makes the record and must come before the methods that read it;
// Finish ends it. The guards here only add notes and go on to make the call, even outside the
// contract.
class CursorListPlay : public TablePlayground<CursorListPlay> {
 public:
  static std::span<const Operation<CursorListPlay>> Operations() {
    // Static, so that the span returned below stays valid after the function ends. Run takes the
    // first row whose name matches, so a second row of the same name would never be reached.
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

  // The text "list" matches the variable that Start's code line declares.
  void Name(stepping::Step& step, const view::Shown& shown) const override {
    names_(step, shown, *list_, "list");
  }

  void Start(TranscriptWriter& transcript) override {
    transcript.Code("CursorList list{};");
    list_.Make(transcript);
    // Init follows Make because it needs the record's address. Zeroed indexes would not spell an
    // empty list: 0 names a real slot, and only -1 names none.
    transcript.Call("Init(&list);", [&] { Init(list_.get()); });
  }

  draw::Drawing Draw(draw::Charset charset, draw::Ink ink) const override {
    return draw::DrawText(*list_, charset, ink);
  }
  draw::Drawing DrawStep(draw::Charset charset, draw::Ink ink,
                         const draw::Overlay& overlay) const override {
    return draw::DrawText(*list_, charset, ink, overlay);
  }
  draw::Picture Picture() const override { return draw::Draw(*list_); }
  draw::Picture PictureUnder(const draw::Overlay& overlay) const override {
    return draw::DrawUnder(*list_, overlay);
  }

  // No Clear call is needed before Unmake: the slots are part of the record itself.
  void Finish(TranscriptWriter& transcript) override {
    transcript.Code("}  // the end of list's scope: the record holds no heap");
    list_.Unmake(transcript);
  }

  std::vector<std::string_view> PointerNames() const override {
    return {"Head", "Free", "Current"};
  }
  std::vector<std::string_view> LinkNames() const override { return {"Next", "Prev"}; }

  // A slot's links are read only from a slot of the array; -1, no slot,
  // ends a chain.
  Where Follow(std::string_view pointer, std::span<const std::string> links) const override {
    // A name other than Head or Free is taken as Current, so callers should pass only what
    // PointerNames lists.
    int slot = pointer == "Head" ? list_->Head : pointer == "Free" ? list_->Free : list_->Current;
    std::string path(pointer);
    for (const std::string& link : links) {
      // Tested before each link is read. With Head at 2 and slot 2's Next at -1, Head->Next
      // answers -1, while Head->Next->Next stops at its second link and reports that Head->Next is
      // -1.
      if (slot < 0 || slot >= kCursorListCapacity) {
        return {"", path + " is " + std::to_string(slot) + ", not a slot: " + path + "->" + link +
                        " would read outside the array"};
      }
      // A link other than Next is read as Prev, in step with LinkNames.
      slot = link == "Next" ? list_->Data[slot].Next : list_->Data[slot].Prev;
      path += "->" + link;
    }
    // Reaching -1 is a valid answer as long as no further link is followed from it. With no links
    // at all, the answer is the pointer's own index.
    return {AnswerWord(slot), "", slot == kNoSlot ? Stands::kAtEnd : Stands::kOnValue};
  }

  std::vector<std::string> Contents() const override {
    std::vector<std::string> values;
    // Values come in list order, not array order: with Head at 4 and slot 4's Next at 1, slot 4's
    // value precedes slot 1's. Free slots are left out.
    for (const int slot : draw::CursorChain(*list_, list_->Head)) {
      values.push_back(AnswerWord(list_->Data[slot].Value));
    }
    return values;
  }

 private:
  void ExplainFull(const Arguments&, TranscriptWriter& transcript, Proceed call) {
    // Tested before the call: an Insert that takes the last free slot succeeds and leaves Free at
    // -1, so a later test would call that one full too.
    if (list_->Free == kNoSlot) {
      transcript.Note(
          "the list is full (Free is -1): Insert is outside its contract; this list "
          "writes \"List is full\" on standard error and changes nothing");
    }
    call();
  }

  void NoteFreedCursor(const Arguments&, TranscriptWriter& transcript, Proceed call) {
    const int current = list_->Current;
    // Remembered so that a cursor already off the list before this Delete is not reported as freed
    // by it.
    const bool cursorOnList = OnList(*list_, current);
    call();
    // If Current is 2 and the Delete frees slot 2, the saved index is no longer on Head's chain
    // and the note is written. Freeing another slot leaves it there, and nothing is said.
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

  // Shared by Read and Advance. The cursor has three cases: at -1, off the list, or on it, which
  // needs no note. The text in atTheEnd serves only the first.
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
    // Saved because the call moves Free on. A value of -1 means there was no slot to take, so no
    // note follows.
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
    // The range comes first, so the chains are searched only for real slots. With five slots, 5
    // gives "5 is not a slot of the array (0 to 4)".
    if (slot < 0 || slot >= kCursorListCapacity) {
      where = "is not a slot of the array (0 to " + std::to_string(kCursorListCapacity - 1) + ")";
    } else if (OnList(*list_, slot)) {
      where = "is on the list";
    } else if (OnFreeChain(*list_, slot)) {
      where = "is on the free chain already";
    }
    // Still empty only for a slot on neither chain, the one case in which ReleaseSlot is within
    // its contract.
    if (!where.empty()) {
      transcript.Note(std::to_string(slot) + " " + where +
                      ": ReleaseSlot is outside its contract; this list changes nothing");
    }
    call();
  }

  Held<CursorList> list_;
  view::Names<CursorList> names_;
};

}  // namespace

// A constexpr object at namespace scope has internal linkage by default; extern lets other source
// files refer to it.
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
