#include "containers/linked/linked_stack.h"
#include "tour/narration.h"
#include "tour/scenarios.h"

namespace ds::tour {

void LinkedStackTour() {
  Comment("A stack of characters in singly linked heap nodes; Top is the node pushed last.");
  Call("LinkedStackRec stack{};");
  LinkedStackRec stack{};
  Call("Init(&stack);");
  Init(&stack);
  Pause();
  Comment("Values leave newest first; Peek shows the top value without removing it.");
  Call("Push(&stack, 'a');");
  Push(&stack, 'a');
  Call("Push(&stack, 'b');");
  Push(&stack, 'b');
  Call("Push(&stack, 'c');");
  Push(&stack, 'c');
  Call("Peek(&stack);");
  Returned(Peek(&stack));
  for (int left = 3; left > 0; --left) {
    Call("Pop(&stack);");
    Returned(Pop(&stack));
  }
  Call("IsEmpty(&stack);");
  Returned(IsEmpty(&stack));
  Pause();
  Comment("Any character is stored as it is, the zero character included.");
  Call("Push(&stack, '\\0');");
  Push(&stack, '\0');
  Call("Peek(&stack);");
  Returned(Peek(&stack));
  Call("IsEmpty(&stack);");
  Returned(IsEmpty(&stack));
  Call("Pop(&stack);");
  Returned(Pop(&stack));
  Pause();
  Comment("Clear frees every node that is left.");
  Call("Push(&stack, 'x');");
  Push(&stack, 'x');
  Call("Push(&stack, 'y');");
  Push(&stack, 'y');
  Call("Clear(&stack);");
  Clear(&stack);
  Call("IsEmpty(&stack);");
  Returned(IsEmpty(&stack));
}

}  // namespace ds::tour
