#include "draw/slot_scene.h"

#include <algorithm>
#include <cstddef>
#include <functional>

#include "draw/limits.h"
#include "draw/walks.h"
#include "text/literal.h"

namespace ds::draw {
namespace {

bool Contains(const std::vector<int>& slots, int slot) {
  return std::find(slots.begin(), slots.end(), slot) != slots.end();
}

// An index as the slot it names in an array of `size` slots. `pastTheEnd`:
// the structure may name the slot after the last (a full stack's Top);
// `hasNone`: -1 names no slot (the cursor list's indices).
SlotIndex IndexOf(std::string_view name, int value, int size, bool pastTheEnd = false,
                  bool hasNone = false) {
  SlotIndex index{name, value, SlotIndex::Names::kOutside};
  if (value >= 0 && value < size) {
    index.Is = SlotIndex::Names::kSlot;
  } else if (pastTheEnd && value == size) {
    index.Is = SlotIndex::Names::kPastTheEnd;
  } else if (hasNone && value == -1) {
    index.Is = SlotIndex::Names::kNone;
  }
  return index;
}

// The terminal's row of a long array ends after the highest slot an index
// names, and after half its room at least.
int SlotsInTerminal(int size, const std::vector<SlotIndex>& indices) {
  if (size <= kMostSlotsInTerminal) {
    return size;
  }
  int highest = 0;
  for (const SlotIndex& index : indices) {
    if (index.Is == SlotIndex::Names::kSlot || index.Is == SlotIndex::Names::kPastTheEnd) {
      highest = std::max(highest, index.Value);
    }
  }
  return std::min(size, std::max(kMostSlotsInTerminal / 2, highest + 1));
}

// Reads into `scene` every slot that `pictured` (ascending) or the
// terminal's row shows, or that the words tell (Order), each by
// `values(slot)`, holding its values as `holds(slot)` says. Only those
// slots are visited: a class's array may hold 100000.
void ReadSlots(SlotScene& scene, const std::vector<int>& pictured,
               const std::function<std::array<int, 3>(int)>& values,
               const std::function<SlotHolds(int)>& holds) {
  const int inTerminal = SlotsInTerminal(scene.Size, scene.Indices);
  std::vector<int> slots = pictured;
  for (int slot = 0; slot < inTerminal; ++slot) {
    slots.push_back(slot);
  }
  for (const int slot : scene.Order) {
    if (slot >= 0 && slot < scene.Size) {
      slots.push_back(slot);
    }
  }
  std::sort(slots.begin(), slots.end());
  slots.erase(std::unique(slots.begin(), slots.end()), slots.end());
  for (const int slot : slots) {
    scene.Slots.push_back({slot, values(slot), holds(slot),
                           std::binary_search(pictured.begin(), pictured.end(), slot),
                           slot < inTerminal});
  }
}

// A queue's values are the slots from Head up to, not including, Tail,
// round the end; with an index outside the array none can be told.
std::vector<int> Queued(int size, int head, int tail) {
  std::vector<int> slots;
  if (head < 0 || head >= size || tail < 0 || tail >= size) {
    return slots;
  }
  for (int slot = head; slot != tail; slot = (slot + 1) % size) {
    slots.push_back(slot);
  }
  return slots;
}

// A ring of more slots than kMostSlotsDrawn (a class's capacity goes up to
// 100000) is pictured by the slots a learner follows: the first and the
// last (where it wraps), a few either side of Head and of Tail, and the
// values from Head up to kMostSlotsDrawn in all.
constexpr int kAroundIndex = 2;

std::vector<int> RingPictured(int size, int head, int tail, const std::vector<int>& queued) {
  std::vector<int> drawn;
  if (size <= kMostSlotsDrawn) {
    for (int slot = 0; slot < size; ++slot) {
      drawn.push_back(slot);
    }
    return drawn;
  }
  const auto draw = [&](int slot) {
    if (slot >= 0 && slot < size) {
      drawn.push_back(slot);
    }
  };
  draw(0);
  draw(size - 1);
  for (int near = -kAroundIndex; near <= kAroundIndex; ++near) {
    draw(head + near);
    draw(tail + near);
  }
  const std::size_t values = kMostSlotsDrawn - 2 - 4 * (2 * kAroundIndex + 1);
  for (std::size_t i = 0; i < queued.size() && i < values; ++i) {
    draw(queued[i]);
  }
  std::sort(drawn.begin(), drawn.end());
  drawn.erase(std::unique(drawn.begin(), drawn.end()), drawn.end());
  return drawn;
}

SlotScene RingScene(const int* data, int size, int head, int tail) {
  SlotScene scene;
  scene.Size = size;
  scene.Fields = {""};
  scene.Indices = {IndexOf("Head", head, size), IndexOf("Tail", tail, size)};
  const std::vector<int> queued = Queued(size, head, tail);
  scene.Held = queued.size();
  scene.Order.assign(
      queued.begin(),
      queued.begin() +
          std::min<std::ptrdiff_t>(static_cast<std::ptrdiff_t>(queued.size()), kMostSlotsDrawn));
  scene.Full = queued.size() + 1 == static_cast<std::size_t>(size);
  scene.Wraps = !queued.empty() && queued.back() < queued.front();
  const auto inQueue = [&](int slot) {
    if (queued.empty()) {
      return false;
    }
    return head <= tail ? slot >= head && slot < tail : slot >= head || slot < tail;
  };
  ReadSlots(
      scene, RingPictured(size, head, tail, queued),
      [&](int slot) { return std::array<int, 3>{data[slot]}; },
      [&](int slot) { return inQueue(slot) ? SlotHolds::kValue : SlotHolds::kStale; });
  return scene;
}

// Slots pictured past Top at least, so that the array's emptiness shows
// too.
constexpr int kShownPastTop = 3;
// A stack of more slots than kMostSlotsDrawn is pictured, and told, by its
// bottom slots and those nearest Top, where pushes and pops happen.
constexpr int kBottomSlotsDrawn = 20;

// The slots from 0 up to `end`, cut as above.
std::vector<int> BottomAndNearTop(int end) {
  std::vector<int> slots;
  for (int slot = 0; slot < end; ++slot) {
    if (end > kMostSlotsDrawn && slot == kBottomSlotsDrawn) {
      slot = end - (kMostSlotsDrawn - kBottomSlotsDrawn);
    }
    slots.push_back(slot);
  }
  return slots;
}

SlotScene StackScene(const char* data, int size, int top) {
  SlotScene scene;
  scene.Size = size;
  scene.Fields = {""};
  scene.Characters = true;
  scene.Indices = {IndexOf("Top", top, size, true)};
  scene.Held = static_cast<std::size_t>(std::max(top, 0));
  for (const int slot : BottomAndNearTop(top)) {
    if (slot < size) {
      scene.Order.push_back(slot);
    }
  }
  scene.Full = top == size;
  ReadSlots(
      scene, BottomAndNearTop(std::clamp(std::max(top, 0) + kShownPastTop, 0, size)),
      [&](int slot) { return std::array<int, 3>{data[slot]}; },
      [&](int slot) { return slot < top ? SlotHolds::kValue : SlotHolds::kStale; });
  return scene;
}

}  // namespace

std::string SlotScene::Text(const SceneSlot& slot, std::size_t field) const {
  const int value = slot.Values.at(field);
  return Characters ? text::CharLiteral(static_cast<char>(value)) : std::to_string(value);
}

const SceneSlot* SlotScene::Slot(int index) const {
  const auto found =
      std::lower_bound(Slots.begin(), Slots.end(), index,
                       [](const SceneSlot& slot, int wanted) { return slot.Index < wanted; });
  return found != Slots.end() && found->Index == index ? &*found : nullptr;
}

const SlotIndex& SlotScene::Index(std::string_view name) const {
  return *std::find_if(Indices.begin(), Indices.end(),
                       [&](const SlotIndex& index) { return index.Name == name; });
}

const SceneSlot* SlotScene::SlotOf(const SlotIndex& index) const {
  return index.Is == SlotIndex::Names::kSlot ? Slot(index.Value) : nullptr;
}

SlotScene SceneOf(const CursorList& list, bool atStep) {
  SlotScene scene;
  scene.Size = kCursorListCapacity;
  scene.Fields = {"Value", "Prev", "Next"};
  // Before Init a record holds zeros, Head and Free both 0: no list has
  // both chains start at one slot. Its slots are drawn as they are, and no
  // chain.
  scene.Uninitialised = list.Head == list.Free && list.Head >= 0 && list.Head < kCursorListCapacity;
  if (!scene.Uninitialised) {
    scene.Order = CursorChain(list, list.Head);
    scene.FreeChain = CursorChain(list, list.Free);
  }
  scene.Held = scene.Order.size();
  for (const auto& [name, value] :
       {std::pair{"Head", list.Head}, std::pair{"Current", list.Current},
        std::pair{"Free", list.Free}}) {
    scene.Indices.push_back(IndexOf(name, value, kCursorListCapacity, false, true));
  }
  SlotIndex& current = scene.Indices[1];
  current.Dangling = !scene.Uninitialised && current.Is == SlotIndex::Names::kSlot &&
                     !Contains(scene.Order, current.Value);
  for (int slot = 0; slot < kCursorListCapacity; ++slot) {
    const CursorItem& item = list.Data[slot];
    SlotHolds holds = SlotHolds::kStale;
    if (Contains(scene.Order, slot)) {
      holds = SlotHolds::kValue;
    } else if (atStep && !scene.Uninitialised && !Contains(scene.FreeChain, slot)) {
      holds = SlotHolds::kByTheCall;
    }
    scene.Slots.push_back({slot, {item.Value, item.Prev, item.Next}, holds, true, true});
  }
  return scene;
}

SlotScene SceneOf(const StaticQueue& queue) {
  return RingScene(queue.Data, kStaticQueueCapacity, queue.Head, queue.Tail);
}

SlotScene SceneOf(const ArrayQueue& queue) {
  return RingScene(queue.Data, queue.Size, queue.Head, queue.Tail);
}

SlotScene SceneOf(const StaticStack& stack) {
  return StackScene(stack.Data, kStaticStackCapacity, stack.Top);
}

SlotScene SceneOf(const ArrayStack& stack) { return StackScene(stack.Data, stack.Size, stack.Top); }

std::vector<std::string> HeldByTheCallWords(const SlotScene& scene) {
  std::vector<std::string> words;
  for (const SceneSlot& slot : scene.Slots) {
    if (slot.Holds == SlotHolds::kByTheCall) {
      words.push_back("slot " + std::to_string(slot.Index) + " on neither chain, held by the call");
    }
  }
  return words;
}

std::string DanglingWords(const SlotScene& scene, const SlotIndex& index) {
  if (!index.Dangling) {
    return "";
  }
  const std::string slot = std::to_string(index.Value);
  const std::string words = std::string(index.Name) + " dangling on ";
  if (Contains(scene.FreeChain, index.Value)) {
    return words + "free slot " + slot;
  }
  const SceneSlot* named = scene.SlotOf(index);
  const bool byTheCall = named != nullptr && named->Holds == SlotHolds::kByTheCall;
  return words + "slot " + slot + (byTheCall ? ", held by the call" : ", on neither chain");
}

}  // namespace ds::draw
