// The playground's command layer on a long script: each line parsed, run on
// the linked queue, narrated and its transcript made, with no drawing. The
// script is the one the tests run through dstour: n lines of enqueue,
// enqueue, dequeue and front, so the queue grows by one value every four.

#include <string>
#include <vector>

#include "bench/bench_support.h"
#include "play/session.h"

namespace ds::bench {
namespace {

std::vector<std::string> Script(int n) {
  std::vector<std::string> lines;
  for (int i = 0; static_cast<int>(lines.size()) < n; ++i) {
    for (const std::string& line : {"enqueue " + std::to_string(i), "enqueue " + std::to_string(-i),
                                    std::string("dequeue"), std::string("front")}) {
      lines.push_back(line);
    }
  }
  lines.resize(static_cast<std::size_t>(n));
  return lines;
}

// One operation is one line, from the text typed to its transcript.
void PlayScript(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const std::vector<std::string> lines = Script(n);
  const HeapFigures start = Heap();
  for (auto _ : state) {
    play::Options options;
    options.Structure = "linked-queue";
    play::Session session(options);
    std::size_t written = session.Start().Lines.size();
    for (const std::string& line : lines) {
      written += play::Text(session.Run(line)).size();
    }
    written += session.Finish().Lines.size();
    benchmark::DoNotOptimize(written);
  }
  CountOperations(state, n, start);
}

[[maybe_unused]] const bool registered = [] {
  Register("play_script", "play::Session", PlayScript, {1000, 1000000});
  return true;
}();

}  // namespace
}  // namespace ds::bench
