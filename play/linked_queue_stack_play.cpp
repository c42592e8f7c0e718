// The linked queue and the linked stack, each in both forms.

#include <array>
#include <string>
#include <type_traits>

#include "containers/linked/linked_queue.h"
#include "containers/linked/linked_stack.h"
#include "draw/linked_dot.h"
#include "draw/text_reach.h"
#include "play/playground.h"
#include "text/literal.h"

namespace ds::play {
namespace {

// The names here must match the strings compared in LinkedQueuePlay::Run: a command listed but not
// handled there would do nothing, without an error.
constexpr std::array kQueueCommands{
    Command{"enqueue", Takes::kValue, "appends a node holding N behind Tail"},
    Command{"dequeue", Takes::kNothing, "removes the node at Head and gives its value"},
    Command{"front", Takes::kNothing, "the value at Head"},
    Command{"isempty", Takes::kNothing, "whether Head is null"},
    Command{"clear", Takes::kNothing, "frees every node"},
    Command{"report", Takes::kNothing, "prints Head, Tail and every node"},
};

// Tied in the same way to LinkedStackPlay::Run. Push takes a character where enqueue takes a
// number, so Run reads a different field of the arguments.
constexpr std::array kStackCommands{
    Command{"push", Takes::kCharacter, "puts a node holding C on top"},
    Command{"pop", Takes::kNothing, "removes the top node and gives its character"},
    Command{"peek", Takes::kNothing, "the character on top"},
    Command{"isempty", Takes::kNothing, "whether Top is null"},
    Command{"clear", Takes::kNothing, "frees every node"},
};

// The class forms called the way the record forms are.
void Enqueue(LinkedQueue* queue, int value) { queue->Enqueue(value); }
int Dequeue(LinkedQueue* queue) { return queue->Dequeue(); }
int Front(const LinkedQueue* queue) { return queue->Front(); }
bool IsEmpty(const LinkedQueue* queue) { return queue->IsEmpty(); }
void Clear(LinkedQueue* queue) { queue->Clear(); }
void Report(const LinkedQueue* queue) { queue->Report(); }

// IsEmpty and Clear are overloaded for queue and stack and told apart by the pointer type. These
// functions stand before the templates because ordinary name lookup in a template sees only what
// is declared ahead of it.
void Push(LinkedStack* stack, char value) { stack->Push(value); }
char Pop(LinkedStack* stack) { return stack->Pop(); }
char Peek(const LinkedStack* stack) { return stack->Peek(); }
bool IsEmpty(const LinkedStack* stack) { return stack->IsEmpty(); }
void Clear(LinkedStack* stack) { stack->Clear(); }

// Plays either form of the queue through the same free-function calls: the class reaches them by
// the forwarding functions above, so Run needs no case for the form. Only Start and Finish differ,
// by kIsRecord. Start makes the queue that Run and the drawing methods use, and Finish gives it
// up.
template <typename Queue>
class LinkedQueuePlay : public Playground {
  static constexpr bool kIsRecord = std::is_same_v<Queue, LinkedQueueRec>;

 public:
  std::span<const Command> Commands() const override { return kQueueCommands; }

  void Start(Narrator& narrator) override {
    // No forwarding Init is defined above for the class, whose constructor does the work. With if
    // constexpr the record's branch is not instantiated for it, so the call to Init need not
    // compile there.
    if constexpr (kIsRecord) {
      narrator.Code("LinkedQueueRec queue{};");
      queue_.Make(narrator);
      narrator.Call("Init(&queue);", [&] { Init(queue_.get()); });
    } else {
      narrator.Code("LinkedQueue queue;");
      queue_.Make(narrator);
    }
  }

  void Run(std::string_view command, const Arguments& arguments, Narrator& narrator) override {
    Queue* queue = queue_.get();
    // Commands are compared one by one. Each branch builds the call's text and passes a lambda
    // that does the work, so the narrator decides what surrounds the actual call. A name that
    // matches nothing falls through with no effect.
    if (command == "enqueue") {
      narrator.Call(narrator.CallText("Enqueue", {std::to_string(arguments.Value)}),
                    [&] { Enqueue(queue, arguments.Value); });
    } else if (command == "dequeue") {
      // The note has to precede the call: afterwards an empty queue could also be one whose last
      // node was just removed.
      ExplainEmpty("Dequeue", narrator);
      // Saved before Dequeue changes Head. The null test keeps an empty queue, where both pointers
      // may be null and so equal, from counting as one with a last node.
      const bool lastNode = queue->Head != nullptr && queue->Head == queue->Tail;
      // The inner Call runs the operation and gives back its result, which Returned then takes.
      narrator.Returned(
          narrator.Call(narrator.CallText("Dequeue"), [&] { return Dequeue(queue); }));
      if (lastNode) {
        narrator.Note(
            "Tail still holds the address of the node just freed; Enqueue on an empty "
            "queue sets Head and never follows it");
      }
    } else if (command == "front") {
      ExplainEmpty("Front", narrator);
      narrator.Returned(narrator.Call(narrator.CallText("Front"), [&] { return Front(queue); }));
    } else if (command == "isempty") {
      narrator.Returned(
          narrator.Call(narrator.CallText("IsEmpty"), [&] { return IsEmpty(queue); }));
    } else if (command == "clear") {
      narrator.Call(narrator.CallText("Clear"), [&] { Clear(queue); });
    } else if (command == "report") {
      narrator.Call(narrator.CallText("Report"), [&] { Report(queue); });
    }
  }

