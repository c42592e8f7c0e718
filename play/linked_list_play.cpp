// The doubly linked list, in both forms.

#include "play/list_play.h"

namespace ds::play {

// One template plays both forms: the Form given at run time picks the list type it is built on,
// the class unless kRecord is asked for.
extern constexpr StructureInfo kLinkedListPlay{
    "linked-list",
    "a list of int nodes linked both ways, with a cursor",
    "list",
    true,
    true,
    false,
    false,
    [](Form form, const Sizes&) -> std::unique_ptr<Playground> {
      if (form == Form::kRecord) {
        return std::make_unique<ListPlay<LinkedListRec>>();
      }
      return std::make_unique<ListPlay<LinkedList>>();
    }};

}  // namespace ds::play
