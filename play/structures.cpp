// The list of every structure the playground plays.

#include <array>

#include "play/session.h"

namespace ds::play {

// Adding a structure: its file in play/ (listed in CMakeLists.txt) defines
// its StructureInfo, and one line here lists it, in the order help lists
// them. Every other list of the structures is made from this one: help, the
// error that names them, the completion, the page's choices and the tests
// that go over every structure.
#define DS_PLAYABLE_STRUCTURES(Each)                                                              \
  Each(kCursorListPlay) Each(kQueuePlay) Each(kStackPlay) Each(kLinkedListPlay)                   \
      Each(kSentinelListPlay) Each(kLinkedQueuePlay) Each(kLinkedStackPlay) Each(kSearchTreePlay) \
          Each(kGraphPlay) Each(kArraysPlay)

#define DS_DECLARE(info) extern const StructureInfo info;
DS_PLAYABLE_STRUCTURES(DS_DECLARE)
#undef DS_DECLARE

// Made at the first call, from the descriptions each file defines.
std::span<const StructureInfo> Structures() {
#define DS_LIST(info) info,
  static const std::array kStructures{DS_PLAYABLE_STRUCTURES(DS_LIST)};
#undef DS_LIST
  return kStructures;
}

std::string StructureNames() {
  std::string names;
  for (const auto& info : Structures()) {
    names.append(names.empty() ? "" : ", ").append(info.Name);
  }
  return names;
}

const StructureInfo* FindStructure(std::string_view name) {
  for (const auto& info : Structures()) {
    if (info.Name == name) {
      return &info;
    }
  }
  return nullptr;
}

}  // namespace ds::play
