// The containers kept in one array: the cursor list, the circular queues and
// the array stacks.

#include <array>
#include <string>
#include <type_traits>

#include "containers/array/array_stack.h"
#include "containers/array/circular_queue.h"
#include "containers/array/cursor_list.h"
#include "draw/cursor_list_dot.h"
#include "draw/queue_dot.h"
#include "draw/stack_dot.h"
#include "play/playground.h"
#include "text/literal.h"

namespace ds::play {
namespace {

// Each word here has to match a string that CursorListPlay::Run compares with; a word with no
// branch there would run nothing and give no message. The rows marked kValue are the ones whose
// branches read arguments.Value.
constexpr std::array kCursorListCommands{
    Command{"insert", Takes::kValue, "puts N in a slot from the free chain, at the front"},
    Command{"delete", Takes::kValue, "removes the frontmost N and gives its slot back"},
    Command{"search", Takes::kValue, "whether some slot of the list holds N"},
    Command{"count", Takes::kNothing, "the number of elements"},
    Command{"isempty", Takes::kNothing, "whether Head is -1"},
    Command{"reset", Takes::kNothing, "puts the cursor on the first slot"},
    Command{"isend", Takes::kNothing, "whether Current is -1"},
    Command{"read", Takes::kNothing, "the value of the slot at Current"},
    Command{"advance", Takes::kNothing, "moves Current to its slot's Next"},
    Command{"clear", Takes::kNothing, "every slot back on the free chain"},
    Command{"allocateslot", Takes::kNothing, "takes the first slot of the free chain"},
    Command{"releaseslot", Takes::kValue, "puts slot N at the front of the free chain"},
    Command{"report", Takes::kNothing, "prints Head, Current, Free and every slot"},
};

// Both queue forms share this table. Since empty means Head equals Tail, full has to mean
// something else, and that costs one slot: in an array of 4 slots with Head 0 and Tail 3, the slot
// after Tail is 0, so the queue is full with 3 values.
constexpr std::array kQueueCommands{
    Command{"enqueue", Takes::kValue, "writes N at Tail and moves Tail on"},
    Command{"dequeue", Takes::kNothing, "gives the value at Head and moves Head on"},
    Command{"front", Takes::kNothing, "the value at Head"},
    Command{"isempty", Takes::kNothing, "whether Head equals Tail"},
    Command{"isfull", Takes::kNothing, "whether the slot after Tail is Head"},
    Command{"clear", Takes::kNothing, "sets Head and Tail to 0; the slots keep their values"},
    Command{"report", Takes::kNothing, "prints Head, Tail and every slot"},
};

// push takes a character, so StackPlay::Run reads arguments.Character for it and not
// arguments.Value. There is no report row, and Run has no branch for one.
constexpr std::array kStackCommands{
    Command{"push", Takes::kCharacter, "writes C at Top and counts it"},
    Command{"pop", Takes::kNothing, "takes the top character off and gives it"},
    Command{"peek", Takes::kNothing, "the top character"},
    Command{"isempty", Takes::kNothing, "whether Top is 0"},
    Command{"isfull", Takes::kNothing, "whether every slot holds a character"},
    Command{"clear", Takes::kNothing, "sets Top to 0; the slots keep their characters"},
};

// Whether `slot` is on the list chain of the cursor list.
bool OnList(const CursorList& list, int slot) {
  int at = list.Head;
  // The range test ends the walk at -1 and is made before Data[at] is read, so a Next outside the
  // array is not used as an index. The step count allows one visit for each slot, which ends the
  // walk even if the chain loops.
  for (int steps = 0; at >= 0 && at < kCursorListCapacity && steps < kCursorListCapacity; ++steps) {
    // Only indexes inside the array get this far, so asking about -1 gives false. The delete
    // branch of Run relies on that when Current is -1.
    if (at == slot) {
      return true;
    }
    at = list.Data[at].Next;
  }
  return false;
}

// The same bounded walk as OnList, begun at Free. It is not the opposite of OnList: a slot handed
// out by AllocateSlot is on neither chain, which is why ExplainRelease asks both.
bool OnFreeChain(const CursorList& list, int slot) {
  int at = list.Free;
  for (int steps = 0; at >= 0 && at < kCursorListCapacity && steps < kCursorListCapacity; ++steps) {
    if (at == slot) {
      return true;
    }
    at = list.Data[at].Next;
  }
  return false;
}

// Run checks the state a command depends on, writes a note if the call is outside its contract,
// and still makes the call. Each narrator.Call gets the text to show and a lambda that does the
// work; nothing ties the two together, so a change to one needs the same change to the other.
class CursorListPlay : public Playground {
 public:
  std::span<const Command> Commands() const override { return kCursorListCommands; }

