#include <cstddef>
#include <string>
#include <string_view>

#include "containers/array/array_stack.h"
#include "tour/narration.h"
#include "tour/scenarios.h"

namespace ds::tour {
namespace {

constexpr std::string_view kWord = "top";

std::string CharLiteral(char c) { return std::string("'") + c + "'"; }

}  // namespace

void StackTour() {
  Comment("A stack keeps its characters at the bottom of an array: Top counts them and");
  Comment("is the slot that the next Push writes.");
  Call("StaticStack staticStack{};");
  StaticStack staticStack{};
  Call("Init(&staticStack);");
  Init(&staticStack);
  for (const char c : kWord) {
    Call("Push(&staticStack, " + CharLiteral(c) + ");");
    Push(&staticStack, c);
  }
  Call("Peek(&staticStack);");
  Returned(Peek(&staticStack));
  Pause();

  Comment("Pop gives the characters back last first: \"top\" comes out as \"pot\".");
  for (std::size_t i = 0; i < kWord.size(); ++i) {
    Call("Pop(&staticStack);");
    Returned(Pop(&staticStack));
  }
  Call("IsEmpty(&staticStack);");
  Returned(IsEmpty(&staticStack));
  Pause();

  Comment("The class form allocates its array; this one holds exactly three characters.");
  Call("ArrayStack arrayStack(3);");
  ArrayStack arrayStack(3);
  for (const char c : kWord) {
    Call("arrayStack.Push(" + CharLiteral(c) + ");");
    arrayStack.Push(c);
  }
  Call("arrayStack.IsFull();");
  Returned(arrayStack.IsFull());
  for (std::size_t i = 0; i < kWord.size(); ++i) {
    Call("arrayStack.Pop();");
    Returned(arrayStack.Pop());
  }
  Call("arrayStack.IsEmpty();");
  Returned(arrayStack.IsEmpty());
}

}  // namespace ds::tour
