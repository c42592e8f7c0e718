/*
 * Runs one scripted session on a stack of characters, with pushes, peeks and pops, a stored zero
 * character and a final clear, and narrates each call to the current writer before making it.
 */
#include "containers/linked/linked_stack.h"
#include "draw/linked_dot.h"
#include "tour/narration.h"
#include "tour/scenarios.h"

namespace ds::tour {

void LinkedStackTour() {
  Comment("A stack of characters in singly linked heap nodes; Top is the node pushed last.");
  DS_DECLARE(LinkedStackRec stack{});
  const Watch watchStack("stack", stack, draw::Draw);
  DS_STEP(Init(&stack));
  Pause();
  Comment("Values leave newest first; Peek shows the top value without removing it.");
  DS_STEP(Push(&stack, 'a'));
  DS_STEP(Push(&stack, 'b'));
  DS_STEP(Push(&stack, 'c'));
  DS_SHOW(Peek(&stack));
  // Three pops match the three pushes, giving 'c', 'b' and 'a', so the IsEmpty after the loop
  // shows true.
  for (int left = 3; left > 0; --left) {
    DS_SHOW(Pop(&stack));
  }
  DS_SHOW(IsEmpty(&stack));
  Pause();
  Comment("Any character is stored as it is, the zero character included.");
  DS_STEP(Push(&stack, '\0'));
  DS_SHOW(Peek(&stack));
  DS_SHOW(IsEmpty(&stack));
  DS_SHOW(Pop(&stack));
  Pause();
  Comment("Clear frees every node that is left.");
  DS_STEP(Push(&stack, 'x'));
  DS_STEP(Push(&stack, 'y'));
  DS_STEP(Clear(&stack));
  DS_SHOW(IsEmpty(&stack));
}

}  // namespace ds::tour
