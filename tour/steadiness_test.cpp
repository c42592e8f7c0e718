// How far the nodes of a picture move from one step to the next, over every
// demonstration and every playground script: a node keeps its place unless
// the structure's shape makes it move.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "common/live_heap.h"
#include "play/script.h"
#include "play/session.h"
#include "tour/catalog.h"
#include "tour/recording.h"

namespace ds {
namespace {

// The places of a picture's nodes of the structure (list and tree nodes,
// slots, vertices; not pointers' words, null marks or ghosts), in inches.
std::map<std::string, std::pair<double, double>> Places(const std::string& dot) {
  std::map<std::string, std::pair<double, double>> places;
  std::istringstream lines(dot);
  for (std::string line; std::getline(lines, line);) {
    // "  n3 [... pos="144,0!"];"
    const std::size_t nameEnd = line.find(" [");
    const std::size_t pos = line.rfind(" pos=\"");
    if (!line.starts_with("  ") || nameEnd == std::string::npos || pos == std::string::npos ||
        line.find("dashed") != std::string::npos) {
      continue;
    }
    const std::string name = line.substr(2, nameEnd - 2);
    const std::size_t digits = name.find_first_of("0123456789");
    const std::string kind = name.substr(0, digits);
    if (digits == std::string::npos || (kind != "n" && kind != "s" && kind != "slot") ||
        name.find_first_not_of("0123456789", digits) != std::string::npos) {
      continue;
    }
    std::istringstream numbers(line.substr(pos + 6));
    double x = 0;
    double y = 0;
    char comma = 0;
    numbers >> x >> comma >> y;
    places[name] = {x / 72, y / 72};
  }
  return places;
}

// The width of one place of a row or one column of a tree: the least
// distance from the first place, where some node stands.
double Unit(const std::map<std::string, std::pair<double, double>>& places) {
  double unit = 0;
  for (const auto& [name, place] : places) {
    if (place.first > 1e-9 && (unit == 0 || place.first < unit)) {
      unit = place.first;
    }
  }
  return unit == 0 ? 1 : unit;
}

struct Move {
  double Inches = 0;  // the farthest any node moved
  double Places = 0;  // the farthest across, in places (columns) of the picture
  double Down = 0;    // the farthest down or up, in inches
};

Move FarthestMove(const std::string& before, const std::string& after) {
  const auto was = Places(before);
  const auto now = Places(after);
  const double unitBefore = Unit(was);
  const double unitAfter = Unit(now);
  Move move;
  for (const auto& [name, place] : now) {
    if (const auto old = was.find(name); old != was.end()) {
      const double across = place.first - old->second.first;
      const double down = place.second - old->second.second;
      move.Inches = std::max(move.Inches, std::hypot(across, down));
      move.Places =
          std::max(move.Places, std::abs(place.first / unitAfter - old->second.first / unitBefore));
      move.Down = std::max(move.Down, std::abs(down));
    }
  }
  return move;
}

// The calls that change no link: their pictures keep every node in place.
bool ChangesNoLink(const std::string& call) {
  std::string lower = call;
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  for (const char* name : {"read", "count", "search", "report", "reset", "advance", "isempty",
                           "isfull", "isend", "print", "draw", "first", "next"}) {
    if (lower.find(name) != std::string::npos) {
      return true;
    }
  }
  return false;
}

// The most a node may move in one step, by what the structure's drawing
// holds fixed:
// - slots (cursor list, circular queue, array stack) and vertices never
//   move: 0 in;
// - a node of a linked row moves along the row only, by one place when a
//   node goes in or out before it (places widen together when a wider value
//   arrives, so the bound counts places, not inches);
// - a tree node moves by one column when a key before it in key order
//   arrives or leaves (columns widen together for a longer key), and by one
//   row (0.75 in) when a delete lifts its subtree.
struct Bound {
  bool Fixed;
  double Places;
  double Down;
};

Bound BoundFor(const std::string& dot) {
  if (dot.find("slot0 [") != std::string::npos || dot.find("  s0 [") != std::string::npos ||
      dot.starts_with("graph picture")) {
    return {true, 0, 0};
  }
  if (dot.find("shape=ellipse") != std::string::npos) {
    return {false, 1, 0.75};
  }
  return {false, 1, 0};
}

struct PictureRun {
  std::string Name;
  std::vector<std::pair<std::string, std::string>> Pictures;  // the call, the DOT
};

void Measure(const PictureRun& run) {
  Move farthest;
  for (std::size_t i = 1; i < run.Pictures.size(); ++i) {
    const auto& [call, dot] = run.Pictures[i];
    const Move move = FarthestMove(run.Pictures[i - 1].second, dot);
    farthest.Inches = std::max(farthest.Inches, move.Inches);
    farthest.Places = std::max(farthest.Places, move.Places);
    constexpr double kRounding = 0.02;  // places are written in whole points
    if (ChangesNoLink(call)) {
      EXPECT_EQ(move.Inches, 0) << run.Name << ": " << call;
      continue;
    }
    const Bound bound = BoundFor(dot);
    if (bound.Fixed) {
      EXPECT_EQ(move.Inches, 0) << run.Name << ": " << call;
    } else {
      EXPECT_LE(move.Places, bound.Places + kRounding) << run.Name << ": " << call;
      EXPECT_LE(move.Down, bound.Down + kRounding) << run.Name << ": " << call;
    }
  }
  std::cout << "  " << run.Name << ": " << run.Pictures.size() << " pictures, farthest move "
            << farthest.Inches << " in, " << farthest.Places << " places across\n";
}

HeapFigure NoHeap() { return {}; }

TEST(SteadinessTest, EveryDemonstrationsNodesMoveNoMoreThanTheirShapeForces) {
  for (const tour::Demonstration& demonstration : tour::Demonstrations()) {
    const tour::Recording recording = tour::Record(demonstration, NoHeap);
    std::map<std::string, PictureRun> runs;  // one for each watched structure
    for (const tour::RecordedStep& step : recording.Steps) {
      for (const tour::Shot& shot : step.Shots) {
        PictureRun& run = runs[shot.Name];
        run.Name = std::string(demonstration.Name) + " " + shot.Name;
        run.Pictures.emplace_back(step.Code, shot.Picture.Dot);
      }
    }
    for (const auto& [name, run] : runs) {
      Measure(run);
    }
  }
}

// "# dstour play queue --capacity 3 --draw": the options of a script.
play::Options OptionsOf(const std::string& header) {
  std::istringstream words(header);
  std::string word;
  words >> word >> word >> word;  // # dstour play
  play::Options options;
  words >> options.Structure;
  while (words >> word) {
    if (word == "--form") {
      words >> word;
      options.ChosenForm = play::ParseForm(word);
    } else if (word == "--capacity") {
      words >> word;
      options.Capacity = std::stoi(word);
    } else if (!word.starts_with("--")) {
      options.VertexCount = std::stoi(word);
    }
  }
  return options;
}

TEST(SteadinessTest, EveryPlaygroundScriptsNodesMoveNoMoreThanTheirShapeForces) {
  int scripts = 0;
  for (const auto& entry : std::filesystem::directory_iterator(DS_PLAY_TESTDATA)) {
    if (entry.path().extension() != ".play") {
      continue;
    }
    std::ifstream file(entry.path());
    std::string header;
    std::getline(file, header);
    play::Session session(OptionsOf(header));
    session.Start();
    PictureRun run{entry.path().filename().string(), {{"start", session.Picture().Dot}}};
    for (std::string line; std::getline(file, line);) {
      if (line.empty() || line.starts_with("#") || line == "quit") {
        continue;
      }
      session.Run(line);
      if (session.Ended()) {
        break;
      }
      run.Pictures.emplace_back(line, session.Picture().Dot);
    }
    Measure(run);
    ++scripts;
  }
  EXPECT_EQ(scripts, 22);  // the fifteen scripts of commands and seven that step
}

}  // namespace
}  // namespace ds
