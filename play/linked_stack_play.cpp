// The linked stack: LinkedStackRec, a record, and LinkedStack, a class.

#include <array>
#include <span>
#include <string>

#include "containers/linked/linked_stack.h"
#include "draw/linked_dot.h"
#include "draw/text_structures.h"
#include "draw/walks.h"
#include "play/operation.h"
#include "play/pointers.h"
#include "play/step_text.h"
#include "view/linked_stack_view.h"
#include "view/step_pictures.h"

namespace ds::play {
namespace {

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

  void Name(stepping::Step& step, const view::Shown& shown) const override {
    names_(step, shown, *stack_, "stack");
  }

  void Start(TranscriptWriter& transcript) override {
    if constexpr (Record<Stack>) {
      transcript.Code("LinkedStackRec stack{};");
      stack_.Make(transcript);
      transcript.Call("Init(&stack);", [&] { Init(stack_.get()); });
    } else {
      transcript.Code("LinkedStack stack;");
      stack_.Make(transcript);
    }
  }

  draw::Drawing Draw(draw::Charset charset, draw::Ink /*ink*/) const override {
    return draw::DrawText(*stack_, charset);
  }
  bool SameStepState(const draw::Overlay& overlay, PictureState& state,
                     bool unchanged) const override {
    return view::StateOf<StackNode>(
        {stack_->Top}, "StackNode*",
        [](const StackNode& node) { return std::array<const StackNode*, 1>{node.Next}; },
        [](const StackNode& node) {
          return std::array<std::uintptr_t, 2>{
              static_cast<std::uintptr_t>(static_cast<unsigned char>(node.Value)),
              stepping::AddressOf(node.Next)};
        },
        overlay, {stepping::AddressOf(stack_->Top)}, state, unchanged);
  }
  draw::Drawing DrawStep(draw::Charset charset, draw::Ink /*ink*/,
                         const draw::Overlay& overlay) const override {
    return draw::DrawText(*stack_, charset, overlay);
  }
  draw::Picture Picture() const override { return draw::Draw(*stack_); }
  draw::Picture PictureUnder(const draw::Overlay& overlay) const override {
    return draw::DrawUnder(*stack_, overlay);
  }

  void Finish(TranscriptWriter& transcript) override {
    if constexpr (Record<Stack>) {
      transcript.Call("Clear(&stack);", [&] { Clear(stack_.get()); });
      transcript.Code("}  // the end of stack's scope");
    } else {
      transcript.Code("}  // the end of stack's scope: ~LinkedStack() frees every node");
    }
    stack_.Unmake(transcript);
  }

  std::vector<std::string_view> PointerNames() const override { return {"Top"}; }
  std::vector<std::string_view> LinkNames() const override { return {"Next"}; }

  Where Follow(std::string_view pointer, std::span<const std::string> links) const override {
    return FollowNodes(
        Reached(), pointer, stack_->Top, false, links,
        [](const StackNode& node, const std::string&) { return node.Next; },
        [](const StackNode& node) { return AnswerWord(node.Value); });
  }

  std::vector<std::string> Contents() const override {
    std::vector<std::string> characters;
    const auto reached = Reached();
    for (const StackNode* node : reached.Nodes()) {
      characters.push_back(AnswerWord(node->Value));
    }
    return characters;
  }

 private:
  void ExplainEmpty(const Arguments&, TranscriptWriter& transcript, Proceed call) {
    if (stack_->Top == nullptr) {
      transcript.Note(std::string("the stack is empty: ") + std::string(call.Function()) +
                      " is outside its contract; this stack gives '\\0' and changes nothing");
    }
    call();
  }

  draw::Reached<StackNode> Reached() const {
    return draw::ReachedAlongNext<StackNode>(stack_->Top);
  }

  Held<Stack> stack_;
  view::Names<Stack> names_;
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
      if (form == Form::kRecord) {
        return std::make_unique<LinkedStackPlay<LinkedStackRec>>();
      }
      return std::make_unique<LinkedStackPlay<LinkedStack>>();
    }};

}  // namespace ds::play
