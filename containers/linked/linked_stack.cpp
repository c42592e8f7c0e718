/*
 * Implements both forms of the stack on a single pointer: pushing and popping change only Top, so
 * neither walks the nodes. The record form's Clear frees nodes directly, while the class form's
 * goes through Pop.
 */
#include "containers/linked/linked_stack.h"

namespace ds {

// The record form.

void Init(LinkedStackRec* stack) { stack->Top = nullptr; }

void Clear(LinkedStackRec* stack) {
  while (stack->Top != nullptr) {
    StackNode* taken = stack->Top;
    stack->Top = taken->Next;
    delete taken;
  }
}

bool IsEmpty(const LinkedStackRec* stack) { return stack->Top == nullptr; }

void Push(LinkedStackRec* stack, char value) {
  // The old Top becomes the new node's Next, null on the first push, so the nodes below stay
  // reachable.
  StackNode* node = new StackNode{value, stack->Top};
  stack->Top = node;
}

char Pop(LinkedStackRec* stack) {
  if (IsEmpty(stack)) {
    return '\0';
  }
  StackNode* taken = stack->Top;
  const char value = taken->Value;
  stack->Top = taken->Next;
  delete taken;
  return value;
}

char Peek(const LinkedStackRec* stack) { return IsEmpty(stack) ? '\0' : stack->Top->Value; }

// The class form.

LinkedStack::LinkedStack() : Top(nullptr) {}

LinkedStack::~LinkedStack() { Clear(); }

void LinkedStack::Clear() {
  while (!IsEmpty()) {
    Pop();
  }
}

bool LinkedStack::IsEmpty() const { return Top == nullptr; }

void LinkedStack::Push(char value) {
  StackNode* node = new StackNode{value, Top};
  Top = node;
}

char LinkedStack::Pop() {
  if (IsEmpty()) {
    // A stored zero character gives the same result, so only IsEmpty tells the two apart.
    return '\0';
  }
  StackNode* taken = Top;
  const char value = taken->Value;
  Top = taken->Next;
  delete taken;
  return value;
}

char LinkedStack::Peek() const { return IsEmpty() ? '\0' : Top->Value; }

}  // namespace ds
