/*
 * Plays the same three characters through both stack forms, first StaticStack with free functions,
 * then ArrayStack with methods. Each half pushes t, o, p and pops until empty.
 */
#include "containers/array/array_stack.h"
#include "draw/stack_dot.h"
#include "tour/narration.h"
#include "tour/scenarios.h"

namespace ds::tour {

void StackTour() {
  Comment("A stack keeps its characters at the bottom of an array: Top counts them and");
  Comment("is the slot that the next Push writes.");
  DS_DECLARE(StaticStack staticStack{});
  const Watch watchStaticStack("staticStack", staticStack, draw::Draw);
  DS_STEP(Init(&staticStack));
  DS_STEP(Push(&staticStack, 't'));
  DS_STEP(Push(&staticStack, 'o'));
  DS_STEP(Push(&staticStack, 'p'));
  DS_SHOW(Peek(&staticStack));
  Pause();

  Comment("Pop gives the characters back last first: \"top\" comes out as \"pot\".");
  // Counting down from the three pushes, rather than asking IsEmpty, keeps that call out of the
  // narration until the last character is gone.
  for (int left = 3; left > 0; --left) {
    DS_SHOW(Pop(&staticStack));
  }
  DS_SHOW(IsEmpty(&staticStack));
  Pause();

  Comment("The class form allocates its array; this one holds exactly three characters.");
  DS_DECLARE(ArrayStack arrayStack(3));
  const Watch watchArrayStack("arrayStack", arrayStack, draw::Draw);
  DS_STEP(arrayStack.Push('t'));
  DS_STEP(arrayStack.Push('o'));
  DS_STEP(arrayStack.Push('p'));
  // True because the three pushes match the capacity of 3 given above.
  DS_SHOW(arrayStack.IsFull());
  for (int left = 3; left > 0; --left) {
    DS_SHOW(arrayStack.Pop());
  }
  DS_SHOW(arrayStack.IsEmpty());
}

}  // namespace ds::tour
