#include "containers/array/array_stack.h"

#include "common/array_length.h"

namespace ds {

// The record.

void Init(StaticStack* stack) { Clear(stack); }

void Clear(StaticStack* stack) { stack->Top = 0; }

// Top is counted before the character is written: once a char is written,
// the compiler must assume it may have changed Top and read Top again.
void Push(StaticStack* stack, char value) {
  if (IsFull(stack)) {
    return;
  }
  const int slot = stack->Top;
  stack->Top = slot + 1;
  stack->Data[slot] = value;
}

char Pop(StaticStack* stack) {
  if (IsEmpty(stack)) {
    return '\0';
  }
  --stack->Top;
  return stack->Data[stack->Top];
}

char Peek(const StaticStack* stack) {
  if (IsEmpty(stack)) {
    return '\0';
  }
  return stack->Data[stack->Top - 1];
}

bool IsEmpty(const StaticStack* stack) { return stack->Top == 0; }

bool IsFull(const StaticStack* stack) { return stack->Top == kStaticStackCapacity; }

// The class.

ArrayStack::ArrayStack() : ArrayStack(kDefaultSize) {}

ArrayStack::ArrayStack(int capacity) {
  Size = capacity > 0 ? capacity : kDefaultSize;
  Data = new char[ArrayLength<char>(Size)]();  // () sets every slot to '\0'
  Top = 0;
}

ArrayStack::~ArrayStack() { delete[] Data; }

void ArrayStack::Clear() { Top = 0; }

// As the record's: Top is counted before the character is written.
void ArrayStack::Push(char value) {
  if (IsFull()) {
    return;
  }
  const int slot = Top;
  Top = slot + 1;
  Data[slot] = value;
}

char ArrayStack::Pop() {
  if (IsEmpty()) {
    return '\0';
  }
  --Top;
  return Data[Top];
}

char ArrayStack::Peek() const {
  if (IsEmpty()) {
    return '\0';
  }
  return Data[Top - 1];
}

bool ArrayStack::IsEmpty() const { return Top == 0; }

bool ArrayStack::IsFull() const { return Top == Size; }

}  // namespace ds
