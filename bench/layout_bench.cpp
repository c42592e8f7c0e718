// Every picture dstour draws, laid out and rendered to SVG by Graphviz one at
// a time, to show that each fits within a frame (16 ms):
//
// - picture_layout/site: the pictures of every demonstration's page
//   (dstour --site), those inside its stepped calls among them;
// - picture_layout/scripts: the pictures of every held playground script
//   (play/testdata), after each line and at each step of a stepped call;
// - picture_layout/largest: the largest picture of each kind the drawings
//   allow: a tree drawn by its 64 levels nearest the root, a list of 200
//   nodes, a graph of 30 vertices with an edge between every vertex and its
//   two neighbours on each side.
//
// One operation is one picture; slowest_ms is the longest any one picture
// took in the last pass, the figure to keep under 16. With
// DS_PICTURES_DIR=DIR, each set's pictures are also written there as DOT
// files (site-1.dot, ...), for bench/picture_layout.mjs to lay out with the
// Graphviz the page uses.

#include <time.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "bench/bench_support.h"
#include "draw/svg.h"
#include "play/session.h"
#include "tour/catalog.h"
#include "tour/recording.h"

namespace ds::bench {
namespace {

using Dots = std::vector<std::string>;

void AddShots(const std::vector<tour::Shot>& shots, Dots& dots) {
  for (const tour::Shot& shot : shots) {
    dots.push_back(shot.Picture.Dot);
  }
}

Dots SitePictures() {
  Dots dots;
  for (const tour::Demonstration& demonstration : tour::Demonstrations()) {
    const tour::Recording recording = tour::Record(demonstration, [] { return HeapFigure{}; });
    for (const tour::RecordedStep& step : recording.Steps) {
      AddShots(step.Shots, dots);
      if (step.Inside.has_value()) {
        for (const std::vector<tour::Shot>& shots : step.Inside->Shots) {
          AddShots(shots, dots);
        }
      }
    }
  }
  return dots;
}

// Runs `lines` on a session of `options`, keeping the picture after each
// line and at each step of each stepped call.
void AddSessionPictures(const play::Options& options, std::istream& lines, Dots& dots) {
  play::Session session(options);
  session.Start();
  dots.push_back(session.Picture().Dot);
  std::string line;
  while (std::getline(lines, line) && !session.Ended()) {
    session.Run(line);
    if (session.Ended()) {
      break;
    }
    dots.push_back(session.Picture().Dot);
    for (std::size_t step = 0; step < session.StepCount(); ++step) {
      dots.push_back(session.StepPicture(step).Dot);
    }
  }
}

// The options a held script's first line gives: "# dstour play graph 5",
// "# dstour play queue --form record --capacity 3".
play::Options ScriptOptions(const std::string& firstLine) {
  std::istringstream words(firstLine);
  std::string word;
  words >> word >> word >> word;  // "#", "dstour", "play"
  play::Options options;
  words >> options.Structure;
  while (words >> word) {
    if (word == "--form" && words >> word) {
      options.ChosenForm = play::ParseForm(word);
    } else if (word == "--capacity" && words >> word) {
      options.Capacity = std::stoi(word);
    } else if (word.find_first_not_of("0123456789") == std::string::npos) {
      options.VertexCount = std::stoi(word);
    }
  }
  return options;
}

Dots ScriptPictures() {
  std::vector<std::filesystem::path> scripts;
  for (const auto& entry : std::filesystem::directory_iterator(DS_PLAY_TESTDATA)) {
    if (entry.path().extension() == ".play") {
      scripts.push_back(entry.path());
    }
  }
  std::sort(scripts.begin(), scripts.end());
  Dots dots;
  for (const std::filesystem::path& script : scripts) {
    std::ifstream lines(script);
    std::string firstLine;
    std::getline(lines, firstLine);
    AddSessionPictures(ScriptOptions(firstLine), lines, dots);
  }
  return dots;
}

void AddLargest(const std::string& structure, const std::string& script, Dots& dots,
                int vertices = 0) {
  play::Options options;
  options.Structure = structure;
  if (vertices > 0) {
    options.VertexCount = vertices;
  }
  std::istringstream lines(script);
  Dots all;
  AddSessionPictures(options, lines, all);
  dots.push_back(all.back());
}

Dots LargestPictures() {
  Dots dots;
  std::string tree;
  for (int i = 0; i < 100; ++i) {
    const std::string number = std::to_string(i);
    tree += "insert k" + std::string(3 - number.size(), '0') + number + "\n";
  }
  AddLargest("search-tree", tree, dots);
  std::string list;
  for (int i = 0; i < 200; ++i) {
    list += "insert " + std::to_string(i) + "\n";
  }
  AddLargest("linked-list", list, dots);
  std::string graph;
  constexpr int kVertices = 30;
  for (int v = 1; v <= kVertices; ++v) {
    for (int step = 1; step <= 2; ++step) {
      graph += "addedge " + std::to_string(v) + " " +
               std::to_string((v + step - 1) % kVertices + 1) + "\n";
    }
  }
  AddLargest("graph", graph, dots, kVertices);
  return dots;
}

// The processor time this thread has used, in milliseconds: what a picture
// costs, whatever else the machine runs.
double ThreadMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

void Lay(benchmark::State& state, const Dots& dots) {
  draw::SvgRenderer renderer;
  // Graphviz loads its plugins and fonts at its first picture.
  renderer.Render(dots.front());
  const HeapFigures start = Heap();
  double slowest = 0;
  for (auto _ : state) {
    slowest = 0;
    for (const std::string& dot : dots) {
      const double begun = ThreadMilliseconds();
      benchmark::DoNotOptimize(renderer.Render(dot));
      slowest = std::max(slowest, ThreadMilliseconds() - begun);
    }
  }
  CountOperations(state, static_cast<std::int64_t>(dots.size()), start);
  state.counters["slowest_ms"] = slowest;
}

// The set's pictures as DOT files in DS_PICTURES_DIR, when it is set.
const Dots& Written(const std::string& set, const Dots& dots) {
  if (const char* directory = std::getenv("DS_PICTURES_DIR"); directory != nullptr) {
    for (std::size_t i = 0; i < dots.size(); ++i) {
      std::ofstream(std::filesystem::path(directory) / (set + "-" + std::to_string(i + 1) + ".dot"))
          << dots[i];
    }
  }
  return dots;
}

void Site(benchmark::State& state) {
  static const Dots dots = Written("site", SitePictures());
  Lay(state, dots);
}

void Scripts(benchmark::State& state) {
  static const Dots dots = Written("scripts", ScriptPictures());
  Lay(state, dots);
}

void Largest(benchmark::State& state) {
  static const Dots dots = Written("largest", LargestPictures());
  Lay(state, dots);
}

[[maybe_unused]] const bool registered = [] {
  Register("picture_layout", "site", Site, {1});
  Register("picture_layout", "scripts", Scripts, {1});
  Register("picture_layout", "largest", Largest, {1});
  return true;
}();

}  // namespace
}  // namespace ds::bench
