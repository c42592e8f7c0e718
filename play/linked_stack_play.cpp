// The linked stack: LinkedStackRec, a record, and LinkedStack, a class.

#include <optional>
#include <span>
#include <string>

#include "containers/linked/linked_stack.h"
#include "play/operation.h"
#include "view/linked_stack_view.h"

namespace ds::play {
namespace {

// Plays a linked stack of characters in either form, from a single table. For a record, Start and
// Finish write and make the Init and Clear calls; for a class, they leave that work to the
// constructor and destructor. The view is built on the stack once it is made and dropped before it
// is unmade, so it is usable only between the two.
template <typename Stack>
class LinkedStackPlay : public TablePlayground<LinkedStackPlay<Stack>> {
 public:
  static std::span<const Operation<LinkedStackPlay>> Operations() {
    static constexpr Operation<LinkedStackPlay> kOperations[] = {
        {"push", Character{}, "puts a node holding C on top", DS_CALL(Push)},
        {"pop", None{}, "removes the top node and gives its character", DS_CALL(Pop),
         Guard<&LinkedStackPlay::ExplainEmpty>{}},
        {"peek", None{}, "the character on top", DS_CALL(Peek),
         Guard<&LinkedStackPlay::ExplainEmpty>{}},
        {"isempty", None{}, "whether Top is null", DS_CALL(IsEmpty)},
        {"clear", None{}, "frees every node", DS_CALL(Clear)},
    };
    return kOperations;
  }

  Stack& Structure() { return *stack_; }

  void Start(TranscriptWriter& transcript) override {
    if constexpr (Record<Stack>) {
      transcript.Code("LinkedStackRec stack{};");
      view_.emplace(stack_.Make(transcript));
      transcript.Call("Init(&stack);", [&] { Init(stack_.get()); });
    } else {
      transcript.Code("LinkedStack stack;");
      view_.emplace(stack_.Make(transcript));
    }
  }

  void Finish(TranscriptWriter& transcript) override {
    if constexpr (Record<Stack>) {
      // Frees the nodes while the record still holds Top; the class form has its destructor do
      // this.
      transcript.Call("Clear(&stack);", [&] { Clear(stack_.get()); });
      transcript.Code("}  // the end of stack's scope");
    } else {
      transcript.Code("}  // the end of stack's scope: ~LinkedStack() frees every node");
    }
    view_.reset();
    stack_.Unmake(transcript);
  }

  const view::StructureView& View() const override { return *view_; }

 private:
  // Guards both pop and peek: call.Function() puts the right name, "Pop" or "Peek", in the note.
  void ExplainEmpty(const Arguments&, TranscriptWriter& transcript, Proceed call) {
    // Tested before the call, since popping the only node also leaves Top null. The note tells an
    // empty stack's '\0' from a stored one.
    if (stack_->Top == nullptr) {
      transcript.Note(std::string("the stack is empty: ") + std::string(call.Function()) +
                      " is outside its contract; this stack gives '\\0' and changes nothing");
    }
    call();
  }

  Held<Stack> stack_;
  std::optional<view::LinkedStackView<Stack>> view_;
};

}  // namespace

extern constexpr StructureInfo kLinkedStackPlay{
    "linked-stack",
    "a stack of character nodes",
    "stack",
    true,
    true,
    false,
    false,
    [](Form form, const Sizes&) -> std::unique_ptr<Playground> {
      // Turns the run-time form into a compile-time type, which the if constexpr branches in Start
      // and Finish depend on.
      if (form == Form::kRecord) {
        return std::make_unique<LinkedStackPlay<LinkedStackRec>>();
      }
      return std::make_unique<LinkedStackPlay<LinkedStack>>();
    }};

}  // namespace ds::play
