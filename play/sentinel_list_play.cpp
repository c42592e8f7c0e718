// The sentinel list, a class only.

#include "play/list_play.h"

namespace ds::play {

extern constexpr StructureInfo kSentinelListPlay{
    "sentinel-list",
    "a ring of int nodes closed by the sentinel Nil, with a cursor",
    "list",
    false,
    true,
    false,
    false,
    [](Form, const Sizes&) -> std::unique_ptr<Playground> {
      return std::make_unique<ListPlay<SentinelList>>();
    }};

}  // namespace ds::play
