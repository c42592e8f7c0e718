// dstour --site for every demonstration: each demonstration run and
// recorded, every picture laid out and rendered to SVG by Graphviz, and the
// index and the pages written to a directory of their own. One operation is
// one page.

#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "bench/bench_support.h"
#include "pages/pages.h"
#include "tour/catalog.h"

namespace ds::bench {
namespace {

// The pages' heap figures are not what this measures: dsbench counts its
// heap its own way, and the pages show zero throughout.
HeapFigure NoHeap() { return {}; }

void WriteSite(benchmark::State& state) {
  const std::filesystem::path directory =
      std::filesystem::temp_directory_path() / ("dsbench-site-" + std::to_string(getpid()));
  const HeapFigures start = Heap();
  for (auto _ : state) {
    pages::WriteSite(directory, NoHeap);
  }
  CountOperations(state, state.range(0), start);
  std::error_code ignored;
  std::filesystem::remove_all(directory, ignored);
}

[[maybe_unused]] const bool registered = [] {
  Register("site", "dstour --site", WriteSite, {static_cast<int>(tour::Demonstrations().size())});
  return true;
}();

}  // namespace
}  // namespace ds::bench
