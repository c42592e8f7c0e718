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
//   The page's also reports what stepping adds in instructions, which are
//   the same on every run where a time is not: `delete 0` and `step delete
//   0` after 1,000 inserts, each counted by callgrind in a run of this
//   program under valgrind (once a run; nothing when valgrind is missing):
//   `instructions`, `plain_instructions`, and `beyond_plain` the
//   difference. Stepping costs what its lines change while it stays about
//   18 M, of which 8.4 M draw the four pictures of the steps that change
//   the list.
// - step_search_deep/play::Session, page: a recursion n calls deep,
//   stepped as the page steps it (SessionStepSearchDeep).

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <list>
#include <string>

#include "bench/bench_support.h"
#include "containers/linked/linked_list.h"
#include "play/session.h"
#include "stepping/recorder.h"
#include "stepping/stepped.h"
#include "testing/process.h"

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define DS_COUNT_WITH_CALLGRIND 1
#endif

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

// Set in the run under valgrind: the line whose instructions are counted.
constexpr const char* kCountedLine = "DS_COUNTED_LINE";

// A session of n inserts, the page's way, then `line` with callgrind
// collecting (it collects nothing else: --collect-atstart=no).
void RunCounted(int n, const std::string& line) {
  play::Options options;
  options.Structure = "linked-list";
  options.WriteSteps = false;
  play::Session session(options);
  session.Start();
  for (int i = 0; i < n; ++i) {
    session.Run("insert " + std::to_string(i));
  }
#ifdef DS_COUNT_WITH_CALLGRIND
  CALLGRIND_TOGGLE_COLLECT;
#endif
  benchmark::DoNotOptimize(session.Run(line).Lines.size());
#ifdef DS_COUNT_WITH_CALLGRIND
  CALLGRIND_TOGGLE_COLLECT;
#endif
}

// The instructions of `line` in RunCounted, as callgrind counts them in a
// run of this program (its benchmark `name`/n alone); 0 when it cannot.
long long Instructions(int n, const std::string& line, const std::string& name) {
  const std::filesystem::path out = std::filesystem::temp_directory_path() /
                                    ("ds-step-count-" + std::to_string(getpid()) + ".callgrind");
  // NOLINTNEXTLINE(concurrency-mt-unsafe): read before any thread starts
  const char* path = std::getenv("PATH");
  const testing::ProcessResult counting = testing::RunProcess(
      {"/usr/bin/env", std::string(kCountedLine) + "=" + line, "valgrind", "--tool=callgrind",
       "--collect-atstart=no", "--callgrind-out-file=" + out.string(),
       std::filesystem::read_symlink("/proc/self/exe").string(),
       "--benchmark_filter=^" + name + "/" + std::to_string(n) + "$"},
      {std::string("PATH=") + (path != nullptr ? path : "/usr/bin:/bin")});
  if (counting.ExitStatus != 0) {
    return 0;
  }
  std::ifstream counted(out);
  long long instructions = 0;
  for (std::string text; std::getline(counted, text);) {
    if (text.rfind("summary: ", 0) == 0) {
      instructions = std::stoll(text.substr(9));
    }
  }
  std::filesystem::remove(out);
  return instructions;
}

// The instructions of `delete 0` and `step delete 0` after n inserts,
// counted once a run.
struct Counted {
  long long Plain = 0;
  long long Stepped = 0;
};
const Counted& CountedOnce(int n) {
  static const Counted counted = [n] {
    const std::string name = "step_delete/play::Session, page";
    return Counted{Instructions(n, "delete 0", name), Instructions(n, "step delete 0", name)};
  }();
  return counted;
}

template <bool Page>
void SessionStepDelete(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  if constexpr (Page) {
    // NOLINTNEXTLINE(concurrency-mt-unsafe): read before any thread starts
    if (const char* line = std::getenv(kCountedLine)) {
      static const bool counted = (RunCounted(n, line), true);
      for (auto _ : state) {
        benchmark::DoNotOptimize(counted);
      }
      return;
    }
  }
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
  if constexpr (Page) {
    if (const Counted& counted = CountedOnce(n); counted.Plain > 0 && counted.Stepped > 0) {
      state.counters["instructions"] = static_cast<double>(counted.Stepped);
      state.counters["plain_instructions"] = static_cast<double>(counted.Plain);
      state.counters["beyond_plain"] = static_cast<double>(counted.Stepped - counted.Plain);
    }
  }
}

// `step search` of the deepest key of a tree of n ascending keys, a chain:
// a recursion n calls deep, whose steps (as many as a call keeps) show up to
// n/2 pointers each, as the page runs it, with the lines of its first and
// its last step made, the calls between folded as the page shows them. A
// step costs what it shows anew, not what every call under way shows.
void SessionStepSearchDeep(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  play::Options options;
  options.Structure = "search-tree";
  options.WriteSteps = false;
  play::Session session(options);
  session.Start();
  const auto key = [](int i) { return "k" + std::to_string(100000 + i); };
  for (int i = 0; i < n; ++i) {
    session.Run("insert " + key(i));
  }
  const HeapFigures start = Heap();
  std::size_t steps = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(session.Run("step search " + key(n - 1)).Lines.size());
    steps = session.StepCount();
    benchmark::DoNotOptimize(session.StepLinesOf(0, play::Calls::kFolded).size());
    benchmark::DoNotOptimize(session.StepLinesOf(steps - 1, play::Calls::kFolded).size());
  }
  CountOperations(state, 1, start);
  state.counters["steps"] = static_cast<double>(steps);
}

[[maybe_unused]] const bool registered = [] {
  Register("step_search_deep", "play::Session, page", SessionStepSearchDeep, {100, 999});
  Register("step_delete", "std::list<int>", StdListDelete, {1000});
  Register("step_delete", "LinkedList", ListDelete<false>, {1000});
  Register("step_delete", "stepping::Recording", ListDelete<true>, {1000});
  Register("step_delete", "play::Session", SessionStepDelete<false>, {1000});
  Register("step_delete", "play::Session, page", SessionStepDelete<true>, {1000});
  return true;
}();

}  // namespace
}  // namespace ds::bench
