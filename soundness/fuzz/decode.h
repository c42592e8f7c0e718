#ifndef DS_SOUNDNESS_FUZZ_DECODE_H_
#define DS_SOUNDNESS_FUZZ_DECODE_H_

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

#include "soundness/steps.h"

// Reading an operation script from a fuzzer's bytes: each step is one byte
// for the operation and one for its value; keys are 0 to 3 bytes from a
// four-letter alphabet, so that equal keys, prefixes and the empty key are
// common and no tree grows higher than the iterator's stack.

// The entry point of every fuzz target, called by libFuzzer or by the replay
// program with one input.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size);

namespace ds::soundness {

// One of the `count` operations of the enum Op.
template <typename Op>
Op DecodeOp(FuzzedDataProvider& data, std::size_t count) {
  return static_cast<Op>(data.ConsumeIntegralInRange<int>(0, static_cast<int>(count) - 1));
}

inline std::vector<ListStep> DecodeListSteps(FuzzedDataProvider& data) {
  std::vector<ListStep> steps;
  while (data.remaining_bytes() > 0) {
    const ListOp op = DecodeOp<ListOp>(data, std::size(kListOpNames));
    steps.push_back({op, data.ConsumeIntegralInRange<int>(0, 7)});
  }
  return steps;
}

inline std::vector<TreeStep> DecodeTreeSteps(FuzzedDataProvider& data) {
  static constexpr char kAlphabet[] = {'a', 'b', 'B', '\xff'};
  std::vector<TreeStep> steps;
  while (data.remaining_bytes() > 0) {
    const TreeOp op = DecodeOp<TreeOp>(data, std::size(kTreeOpNames));
    std::string key;
    const int length = data.ConsumeIntegralInRange<int>(0, 3);
    for (int i = 0; i < length; ++i) {
      key += kAlphabet[data.ConsumeIntegralInRange<int>(0, 3)];
    }
    steps.push_back({op, key, length * 2});
  }
  return steps;
}

// A divergence is a crash to the fuzzer: say what it was, then abort.
inline void AbortOn(const Verdict& verdict) {
  if (verdict) {
    std::fprintf(stderr, "divergence: %s\n", verdict->c_str());
    std::abort();
  }
}

}  // namespace ds::soundness

#endif  // DS_SOUNDNESS_FUZZ_DECODE_H_