  void Start(Narrator& narrator) override {
    narrator.Code("CursorList list{};");
    // The record is made between its declaration and Init, because the lambda for Init takes its
    // address from list_.
    list_.Make(narrator);
    narrator.Call("Init(&list);", [&] { Init(list_.get()); });
  }

  void Run(std::string_view command, const Arguments& arguments, Narrator& narrator) override {
    CursorList* list = list_.get();
    const std::string value = std::to_string(arguments.Value);
    if (command == "insert") {
      // This has to be asked before the call: an Insert that takes the last free slot succeeds and
      // leaves Free at -1, and would be reported as refused if the test came after it.
      if (list->Free == -1) {
        narrator.Note(
            "the list is full (Free is -1): Insert is outside its contract; this list "
            "writes \"List is full\" on standard error and changes nothing");
      }
      narrator.Call(narrator.CallText("Insert", {value}), [&] { Insert(list, arguments.Value); });
    } else if (command == "delete") {
      // Both values are taken before Delete, since afterwards the chain no longer tells whether
      // the cursor's slot had been on it.
      const int current = list->Current;
      const bool cursorOnList = OnList(*list, current);
      narrator.Call(narrator.CallText("Delete", {value}), [&] { Delete(list, arguments.Value); });
      // True only when this very call took the cursor's slot away. With the list going through
      // slots 4, 2, 1 and Current at 2, deleting the value in slot 2 gives the note, while
      // deleting the one in slot 4 does not. A cursor at -1 or already off the list gives none.
      if (cursorOnList && !OnList(*list, current)) {
        narrator.Note("Current still names slot " + std::to_string(current) +
                      ", now at the front of the free chain; reset before reading on");
      }
    } else if (command == "search") {
      // Call hands back what the lambda returns, so the operation has run by the time Returned
      // writes its result.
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
      ExplainCursor("Read", "gives 0", narrator);
      narrator.Returned(narrator.Call(narrator.CallText("Read"), [&] { return Read(list); }));
    } else if (command == "advance") {
      // Asked before the call because Advance changes Current; asked later, the note would judge
      // the slot moved to and not the one moved from.
      ExplainCursor("Advance", "leaves Current at -1", narrator);
      narrator.Call(narrator.CallText("Advance"), [&] { Advance(list); });
    } else if (command == "clear") {
      narrator.Call(narrator.CallText("Clear"), [&] { Clear(list); });
    } else if (command == "allocateslot") {
      const int slot =
          narrator.Call(narrator.CallText("AllocateSlot"), [&] { return AllocateSlot(list); });
      narrator.Returned(slot);
      // Slot 0 is a real slot, so the test is for 0 or more; a negative result means no slot was
      // handed out and there is nothing to explain.
      if (slot >= 0) {
        narrator.Note("slot " + std::to_string(slot) +
                      " is on neither chain now: only ReleaseSlot gives it back");
      }
    } else if (command == "releaseslot") {
      // A release that succeeds puts the slot on the free chain, so checking after the call would
      // wrongly say that it was there already.
      ExplainRelease(arguments.Value, narrator);
      narrator.Call(narrator.CallText("ReleaseSlot", {value}),
                    [&] { ReleaseSlot(list, arguments.Value); });
    } else if (command == "report") {
      narrator.Call(narrator.CallText("Report"), [&] { Report(list); });
    }
  }

