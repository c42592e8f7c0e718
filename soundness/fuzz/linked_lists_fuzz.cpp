// Fuzzes the linked list (both forms) and the sentinel list with the same
// operation scripts, each checked against a vector.
#include <cstddef>
#include <cstdint>

#include "soundness/fuzz/decode.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  FuzzedDataProvider data(bytes, size);
  const auto steps = ds::soundness::DecodeListSteps(data);
  ds::soundness::AbortOn(ds::soundness::CheckLinkedList(steps));
  ds::soundness::AbortOn(ds::soundness::CheckSentinelList(steps));
  return 0;
}
