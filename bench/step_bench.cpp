// A stepped call beside the plain one: the linked list's Delete of its far
// node (the first value inserted, n nodes from Head), which walks every node
// and so records as many steps as a call keeps (stepping::kStepLimit). One
// operation is one Delete; each is followed, outside the timed part, by the
// Insert of the same value at the front, so that every Delete finds a list
// of n nodes with its far node n steps away.
//
// - step_delete/LinkedList: the real Delete;
// - step_delete/stepping::Recording: its stepped copy under a recording,
//   every step kept and nothing named or written: what stepping itself costs;
// - step_delete/play::Session: `step delete` in a playground session, as a
//   terminal runs it: the steps named and written as the transcript's lines,
//   and the pictures of the first and the last step made;
// - step_delete/play::Session, page: the same as the page runs it, the
//   steps' lines left out of the transcript and made for the first and the
//   last step alone (the page makes the lines and the picture of each step
//   it shows, when it shows it). `steps` counts the steps each call
//   recorded.

#include <algorithm>
#include <cstdint>
#include <list>
#include <string>

#include "bench/bench_support.h"
#include "containers/linked/linked_list.h"
#include "play/session.h"
#include "stepping/recorder.h"
#include "stepping/stepped.h"

namespace ds::bench {
namespace {

// The value at the far end of a list that has had `far` taken from its end
// and put back at its front `round` times: 0, 1, 2, ...
int FarValue(int n, std::int64_t round) { return static_cast<int>(round % n); }

void StdListDelete(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  std::list<int> list;
  for (int i = 0; i < n; ++i) {
    list.push_front(i);
  }
  const HeapFigures start = Heap();
  std::int64_t round = 0;
  for (auto _ : state) {
    const int far = FarValue(n, round++);
    list.erase(std::find(list.begin(), list.end(), far));
    state.PauseTiming();
    list.push_front(far);
    state.ResumeTiming();
  }
  CountOperations(state, 1, start);
}

// The real Delete, or its stepped copy under a recording when `Stepped`.
template <bool Stepped>
void ListDelete(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  LinkedList list;
  for (int i = 0; i < n; ++i) {
    list.Insert(i);
  }
  const HeapFigures start = Heap();
  std::int64_t round = 0;
  std::size_t steps = 0;
  for (auto _ : state) {
    const int far = FarValue(n, round++);
    if constexpr (Stepped) {
      stepping::Recording recording;
      stepped::Delete(list, far);
      steps = recording.Take().Steps.size();
    } else {
      list.Delete(far);
    }
    state.PauseTiming();
    list.Insert(far);
    state.ResumeTiming();
  }
  CountOperations(state, 1, start);
  if constexpr (Stepped) {
    state.counters["steps"] = static_cast<double>(steps);
  }
}

template <bool Page>
void SessionStepDelete(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  play::Options options;
  options.Structure = "linked-list";
  options.WriteSteps = !Page;
  play::Session session(options);
  session.Start();
  for (int i = 0; i < n; ++i) {
    session.Run("insert " + std::to_string(i));
  }
  const HeapFigures start = Heap();
  std::int64_t round = 0;
  std::size_t steps = 0;
  for (auto _ : state) {
    const std::string far = std::to_string(FarValue(n, round++));
    benchmark::DoNotOptimize(session.Run("step delete " + far).Lines.size());
    steps = session.StepCount();
    if constexpr (Page) {
      benchmark::DoNotOptimize(session.StepLinesOf(0).size());
      benchmark::DoNotOptimize(session.StepLinesOf(steps - 1).size());
    }
    benchmark::DoNotOptimize(session.StepPicture(0).Dot.size());
    benchmark::DoNotOptimize(session.StepPicture(steps - 1).Dot.size());
    state.PauseTiming();
    session.Run("insert " + far);
    state.ResumeTiming();
  }
  CountOperations(state, 1, start);
  state.counters["steps"] = static_cast<double>(steps);
}

[[maybe_unused]] const bool registered = [] {
  Register("step_delete", "std::list<int>", StdListDelete, {1000});
  Register("step_delete", "LinkedList", ListDelete<false>, {1000});
  Register("step_delete", "stepping::Recording", ListDelete<true>, {1000});
  Register("step_delete", "play::Session", SessionStepDelete<false>, {1000});
  Register("step_delete", "play::Session, page", SessionStepDelete<true>, {1000});
  return true;
}();

}  // namespace
}  // namespace ds::bench
