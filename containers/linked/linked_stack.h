#ifndef DS_CONTAINERS_LINKED_LINKED_STACK_H_
#define DS_CONTAINERS_LINKED_LINKED_STACK_H_

namespace ds {

// One stacked character. Nodes are allocated one at a time with new and
// freed with delete by the stack that holds them.
struct StackNode {
  char Value;
  StackNode* Next;  // the node below this one; null at the bottom
};

// A last-in, first-out stack of char values in singly linked nodes. No
// capacity limit, no report and no count. Any char, the zero character
// included, is stored and given back unchanged.
//
// Invariant: following Next from Top visits the values from the newest to
// the oldest and ends in null.
//
//   LinkedStackRec stack{};
//   Init(&stack);
//   Push(&stack, 'a');
//   Push(&stack, 'b');
//   Pop(&stack);  // 'b'
//   Clear(&stack);
//
// Both forms below behave alike.

// The procedural form: a plain record handed to free functions. Init must
// run on a fresh record first; its owner calls Clear before discarding a
// record that holds nodes.
struct LinkedStackRec {
  StackNode* Top;  // the node pushed last; null when empty
};

// Empties a fresh record: Top null. It frees nothing, so on a record that
// still holds nodes it would lose them.
void Init(LinkedStackRec* stack);

// Frees every node, unlinking them from Top; Top null. The record is ready
// for reuse.
void Clear(LinkedStackRec* stack);

// Whether Top is null.
bool IsEmpty(const LinkedStackRec* stack);

// Puts a node holding `value` on top. The node is allocated before Top
// changes, so when the allocation fails std::bad_alloc reaches the caller
// and the stack is as it was.
void Push(LinkedStackRec* stack, char value);

// Removes the top node and gives its value. Callers pop only from a stack
// that is not empty; an empty one gives the zero character and is left as
// it was.
char Pop(LinkedStackRec* stack);

// The value at Top, nothing removed. On an empty stack it gives the zero
// character.
char Peek(const LinkedStackRec* stack);

// The class form: the constructor takes the place of Init and the destructor
// calls Clear. The operations keep the contracts of the record form's, but
// Clear empties the stack by popping until it is empty.
class LinkedStack {
 public:
  LinkedStack();
  ~LinkedStack();

  // A copy would hand the same nodes to two owners.
  LinkedStack(const LinkedStack&) = delete;
  LinkedStack& operator=(const LinkedStack&) = delete;

  void Clear();
  bool IsEmpty() const;
  void Push(char value);
  char Pop();
  char Peek() const;

  StackNode* Top;  // the node pushed last; null when empty
};

}  // namespace ds

#endif  // DS_CONTAINERS_LINKED_LINKED_STACK_H_
