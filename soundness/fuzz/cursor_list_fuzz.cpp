// Fuzzes the cursor list with operation scripts checked against its model.
#include <cstddef>
#include <cstdint>

#include "soundness/fuzz/decode.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  FuzzedDataProvider data(bytes, size);
  ds::soundness::AbortOn(ds::soundness::CheckCursorList(ds::soundness::DecodeListSteps(data)));
  return 0;
}