  // Draw and Picture read through list_, so they belong between Start, which makes the record, and
  // Finish, which unmakes it.
  draw::Drawing Draw(draw::Charset charset) const override {
    return draw::DrawText(*list_, charset);
  }
  draw::Picture Picture() const override { return draw::Draw(*list_); }

  void Finish(Narrator& narrator) override {
    narrator.Code("}  // the end of list's scope: the record holds no heap");
    list_.Unmake(narrator);
  }

 private:
  // Writes a note when the cursor names no slot of the list, and nothing when it does. The caller
  // passes the end of the sentence for the -1 case, as Read and Advance behave differently there.
  void ExplainCursor(const char* operation, const char* atTheEnd, Narrator& narrator) const {
    const int current = list_->Current;
    // This case has to come first: OnList is false for -1 too, and the other branch would then
    // speak of a slot -1.
    if (current == -1) {
      narrator.Note(std::string("the cursor is at the end (Current is -1): ") + operation +
                    " is outside its contract; this list " + atTheEnd);
    } else if (!OnList(*list_, current)) {
      narrator.Note("Current names slot " + std::to_string(current) +
                    ", which is not on the list: " + operation +
                    " is outside its contract; the slot is still part of the array, so this "
                    "list reads what it last held");
    }
  }

  // Finds the reason a release would be refused and puts it in one sentence. The range is checked
  // first, so that a number outside the array is described as such and not looked for on the
  // chains.
  void ExplainRelease(int slot, Narrator& narrator) const {
    std::string where;
    if (slot < 0 || slot >= kCursorListCapacity) {
      where = "is not a slot of the array (0 to " + std::to_string(kCursorListCapacity - 1) + ")";
    } else if (OnList(*list_, slot)) {
      where = "is on the list";
    } else if (OnFreeChain(*list_, slot)) {
      where = "is on the free chain already";
    } else {
      // On neither chain, as after AllocateSlot: the one case ReleaseSlot accepts, so no note is
      // written.
      return;
    }
    narrator.Note(std::to_string(slot) + " " + where +
                  ": ReleaseSlot is outside its contract; this list changes nothing");
  }

  Held<CursorList> list_;
};

// The class forms called the way the record forms are.
void Enqueue(ArrayQueue* queue, int value) { queue->Enqueue(value); }
// These wrappers let the templates below write Dequeue(queue) for either form, with the pointer's
// type choosing the function. They stand before the templates because ordinary name lookup inside
// a template sees only what is declared ahead of it.
int Dequeue(ArrayQueue* queue) { return queue->Dequeue(); }
int Front(const ArrayQueue* queue) { return queue->Front(); }
bool IsEmpty(const ArrayQueue* queue) { return queue->IsEmpty(); }
bool IsFull(const ArrayQueue* queue) { return queue->IsFull(); }
void Clear(ArrayQueue* queue) { queue->Clear(); }
void Report(const ArrayQueue* queue) { queue->Report(); }

void Push(ArrayStack* stack, char value) { stack->Push(value); }
char Pop(ArrayStack* stack) { return stack->Pop(); }
char Peek(const ArrayStack* stack) { return stack->Peek(); }
bool IsEmpty(const ArrayStack* stack) { return stack->IsEmpty(); }
bool IsFull(const ArrayStack* stack) { return stack->IsFull(); }
void Clear(ArrayStack* stack) { stack->Clear(); }

// "ArrayQueue queue;" or "ArrayQueue queue(3);".
std::string Declaration(const char* type, const char* variable, const Limits& limits) {
  // Without a given capacity the parentheses are left out altogether, since "ArrayQueue queue();"
  // would declare a function in C++. The conditional needs its own parentheses because + binds
  // tighter than ?:.
  return std::string(type) + " " + variable +
         (limits.CapacityGiven ? "(" + std::to_string(limits.Capacity) + ");" : ";");
}

// One body serves the record and the class. Only Start and Finish look at kIsRecord; the rest goes
// through free functions taking a Queue pointer, so another queue type would need the same set.
template <typename Queue>
class QueuePlay : public Playground {
  static constexpr bool kIsRecord = std::is_same_v<Queue, StaticQueue>;

