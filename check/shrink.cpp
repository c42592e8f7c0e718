/*
 * Cuts a failing script down greedily, round by round. Each round offers the caller's test a batch
 * of shorter scripts first, and a batch with smaller values only when none of those fails. The
 * first failing candidate, cut after its failing call, becomes the script of the next round, so
 * what is held at the end of a round is known to fail. Scripts are lists of text lines, split into
 * words at single spaces for changing and joined again; the first word of a line is left as it is.
 */
#include "check/shrink.h"

#include <algorithm>
#include <cctype>

namespace ds::check {
namespace {

// Rounds enough for a script of a few hundred calls.
constexpr int kMostRounds = 200;

// Calls after the failing one can't matter to it. With `call` 2, a script of five lines keeps
// three; an index at or past the last line leaves the script whole.
Script CutAfter(Script script, std::size_t call) {
  if (call + 1 < script.size()) {
    script.resize(call + 1);
  }
  return script;
}

std::vector<std::string> WordsOf(const std::string& line) {
  std::vector<std::string> words;
  std::size_t at = 0;
  while (at < line.size()) {
    // Without a further space, find gives npos, and min turns that into the end of the line, so
    // the last word is taken and the loop ends.
    const std::size_t end = std::min(line.find(' ', at), line.size());
    words.push_back(line.substr(at, end - at));
    at = end + 1;
  }
  return words;
}

std::string LineOf(const std::vector<std::string>& words) {
  std::string line;
  for (const std::string& word : words) {
    line += (line.empty() ? "" : " ") + word;
  }
  return line;
}

// The values below `word` that a call could take instead, the smallest first:
// 0 to 8 below 9, "a" to "c" below "d".
std::vector<std::string> Below(const std::string& word) {
  std::vector<std::string> smaller;
  if (word.size() == 1 && std::islower(static_cast<unsigned char>(word[0])) != 0) {
    for (char c = 'a'; c < word[0]; ++c) {
      smaller.emplace_back(1, c);
    }
  } else if (!word.empty() && word.size() < 3 && std::all_of(word.begin(), word.end(), [](char c) {
               return std::isdigit(static_cast<unsigned char>(c)) != 0;
             })) {
    // At most two digits get here, so std::stoi can't overflow and one value gives at most 99
    // candidates. Longer numbers and negative ones are left alone.
    for (int value = 0; value < std::stoi(word); ++value) {
      smaller.push_back(std::to_string(value));
    }
  }
  return smaller;
}

}  // namespace

std::vector<Script> Removals(const Script& script) {
  std::vector<Script> candidates;
  // Five calls give chunks of 2 at 0 and 2, then of 1 at 0 to 4: seven candidates. The odd call at
  // the end is left out only by the smaller chunk. A single call gives no candidates, so a script
  // is never emptied.
  for (std::size_t chunk = script.size() / 2; chunk >= 1; chunk /= 2) {
    for (std::size_t from = 0; from + chunk <= script.size(); from += chunk) {
      Script shorter(script.begin(), script.begin() + static_cast<std::ptrdiff_t>(from));
      shorter.insert(shorter.end(), script.begin() + static_cast<std::ptrdiff_t>(from + chunk),
                     script.end());
      candidates.push_back(std::move(shorter));
    }
  }
  return candidates;
}

namespace {

// The script with every argument `from` written `to`.
Script Renamed(const Script& script, const std::string& from, const std::string& to) {
  Script renamed = script;
  for (std::string& line : renamed) {
    std::vector<std::string> words = WordsOf(line);
    // Starts after the call's name, so each line must hold at least one word.
    std::replace(words.begin() + 1, words.end(), from, to);
    line = LineOf(words);
  }
  return renamed;
}

}  // namespace

std::vector<Script> Smaller(const Script& script) {
  std::vector<Script> candidates;
  // Values the script does not use yet, so that two nodes told apart by
  // their values stay told apart.
  const auto unused = [&](const std::string& value) {
    std::vector<std::string> below = Below(value);
    std::erase_if(below, [&](const std::string& smaller) {
      return std::any_of(script.begin(), script.end(), [&](const std::string& line) {
        const std::vector<std::string> words = WordsOf(line);
        return std::find(words.begin() + 1, words.end(), smaller) != words.end();
      });
    });
    return below;
  };
  // A value the script uses more than once, made smaller everywhere at
  // once: the delete still finds what the insert put in.
  std::vector<std::string> seen;
  std::vector<std::string> repeated;
  for (const std::string& line : script) {
    const std::vector<std::string> words = WordsOf(line);
    for (std::size_t w = 1; w < words.size(); ++w) {
      // A value's first sighting goes to `seen`, its second to `repeated`; later ones find it in
      // both and add nothing.
      auto& list = std::find(seen.begin(), seen.end(), words[w]) == seen.end() ? seen : repeated;
      if (std::find(list.begin(), list.end(), words[w]) == list.end()) {
        list.push_back(words[w]);
      }
    }
  }
  for (const std::string& value : repeated) {
    // With "Insert 5", "Insert 3", "Delete 5", the 5 becomes 0, 1, 2 or 4 in both lines; 3 is
    // skipped because it is in use.
    for (const std::string& below : unused(value)) {
      candidates.push_back(Renamed(script, value, below));
    }
  }
  for (std::size_t i = 0; i < script.size(); ++i) {
    const std::vector<std::string> words = WordsOf(script[i]);
    for (std::size_t w = 1; w < words.size(); ++w) {
      for (const std::string& value : unused(words[w])) {
        std::vector<std::string> changed = words;
        changed[w] = value;
        Script candidate = script;
        candidate[i] = LineOf(changed);
        candidates.push_back(std::move(candidate));
      }
    }
  }
  return candidates;
}

Script Shrink(Script script, std::size_t call, const FirstFailing& firstFailing) {
  script = CutAfter(std::move(script), call);
  for (int round = 0; round < kMostRounds; ++round) {
    std::optional<Failing> found;
    // Declared outside the branch below because `found` indexes whichever batch was tested last.
    // The batch may be empty, so `firstFailing` must cope with that.
    std::vector<Script> candidates = Removals(script);
    found = firstFailing(candidates);
    if (!found) {
      candidates = Smaller(script);
      found = firstFailing(candidates);
    }
    if (!found) {
      break;
    }
    script = CutAfter(std::move(candidates[found->Candidate]), found->Call);
  }
  return script;
}

}  // namespace ds::check
