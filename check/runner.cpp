#include "check/runner.h"

#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <fstream>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "check/channel.h"
#include "common/live_heap.h"
#include "play/form.h"
#include "play/session.h"

namespace ds::check {
namespace {

// The graph's scripts join these vertices.
constexpr int kVertexCount = 4;

void Send(char tag, std::string_view payload) {
  const std::string text = FrameText(tag, payload);
  std::size_t sent = 0;
  while (sent < text.size()) {
    const ssize_t wrote = write(kChannel, text.data() + sent, text.size() - sent);
    if (wrote <= 0) {
      _exit(3);  // the check stopped listening
    }
    sent += static_cast<std::size_t>(wrote);
  }
}

struct Played {
  std::string Structure;
  play::Form Form = play::Form::kRecord;
};

// A session as the check compares it, or, not `drawn`, one only to try a
// line on.
std::unique_ptr<play::Session> Open(const Played& played, bool drawn = true) {
  play::Options options;
  options.Structure = played.Structure;
  options.ChosenForm = played.Form;
  options.Draw = drawn;
  options.Charset = draw::Charset::kAscii;
  if (drawn) {
    options.Heap = LiveHeap;
  }
  options.WriteSteps = false;
  if (played.Structure == "graph") {
    options.VertexCount = kVertexCount;
  }
  return std::make_unique<play::Session>(options);
}

// Plays one script whole, telling every line.
void Play(const Played& played, int number, const std::vector<std::string>& lines) {
  Send('S', std::to_string(number));
  auto session = Open(played);
  Send('B', TranscriptPayload(session->Start().Lines));
  for (const std::string& line : lines) {
    Send('L', line);
    Send('T', TranscriptPayload(session->Run(line).Lines));
  }
  Send('F', TranscriptPayload(session->Finish().Lines));
}

// Draws lines from the structure's commands: more often those that take a
// value, and most often the first, which every table gives to the call that
// adds (insert, enqueue, push), so that a structure grows to have a full
// queue, a two-child delete and a wrap; and for the other calls a value used
// before more often than a new one, so that a delete finds what an insert
// put in.
class LineMaker {
 public:
  LineMaker(std::vector<play::Command> commands, std::uint64_t seed)
      : commands_(std::move(commands)), random_(seed) {
    for (std::size_t i = 1; i < commands_.size(); ++i) {
      Weigh(i, commands_[i].Argument == play::Takes::kNothing ? 1 : 3);
    }
    // The adding call, two draws in five.
    Weigh(0, std::max<std::size_t>(1, weighted_.size() * 2 / 3));
  }

  // A line of a command not in `refused`, unless every command is.
  std::string Next(const std::set<std::string>& refused) {
    const play::Command* drawn = nullptr;
    for (int draw = 0;
         draw < 64 && (drawn == nullptr || refused.contains(std::string(drawn->Name))); ++draw) {
      drawn = &commands_[weighted_[Below(weighted_.size())]];
    }
    const play::Command& command = *drawn;
    adding_ = drawn == &commands_.front();
    std::string line(command.Name);
    switch (command.Argument) {
      case play::Takes::kNothing:
        break;
      case play::Takes::kValue:
        line += " " + std::to_string(Value());
        break;
      case play::Takes::kKey:
        line += " " + std::string(1, static_cast<char>('a' + Value() % 8));
        break;
      case play::Takes::kCharacter:
        line += " " + std::string(1, static_cast<char>('a' + Value() % 6));
        break;
      case play::Takes::kTwoVertices:
        line += " " + std::to_string(1 + Below(kVertexCount)) + " " +
                std::to_string(1 + Below(kVertexCount));
        break;
      case play::Takes::kDepth:
        line += Below(2) == 0 ? "" : " 2";
        break;
    }
    return line;
  }

 private:
  void Weigh(std::size_t command, std::size_t weight) {
    weighted_.insert(weighted_.end(), weight, command);
  }

  std::size_t Below(std::size_t bound) { return static_cast<std::size_t>(random_() % bound); }

  // For the adding call mostly a new value, for the others mostly one used
  // before.
  int Value() {
    const std::size_t reused = adding_ ? 2 : 7;
    if (!used_.empty() && Below(10) < reused) {
      return used_[Below(used_.size())];
    }
    used_.push_back(static_cast<int>(Below(10)));
    return used_.back();
  }

  std::vector<play::Command> commands_;
  std::vector<std::size_t> weighted_;
  std::mt19937_64 random_;
  std::vector<int> used_;
  bool adding_ = false;
};

// Draws a script of `calls` lines that the playground takes all within the
// contract, and tells it as Play does. Each line is tried first on a probe,
// a session of its own that draws nothing: a line outside the contract is
// dropped, the probe played again up to the lines kept, and its command not
// drawn again until a line is kept.
void Generate(const Played& played, int number, std::uint64_t seed, int calls) {
  auto session = Open(played, true);
  auto probe = Open(played, false);
  probe->Start();
  Send('S', std::to_string(number));
  Send('B', TranscriptPayload(session->Start().Lines));
  LineMaker maker(session->Played().Commands(), seed);
  std::vector<std::string> kept;
  std::set<std::string> refused;
  for (int tries = 0; static_cast<int>(kept.size()) < calls && tries < calls * 8; ++tries) {
    const std::string line = maker.Next(refused);
    const play::Step step = probe->Run(line);
    if (!OutsideContract(step.Lines, !step.Error.empty())) {
      kept.push_back(line);
      refused.clear();
      Send('L', line);
      Send('T', TranscriptPayload(session->Run(line).Lines));
      continue;
    }
    refused.insert(line.substr(0, line.find(' ')));
    probe = Open(played, false);
    probe->Start();
    for (const std::string& again : kept) {
      probe->Run(again);
    }
  }
  Send('F', TranscriptPayload(session->Finish().Lines));
}

std::optional<long long> Number(std::string_view text) {
  long long value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < 0) {
    return std::nullopt;
  }
  return value;
}

std::optional<std::vector<std::vector<std::string>>> ReadScripts(const char* path) {
  std::ifstream in(path);
  if (!in) {
    return std::nullopt;
  }
  std::vector<std::vector<std::string>> scripts(1);
  for (std::string line; std::getline(in, line);) {
    if (line == "%") {
      scripts.emplace_back();
    } else {
      scripts.back().push_back(line);
    }
  }
  scripts.pop_back();  // what follows the last "%"
  return scripts;
}

}  // namespace

int RunRunner(int argc, char** argv) {
  const std::vector<std::string_view> words(argv + 1, argv + argc);
  if (words.size() < 3) {
    return 2;
  }
  const auto form = play::ParseForm(words[2]);
  if (!form || play::FindStructure(words[1]) == nullptr) {
    return 2;
  }
  const Played played{std::string(words[1]), *form};
  if (words[0] == "generate" && words.size() == 6) {
    const auto seed = Number(words[3]);
    const auto scripts = Number(words[4]);
    const auto calls = Number(words[5]);
    if (!seed || !scripts || !calls) {
      return 2;
    }
    for (long long i = 0; i < *scripts; ++i) {
      Generate(played, static_cast<int>(i), static_cast<std::uint64_t>(*seed * 1000003 + i),
               static_cast<int>(*calls));
    }
  } else if (words[0] == "run" && words.size() == 4) {
    const auto scripts = ReadScripts(argv[4]);
    if (!scripts) {
      return 2;
    }
    for (std::size_t i = 0; i < scripts->size(); ++i) {
      Play(played, static_cast<int>(i), (*scripts)[i]);
    }
  } else {
    return 2;
  }
  Send('E', "");
  return 0;
}

}  // namespace ds::check
