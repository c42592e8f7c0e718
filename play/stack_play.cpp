// The array stack: StaticStack, a record, and ArrayStack, a class.

#include <optional>
#include <span>
#include <string>

#include "containers/array/array_stack.h"
#include "play/operation.h"
#include "view/stack_view.h"

namespace ds::play {
namespace {

// Plays one form of the stack, record or class, through a single table of operations. Start makes
// the stack and then the view built from it, and Finish drops them in the opposite order. View()
// dereferences an optional that is filled only between those two calls.
template <typename Stack>
class StackPlay : public TablePlayground<StackPlay<Stack>> {
 public:
  static std::span<const Operation<StackPlay>> Operations() {
    // Static, because the span handed back points into this array and must outlive the call.
    static constexpr Operation<StackPlay> kOperations[] = {
        {"push", Character{}, "writes C at Top and counts it", DS_CALL(Push),
         Guard<&StackPlay::ExplainFull>{}},
        {"pop", None{}, "takes the top character off and gives it", DS_CALL(Pop),
         Guard<&StackPlay::ExplainEmpty>{}},
        {"peek", None{}, "the top character", DS_CALL(Peek), Guard<&StackPlay::ExplainEmpty>{}},
        {"isempty", None{}, "whether Top is 0", DS_CALL(IsEmpty)},
        {"isfull", None{}, "whether every slot holds a character", DS_CALL(IsFull)},
        {"clear", None{}, "sets Top to 0; the slots keep their characters", DS_CALL(Clear)},
    };
    return kOperations;
  }

  explicit StackPlay(std::optional<int> capacity) : capacity_(capacity) {}

  Stack& Structure() { return *stack_; }

  void Start(TranscriptWriter& transcript) override {
    // Decided at compile time, so the call of Init is never instantiated for the class, nor the
    // constructor argument for the record. The record form leaves capacity_ unread.
    if constexpr (Record<Stack>) {
      transcript.Code("StaticStack stack{};");
      view_.emplace(stack_.Make(transcript));
      // Capacity is tested for presence, not value: a given 0 is still passed on.
      transcript.Call("Init(&stack);", [&] { Init(stack_.get()); });
    } else if (capacity_) {
      transcript.Code("ArrayStack stack(" + std::to_string(*capacity_) + ");");
      view_.emplace(stack_.Make(transcript, *capacity_));
    } else {
      transcript.Code("ArrayStack stack;");
      view_.emplace(stack_.Make(transcript));
    }
  }

  void Finish(TranscriptWriter& transcript) override {
    transcript.Code(Record<Stack> ? "}  // the end of stack's scope: the record holds no heap"
                                  : "}  // the end of stack's scope: ~ArrayStack() frees Data");
    // The view was built from the stack, so it goes before the stack does.
    view_.reset();
    stack_.Unmake(transcript);
  }

  const view::StructureView& View() const override { return *view_; }

 private:
  void ExplainFull(const Arguments&, TranscriptWriter& transcript, Proceed call) {
    // Asked before the call, which may change the answer: a pop of the only character leaves the
    // stack empty, yet was within its contract. The note only explains; the call goes ahead either
    // way.
    if (DS_CALL(IsFull).Calls(*stack_)) {
      transcript.Note(
          "the stack is full: Push is outside its contract; this stack refuses it "
          "and changes nothing");
    }
    call();
  }

  void ExplainEmpty(const Arguments&, TranscriptWriter& transcript, Proceed call) {
    if (DS_CALL(IsEmpty).Calls(*stack_)) {
      // Pop and peek share this guard, so the name comes from the call itself.
      transcript.Note(std::string("the stack is empty: ") + std::string(call.Function()) +
                      " is outside its contract; this stack gives '\\0' and changes nothing");
    }
    call();
  }

  std::optional<int> capacity_;
  Held<Stack> stack_;
  std::optional<view::StackView<Stack>> view_;
};

}  // namespace

// A constexpr object at namespace scope has internal linkage by default; extern lets other source
// files link to it.
extern constexpr StructureInfo kStackPlay{
    "stack",
    "a stack of characters in an array",
    "stack",
    true,
    true,
    true,
    false,
    [](Form form, const Sizes& sizes) -> std::unique_ptr<Playground> {
      // Turns the run-time form into one of two template instantiations; any form but kRecord gets
      // the class.
      if (form == Form::kRecord) {
        return std::make_unique<StackPlay<StaticStack>>(sizes.Capacity);
      }
      return std::make_unique<StackPlay<ArrayStack>>(sizes.Capacity);
    }};

}  // namespace ds::play
