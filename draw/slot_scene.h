#ifndef DS_DRAW_SLOT_SCENE_H_
#define DS_DRAW_SLOT_SCENE_H_

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "containers/array/array_stack.h"
#include "containers/array/circular_queue.h"
#include "containers/array/cursor_list.h"

// A state of an array-backed structure (the cursor list, a circular queue,
// an array stack) read once, as data: every slot a drawing shows with its
// values, whether the structure holds it, and each index as the slot it
// names. The DOT picture, the terminal's cells and the words are all
// rendered from the scene, never from the structure, so that the two
// drawings differ in layout only, never in what they say.
//
// Which slots the structure holds is the scene's fact alone: Head to Tail
// round the end, below Top, along the chain from Head. A slot holds its
// values only: an index moving onto it or off it changes the index, never
// the slot, and the changed words name a slot only when a value in it was
// written.

namespace ds::draw {

// What the structure makes of a slot's values.
enum class SlotHolds {
  kValue,      // the structure holds it: in the queue, under Top, on the list
  kStale,      // left over in a slot the structure does not hold; a cursor
               // list's slot off the list keeps its Next alone, the link of
               // its free chain
  kByTheCall,  // a cursor list's slot on neither chain in the middle of a
               // call: unlinked from one and not yet on the other, its
               // values the call's to use, not left over
};

struct SceneSlot {
  int Index = 0;
  // As the fields hold them (the cursor list's Value, Prev, Next; a
  // queue's int or a stack's char: the first alone), written by
  // SlotScene::Text; read as numbers, so that a long array costs no text
  // for the slots a drawing leaves out.
  std::array<int, 3> Values{};
  SlotHolds Holds = SlotHolds::kValue;
  bool Pictured = false;    // the DOT picture draws it (kMostSlotsDrawn)
  bool InTerminal = false;  // the terminal's row draws it (kMostSlotsInTerminal)
};

// An index field as the slot it names.
struct SlotIndex {
  enum class Names {
    kSlot,        // a slot of the array
    kNone,        // the cursor list's -1, no slot
    kPastTheEnd,  // one past the last slot: a full stack's Top
    kOutside,     // any other value, outside the array
  };
  std::string_view Name;  // "Head", "Tail", "Top", "Current", "Free"
  int Value = 0;          // as the field holds it
  Names Is = Names::kOutside;
  // Where it names a slot the structure does not hold: Current on a slot
  // off the list.
  bool Dangling = false;
};

struct SlotScene {
  int Size = 0;  // the slots of the array
  // The fields of a slot, named; a queue's or a stack's slot has one, its
  // value, named "".
  std::vector<std::string_view> Fields;
  bool Characters = false;  // a stack's: its values are chars
  // The slots read, ascending by index: every slot that a drawing or the
  // words show, and no other.
  std::vector<SceneSlot> Slots;
  std::vector<SlotIndex> Indices;  // in the order the drawings stand them
  // The slots the structure holds in its own order (from Head, from the
  // bottom), as far as the words tell them; Held counts them all.
  std::vector<int> Order;
  std::size_t Held = 0;
  std::vector<int> FreeChain;  // the cursor list's, from Free
  // A cursor list's record that no Init made: its Head and Free name one
  // slot, which no list does.
  bool Uninitialised = false;
  bool Full = false;   // a queue whose one free slot is at Tail; a stack's Top at its end
  bool Wraps = false;  // a queue's values run past the last slot to slot 0

  // The value of field `field` of `slot` as the code writes it: "5",
  // "'a'".
  std::string Text(const SceneSlot& slot, std::size_t field = 0) const;
  // Whether field `field` of `slot` holds a stale value.
  bool IsStale(const SceneSlot& slot, std::size_t field) const {
    return slot.Holds == SlotHolds::kStale && Fields[field] != "Next";
  }
  // The slot of index `index`, or null where it was not read.
  const SceneSlot* Slot(int index) const;
  const SlotIndex& Index(std::string_view name) const;
  // The slot an index names, or null.
  const SceneSlot* SlotOf(const SlotIndex& index) const;
};

// One reading of each structure, both forms. `atStep`: read in the middle
// of a stepped call, where a cursor list's slot on neither chain is the
// call's.
SlotScene SceneOf(const CursorList& list, bool atStep = false);
SlotScene SceneOf(const StaticQueue& queue);
SlotScene SceneOf(const ArrayQueue& queue);
SlotScene SceneOf(const StaticStack& stack);
SlotScene SceneOf(const ArrayStack& stack);

// The words both drawings say of a scene where the look alone does not:
// "slot 2 on neither chain, held by the call" for each such slot, and
// "Current dangling on free slot 3" for a dangling index; empty when there
// is nothing to say.
std::vector<std::string> HeldByTheCallWords(const SlotScene& scene);
std::string DanglingWords(const SlotScene& scene, const SlotIndex& index);

}  // namespace ds::draw

#endif  // DS_DRAW_SLOT_SCENE_H_
