#include "bench/bench_support.h"

#include <malloc.h>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define DS_BENCH_CALLGRIND 1
#endif

#include <algorithm>
#include <numeric>
#include <random>
#include <string>
#include <tuple>

namespace ds::bench {
namespace {

// Keys are distinct by their first five letters, which spell a number in
// base 26: the numbers of n keys are spread evenly over the 26^5 that five
// letters can spell, and dealt out in a random order. The other letters are
// random. Being distinct by construction, the keys need no set to weed out
// repeats, whose freed nodes would lie scattered among the keys in the heap.
constexpr int kSpelled = 5;
constexpr int kSpellable = 26 * 26 * 26 * 26 * 26;

std::string SpelledKey(int number, int length, std::mt19937& random) {
  std::string key(static_cast<std::size_t>(std::max(length, kSpelled)), 'a');
  for (int i = kSpelled - 1; i >= 0; --i) {
    key[static_cast<std::size_t>(i)] = static_cast<char>('a' + number % 26);
    number /= 26;
  }
  std::uniform_int_distribution<int> letter('a', 'z');
  for (std::size_t i = kSpelled; i < key.size(); ++i) {
    key[i] = static_cast<char>(letter(random));
  }
  return key;
}

// Keys are made once for each (n, length, order) and kept to the end.
enum class Order { kRandom, kSorted, kSearch };

const std::vector<std::string>& Keys(int n, int length, Order order) {
  static std::map<std::tuple<int, int, Order>, std::vector<std::string>> made;
  std::vector<std::string>& keys = made[{n, length, order}];
  if (!keys.empty() || n == 0) {
    return keys;
  }
  if (order == Order::kRandom) {
    std::mt19937 random(static_cast<unsigned>(n * 31 + length));
    const int spacing = kSpellable / n;
    keys.reserve(static_cast<std::size_t>(n));
    for (int number : Shuffled(n, 3)) {
      keys.push_back(SpelledKey(number * spacing, length, random));
    }
    return keys;
  }
  keys = Keys(n, length, Order::kRandom);
  if (order == Order::kSorted) {
    std::sort(keys.begin(), keys.end());
  } else {
    std::shuffle(keys.begin(), keys.end(), std::mt19937(static_cast<unsigned>(n)));
  }
  return keys;
}

// The name of the benchmark running, "group/subject/n", and whether its
// loop's instructions are being counted (under callgrind, from LoopStart).
std::string running;
bool counting = false;

}  // namespace

const std::vector<int>& Shuffled(int n, unsigned seed) {
  static std::map<std::pair<int, unsigned>, std::vector<int>> made;
  std::vector<int>& values = made[{n, seed}];
  if (values.empty()) {
    values.resize(static_cast<std::size_t>(n));
    std::iota(values.begin(), values.end(), 0);
    std::shuffle(values.begin(), values.end(), std::mt19937(seed));
  }
  return values;
}

const std::vector<std::string>& RandomKeys(int n, int length) {
  return Keys(n, length, Order::kRandom);
}

const std::vector<std::string>& SortedKeys(int n, int length) {
  return Keys(n, length, Order::kSorted);
}

const std::vector<std::string>& SearchOrder(int n, int length) {
  return Keys(n, length, Order::kSearch);
}

void TidyHeap() { malloc_trim(0); }

HeapFigures LoopStart() {
#ifdef DS_BENCH_CALLGRIND
  if (RUNNING_ON_VALGRIND != 0U) {
    CALLGRIND_ZERO_STATS;
    counting = true;
  }
#endif
  return Heap();
}

void CountOperations(benchmark::State& state, std::int64_t per_iteration,
                     const HeapFigures& start) {
  const std::int64_t operations = state.iterations() * per_iteration;
#ifdef DS_BENCH_CALLGRIND
  if (counting) {
    const std::string description = "dsbench-loop " + running + " " + std::to_string(operations);
    CALLGRIND_DUMP_STATS_AT(description.c_str());
    counting = false;
  }
#endif
  state.SetItemsProcessed(operations);
  const long long allocations = Heap().Allocations - start.Allocations;
  state.counters["allocs_per_op"] =
      operations > 0 ? static_cast<double>(allocations) / static_cast<double>(operations) : 0;
}

void ReportBytes(benchmark::State& state, long long bytes, int n) {
  state.counters["bytes_per_element"] = static_cast<double>(bytes) / n;
}

void Register(const std::string& group, const std::string& subject,
              void (*function)(benchmark::State&), std::initializer_list<int> sizes) {
  const std::string name = group + "/" + subject;
  benchmark::internal::Benchmark* registered =
      benchmark::RegisterBenchmark(name.c_str(), [name, function](benchmark::State& state) {
        running = name + "/" + std::to_string(state.range(0));
        function(state);
      });
  for (int n : sizes) {
    registered->Arg(n);
  }
}

}  // namespace ds::bench