 public:
  // The limits are kept because the queue is not made until Start. The record form makes no use of
  // them.
  explicit QueuePlay(const Limits& limits) : limits_(limits) {}

  std::span<const Command> Commands() const override { return kQueueCommands; }

  void Start(Narrator& narrator) override {
    // The branch not taken is discarded when the template is instantiated, so the record is not
    // asked for a constructor with a capacity, nor the class for an Init.
    if constexpr (kIsRecord) {
      narrator.Code("StaticQueue queue{};");
      queue_.Make(narrator);
      narrator.Call("Init(&queue);", [&] { Init(queue_.get()); });
    } else {
      narrator.Code(Declaration("ArrayQueue", "queue", limits_));
      // The same flag chose the text in Declaration, so the queue is built just as the line shown
      // says.
      if (limits_.CapacityGiven) {
        queue_.Make(narrator, limits_.Capacity);
      } else {
        queue_.Make(narrator);
      }
    }
  }

  void Run(std::string_view command, const Arguments& arguments, Narrator& narrator) override {
    Queue* queue = queue_.get();
    if (command == "enqueue") {
      // Asked first, because an Enqueue that fills the last usable slot succeeds and leaves the
      // queue full.
      if (IsFull(queue)) {
        narrator.Note(
            "the queue is full: Enqueue is outside its contract; this queue refuses it "
            "and changes nothing");
      }
      narrator.Call(narrator.CallText("Enqueue", {std::to_string(arguments.Value)}),
                    [&] { Enqueue(queue, arguments.Value); });
    } else if (command == "dequeue") {
      // Taking the only value leaves the queue empty, so a check made after the call would write
      // the note for a Dequeue that was within its contract.
      ExplainEmpty("Dequeue", narrator);
      narrator.Returned(
          narrator.Call(narrator.CallText("Dequeue"), [&] { return Dequeue(queue); }));
    } else if (command == "front") {
      ExplainEmpty("Front", narrator);
      narrator.Returned(narrator.Call(narrator.CallText("Front"), [&] { return Front(queue); }));
    } else if (command == "isempty") {
      narrator.Returned(
          narrator.Call(narrator.CallText("IsEmpty"), [&] { return IsEmpty(queue); }));
    } else if (command == "isfull") {
      narrator.Returned(narrator.Call(narrator.CallText("IsFull"), [&] { return IsFull(queue); }));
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
    narrator.Code(kIsRecord ? "}  // the end of queue's scope: the record holds no heap"
                            : "}  // the end of queue's scope: ~ArrayQueue() frees Data");
    queue_.Unmake(narrator);
  }

 private:
  void ExplainEmpty(const char* operation, Narrator& narrator) const {
    if (IsEmpty(queue_.get())) {
      narrator.Note(std::string("the queue is empty: ") + operation +
                    " is outside its contract; this queue gives 0 and changes nothing");
    }
  }

  Limits limits_;
  Held<Queue> queue_;
};

// Built like QueuePlay, with characters for values and the wrappers for ArrayStack in place of
// those for ArrayQueue.
template <typename Stack>
class StackPlay : public Playground {
  static constexpr bool kIsRecord = std::is_same_v<Stack, StaticStack>;

 public:
  explicit StackPlay(const Limits& limits) : limits_(limits) {}

