// The playground's command layer on long scripts: each line parsed, run on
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

// Runs `lines` on a fresh session of `structure`, each from the text typed
// to its transcript, as many times as the benchmark asks.
void RunSessions(benchmark::State& state, const char* structure,
                 const std::vector<std::string>& lines) {
  const HeapFigures start = Heap();
  for (auto _ : state) {
    play::Options options;
    options.Structure = structure;
    play::Session session(options);
    std::size_t written = session.Start().Lines.size();
    for (const std::string& line : lines) {
      written += play::Text(session.Run(line)).size();
    }
    written += session.Finish().Lines.size();
    benchmark::DoNotOptimize(written);
  }
  CountOperations(state, static_cast<std::int64_t>(lines.size()), start);
}

// One operation is one line, from the text typed to its transcript.
void PlayScript(benchmark::State& state) {
  RunSessions(state, "linked-queue", Script(static_cast<int>(state.range(0))));
}

// A long session of inserts into the linked list, one a line, as a long
// script or exercise link gives them: the list grows by a node a line, and
// a line must cost what it touches, not what the session has seen. One
// operation is one line: its time stays the same from 5,000 lines to 20,000
// when the session is linear.
void PlayInserts(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  std::vector<std::string> lines;
  lines.reserve(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    lines.push_back("insert " + std::to_string(i));
  }
  RunSessions(state, "linked-list", lines);
}

[[maybe_unused]] const bool registered = [] {
  Register("play_script", "play::Session", PlayScript, {1000, 1000000});
  Register("play_inserts", "play::Session", PlayInserts, {5000, 10000, 20000});
  return true;
}();

}  // namespace
}  // namespace ds::bench
