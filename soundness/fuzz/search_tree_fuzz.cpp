// Fuzzes the search tree and its iterator with operation scripts checked
// against a std::set.
#include <cstddef>
#include <cstdint>

#include "soundness/fuzz/decode.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  FuzzedDataProvider data(bytes, size);
  ds::soundness::AbortOn(ds::soundness::CheckSearchTree(ds::soundness::DecodeTreeSteps(data)));
  return 0;
}