  draw::Drawing Draw(draw::Charset charset) const override {
    return draw::DrawText(*queue_, charset);
  }
  draw::Picture Picture() const override { return draw::Draw(*queue_); }

  void Finish(Narrator& narrator) override {
    if constexpr (kIsRecord) {
      // Clear has to come before Unmake, since it works on the record's Head to free the nodes.
      // The class leaves this to its destructor.
      narrator.Call("Clear(&queue);", [&] { Clear(queue_.get()); });
      narrator.Code("}  // the end of queue's scope");
    } else {
      narrator.Code("}  // the end of queue's scope: ~LinkedQueue() frees every node");
    }
    queue_.Unmake(narrator);
  }

 private:
  void ExplainEmpty(const char* operation, Narrator& narrator) const {
    // Head alone decides emptiness. Tail can't, as it may still hold the address of a freed node
    // after the last Dequeue.
    if (queue_->Head == nullptr) {
      narrator.Note(std::string("the queue is empty: ") + operation +
                    " is outside its contract; this queue gives 0 and changes nothing");
    }
  }

  Held<Queue> queue_;
};

// The stack's counterpart, built the same way: shared calls in Run, and a difference between the
// forms only in Start and Finish. The nodes hold characters, and Top is the one pointer that tells
// whether there are any.
template <typename Stack>
class LinkedStackPlay : public Playground {
  static constexpr bool kIsRecord = std::is_same_v<Stack, LinkedStackRec>;

 public:
  std::span<const Command> Commands() const override { return kStackCommands; }

  void Start(Narrator& narrator) override {
    // As with the queue, only the record gets an Init, and only after Make has given it an
    // address.
    if constexpr (kIsRecord) {
      narrator.Code("LinkedStackRec stack{};");
      stack_.Make(narrator);
      narrator.Call("Init(&stack);", [&] { Init(stack_.get()); });
    } else {
      narrator.Code("LinkedStack stack;");
      stack_.Make(narrator);
    }
  }

  void Run(std::string_view command, const Arguments& arguments, Narrator& narrator) override {
    Stack* stack = stack_.get();
    if (command == "push") {
      // The shown call holds the character as a literal, while the lambda passes the raw character
      // itself.
      narrator.Call(narrator.CallText("Push", {text::CharLiteral(arguments.Character)}),
                    [&] { Push(stack, arguments.Character); });
    } else if (command == "pop") {
      // Asked before the call, while Top still tells whether there is a node to remove.
      ExplainEmpty("Pop", narrator);
      narrator.Returned(narrator.Call(narrator.CallText("Pop"), [&] { return Pop(stack); }));
    } else if (command == "peek") {
      ExplainEmpty("Peek", narrator);
      narrator.Returned(narrator.Call(narrator.CallText("Peek"), [&] { return Peek(stack); }));
    } else if (command == "isempty") {
      narrator.Returned(
          narrator.Call(narrator.CallText("IsEmpty"), [&] { return IsEmpty(stack); }));
    } else if (command == "clear") {
      narrator.Call(narrator.CallText("Clear"), [&] { Clear(stack); });
    }
  }

  draw::Drawing Draw(draw::Charset charset) const override {
    return draw::DrawText(*stack_, charset);
  }
  draw::Picture Picture() const override { return draw::Draw(*stack_); }

  void Finish(Narrator& narrator) override {
    if constexpr (kIsRecord) {
      // Frees the record's nodes while the record is still there; Unmake follows below for both
      // forms.
      narrator.Call("Clear(&stack);", [&] { Clear(stack_.get()); });
      narrator.Code("}  // the end of stack's scope");
    } else {
      narrator.Code("}  // the end of stack's scope: ~LinkedStack() frees every node");
    }
    stack_.Unmake(narrator);
  }

 private:
  void ExplainEmpty(const char* operation, Narrator& narrator) const {
    // An empty stack answers '\0', which a pushed node may hold as well, so the note is what tells
    // the two cases apart.
    if (stack_->Top == nullptr) {
      narrator.Note(std::string("the stack is empty: ") + operation +
                    " is outside its contract; this stack gives '\\0' and changes nothing");
    }
  }

  Held<Stack> stack_;
};

}  // namespace

// Turns the run-time form into a template argument; the caller owns the result and sees only the
// Playground interface. Nothing is built in the new object until its Start is called.
std::unique_ptr<Playground> MakeLinkedQueuePlay(Form form) {
  if (form == Form::kRecord) {
    return std::make_unique<LinkedQueuePlay<LinkedQueueRec>>();
  }
  return std::make_unique<LinkedQueuePlay<LinkedQueue>>();
}

// Same choice for the stack: kRecord gives the record, any other form the class.
std::unique_ptr<Playground> MakeLinkedStackPlay(Form form) {
  if (form == Form::kRecord) {
    return std::make_unique<LinkedStackPlay<LinkedStackRec>>();
  }
  return std::make_unique<LinkedStackPlay<LinkedStack>>();
}

}  // namespace ds::play
