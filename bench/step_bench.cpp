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
// - step_delete/instructions: what stepping adds in instructions, which
//   are the same on every run where a time is not: `delete` and `step
//   delete` of the far node after 1,000 inserts, each counted by callgrind
//   in a run of this program under valgrind, the page's way (no step's
//   lines written). `beyond_plain` is the difference; stepping costs what
//   the lines changed when it stays under 10 M for the 2,000 steps.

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
// run of this program (its benchmark `name` alone); 0 when it cannot.
long long Instructions(int n, const std::string& line, const std::string& name) {
  const std::filesystem::path out = std::filesystem::temp_directory_path() /
                                    ("ds-step-count-" + std::to_string(getpid()) + ".callgrind");
  const std::string command =
      std::string(kCountedLine) + "='" + line +
      "' valgrind --tool=callgrind --collect-atstart=no "
      "--callgrind-out-file=" +
      out.string() + " " + std::filesystem::read_symlink("/proc/self/exe").string() +
      " '--benchmark_filter=^" + name + "/" + std::to_string(n) + "/' >/dev/null 2>&1";
  // NOLINTNEXTLINE(cert-env33-c,concurrency-mt-unsafe): the program itself, under valgrind
  if (std::system(command.c_str()) != 0) {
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

void StepDeleteInstructions(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  // NOLINTNEXTLINE(concurrency-mt-unsafe): read before any thread starts
  if (const char* line = std::getenv(kCountedLine)) {
    for (auto _ : state) {
      RunCounted(n, line);
    }
    return;
  }
  const std::string name = "step_delete/instructions";
  long long plain = 0;
  long long stepped = 0;
  for (auto _ : state) {
    plain = Instructions(n, "delete 0", name);
    stepped = Instructions(n, "step delete 0", name);
  }
  if (plain == 0 || stepped == 0) {
    state.SkipWithError("callgrind counted nothing: is valgrind installed?");
    return;
  }
  state.counters["plain"] = static_cast<double>(plain);
  state.counters["stepped"] = static_cast<double>(stepped);
  state.counters["beyond_plain"] = static_cast<double>(stepped - plain);
}

[[maybe_unused]] const bool registered = [] {
  benchmark::RegisterBenchmark("step_delete/instructions", StepDeleteInstructions)
      ->Arg(1000)
      ->Iterations(1);
  Register("step_delete", "std::list<int>", StdListDelete, {1000});
  Register("step_delete", "LinkedList", ListDelete<false>, {1000});
  Register("step_delete", "stepping::Recording", ListDelete<true>, {1000});
  Register("step_delete", "play::Session", SessionStepDelete<false>, {1000});
  Register("step_delete", "play::Session, page", SessionStepDelete<true>, {1000});
  return true;
}();

}  // namespace
}  // namespace ds::bench
