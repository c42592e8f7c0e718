// dstour play ... --html FILE: a session run from a script with its page
// written to a file as it goes, every picture laid out and rendered by
// Graphviz. One operation is one line of the script; page_bytes is the size
// of the page written. A page writer that held its steps, or pictures that
// grew with the structure, would show here as time and bytes per line that
// grow with n: at a bounded structure size they stay flat.
//
// - play_page_tree: n ascending inserts into the search tree, which make a
//   chain n levels high (drawn by its 64 levels nearest the root);
// - play_page_graph: a graph of n vertices and one edge (drawn by the
//   vertices that have an edge).

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>

#include "bench/bench_support.h"
#include "pages/page_layout.h"
#include "pages/play_page.h"
#include "play/script.h"
#include "play/session.h"

namespace ds::bench {
namespace {

std::string AscendingInserts(int n) {
  std::string script;
  for (int i = 0; i < n; ++i) {
    std::string number = std::to_string(i);
    script += "insert k" + std::string(6 - number.size(), '0') + number + "\n";
  }
  return script;
}

// Runs `script` on a fresh session of `options`, writing its page to `file`
// as the front end does.
void PlayWithPage(const play::Options& options, const std::string& script,
                  const std::filesystem::path& file) {
  std::ofstream out = pages::OpenForWriting(file);
  play::Session session(options);
  pages::PlayPage page(out, session);
  page.Add("", session.Start(), session);
  std::istringstream lines(script);
  play::RunScript(session, lines, [&](std::string_view typed, const play::Step& step) {
    page.Add(typed, step, session);
  });
  page.Finish(session);
  pages::Close(out, file);
}

void WritePage(benchmark::State& state, const play::Options& options, const std::string& script,
               int lines) {
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("dsbench-page-" + std::to_string(getpid()));
  const HeapFigures start = Heap();
  for (auto _ : state) {
    PlayWithPage(options, script, file);
  }
  CountOperations(state, lines, start);
  std::error_code ignored;
  state.counters["page_bytes"] = static_cast<double>(std::filesystem::file_size(file, ignored));
  std::filesystem::remove(file, ignored);
}

void TreePage(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  play::Options options;
  options.Structure = "search-tree";
  WritePage(state, options, AscendingInserts(n), n);
}

void GraphPage(benchmark::State& state) {
  play::Options options;
  options.Structure = "graph";
  options.VertexCount = static_cast<int>(state.range(0));
  WritePage(state, options, "addedge 1 2\n", 1);
}

[[maybe_unused]] const bool registered = [] {
  Register("play_page_tree", "dstour play search-tree --html", TreePage, {100, 400, 800});
  Register("play_page_graph", "dstour play graph --html", GraphPage, {1000});
  return true;
}();

}  // namespace
}  // namespace ds::bench