  std::span<const Command> Commands() const override { return kStackCommands; }

  void Start(Narrator& narrator) override {
    if constexpr (kIsRecord) {
      narrator.Code("StaticStack stack{};");
      stack_.Make(narrator);
      narrator.Call("Init(&stack);", [&] { Init(stack_.get()); });
    } else {
      narrator.Code(Declaration("ArrayStack", "stack", limits_));
      // As with the queue, the constructor call follows the declaration just written: with an
      // argument only if a capacity was given.
      if (limits_.CapacityGiven) {
        stack_.Make(narrator, limits_.Capacity);
      } else {
        stack_.Make(narrator);
      }
    }
  }

  void Run(std::string_view command, const Arguments& arguments, Narrator& narrator) override {
    Stack* stack = stack_.get();
    if (command == "push") {
      if (IsFull(stack)) {
        narrator.Note(
            "the stack is full: Push is outside its contract; this stack refuses it "
            "and changes nothing");
      }
      // The text gets the character as a literal while the lambda gets the character itself: a tab
      // is shown as stack.Push('\t'); and pushed as one byte.
      narrator.Call(narrator.CallText("Push", {text::CharLiteral(arguments.Character)}),
                    [&] { Push(stack, arguments.Character); });
    } else if (command == "pop") {
      // Pop may take the last character, so emptiness has to be judged before it runs.
      ExplainEmpty("Pop", narrator);
      narrator.Returned(narrator.Call(narrator.CallText("Pop"), [&] { return Pop(stack); }));
    } else if (command == "peek") {
      ExplainEmpty("Peek", narrator);
      narrator.Returned(narrator.Call(narrator.CallText("Peek"), [&] { return Peek(stack); }));
    } else if (command == "isempty") {
      narrator.Returned(
          narrator.Call(narrator.CallText("IsEmpty"), [&] { return IsEmpty(stack); }));
    } else if (command == "isfull") {
      narrator.Returned(narrator.Call(narrator.CallText("IsFull"), [&] { return IsFull(stack); }));
    } else if (command == "clear") {
      narrator.Call(narrator.CallText("Clear"), [&] { Clear(stack); });
    }
  }

  draw::Drawing Draw(draw::Charset charset) const override {
    return draw::DrawText(*stack_, charset);
  }
  draw::Picture Picture() const override { return draw::Draw(*stack_); }

  void Finish(Narrator& narrator) override {
    narrator.Code(kIsRecord ? "}  // the end of stack's scope: the record holds no heap"
                            : "}  // the end of stack's scope: ~ArrayStack() frees Data");
    stack_.Unmake(narrator);
  }

 private:
  void ExplainEmpty(const char* operation, Narrator& narrator) const {
    if (IsEmpty(stack_.get())) {
      // The backslash in the message is doubled so that the reader sees \0; a single one would put
      // a null character there and cut the text short.
      narrator.Note(std::string("the stack is empty: ") + operation +
                    " is outside its contract; this stack gives '\\0' and changes nothing");
    }
  }

  Limits limits_;
  Held<Stack> stack_;
};

}  // namespace

std::unique_ptr<Playground> MakeCursorListPlay() { return std::make_unique<CursorListPlay>(); }

// Every form other than kRecord gets the class. The limits go to both, though only the class form
// acts on them.
std::unique_ptr<Playground> MakeQueuePlay(Form form, const Limits& limits) {
  if (form == Form::kRecord) {
    return std::make_unique<QueuePlay<StaticQueue>>(limits);
  }
  return std::make_unique<QueuePlay<ArrayQueue>>(limits);
}

std::unique_ptr<Playground> MakeStackPlay(Form form, const Limits& limits) {
  if (form == Form::kRecord) {
    return std::make_unique<StackPlay<StaticStack>>(limits);
  }
  return std::make_unique<StackPlay<ArrayStack>>(limits);
}

}  // namespace ds::play
