#ifndef DS_CONTAINERS_ARRAY_ARRAY_STACK_H_
#define DS_CONTAINERS_ARRAY_ARRAY_STACK_H_

namespace ds {

// Last-in, first-out stacks of char values kept at the bottom of an array, in
// two forms: the record StaticStack with a fixed array of kStaticStackCapacity
// characters, and the class ArrayStack, which allocates its array.
//
// Top counts the stored characters and is at the same time the index that
// the next Push writes: the characters are Data[0] to Data[Top - 1], the
// oldest first, and every slot of the array can hold one. The slots from Top
// upwards keep what they last held. Neither form has a report.
//
// Callers test IsFull before Push and IsEmpty before Pop and Peek. Should they
// not, a refused Push changes nothing, and Pop and Peek on an empty stack give
// the zero character '\0' and change nothing.

inline constexpr int kStaticStackCapacity = 100;

// Declared value-initialised, so that slots never written hold '\0', and
// Init-ed before any other operation:
//
//   ds::StaticStack stack{};
//   ds::Init(&stack);
//   ds::Push(&stack, 'a');
struct StaticStack {
  char Data[kStaticStackCapacity];
  int Top;
};

// Init and Clear set Top to 0; the slots are not cleared.
void Init(StaticStack* stack);
void Clear(StaticStack* stack);

// Writes `value` at Top and counts it.
void Push(StaticStack* stack, char value);

// Takes the top character off and gives it; the slot keeps it.
char Pop(StaticStack* stack);

// Gives the top character; nothing changes.
char Peek(const StaticStack* stack);

bool IsEmpty(const StaticStack* stack);
bool IsFull(const StaticStack* stack);

// The same stack with its capacity chosen at construction. The fields are
// public so that a learner can look at them; only the operations write them.
//
//   ds::ArrayStack stack(3);  // holds three characters
//   stack.Push('a');
class ArrayStack {
 public:
  // The capacity taken when none is asked for. The stack's state is Data,
  // Size and Top only, so the default is a constant of the class, where
  // ArrayQueue keeps its default as a field (DefaultSize).
  static constexpr int kDefaultSize = 100;

  // An empty stack of kDefaultSize characters.
  ArrayStack();

  // An empty stack of `capacity` characters, or of kDefaultSize when
  // `capacity` is 0 or negative. The slots start at '\0'. A failed
  // allocation throws std::bad_alloc and no stack exists.
  explicit ArrayStack(int capacity);

  // Releases Data.
  ~ArrayStack();

  // A copy would share Data between two owners.
  ArrayStack(const ArrayStack&) = delete;
  ArrayStack& operator=(const ArrayStack&) = delete;

  // As the record's operations of the same names.
  void Clear();
  void Push(char value);
  char Pop();
  char Peek() const;
  bool IsEmpty() const;
  bool IsFull() const;

  char* Data;  // owned by the stack
  int Size;    // the number of characters Data holds; fixed after construction
  int Top;
};

}  // namespace ds

#endif  // DS_CONTAINERS_ARRAY_ARRAY_STACK_H_
