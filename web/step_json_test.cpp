// The browser's steps, written from the steps the session shows: each
// variable's facts, the calls folded in a deep recursion, and a call that
// ran on past the steps it kept. Addresses differ from run to run: they are
// numbered by first sight before the texts are compared.

#include "web/step_json.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "stepping/sources.h"

namespace ds::web {
namespace {

std::string Numbered(const std::string& json) {
  static const std::regex kAddress("0x[0-9a-f]+");
  std::map<std::string, int> numbers;
  std::string numbered;
  auto at = json.cbegin();
  for (std::sregex_iterator match(json.begin(), json.end(), kAddress), end; match != end; ++match) {
    numbered.append(at, (*match)[0].first);
    const auto [entry, added] =
        numbers.try_emplace(match->str(), static_cast<int>(numbers.size()) + 1);
    numbered += "@" + std::to_string(entry->second);
    at = (*match)[0].second;
  }
  return numbered.append(at, json.cend());
}

// Each frame's "source" must be the index of its own function among the
// stepped functions: it is written as "own" when it is, left as it is when
// it is not.
std::string SourcesChecked(const std::string& json) {
  static const std::regex kFrame(R"re("function":"([^"]*)","file":"([^"]*)","source":(-?\d+))re");
  std::string checked;
  auto at = json.cbegin();
  for (std::sregex_iterator match(json.begin(), json.end(), kFrame), end; match != end; ++match) {
    const auto& found = *match;
    const auto index = std::stoi(found[3].str());
    const auto functions = stepping::SourceFunctions();
    const bool own = index >= 0 && static_cast<std::size_t>(index) < functions.size() &&
                     functions[static_cast<std::size_t>(index)].Function == found[1].str() &&
                     functions[static_cast<std::size_t>(index)].File == found[2].str();
    checked.append(at, found[3].first);
    checked += own ? "\"own\"" : found[3].str();
    at = found[3].second;
  }
  return checked.append(at, json.cend());
}

// The part of a JSON text after `field`, as compared.
std::string After(const std::string& json, const std::string& field) {
  const std::string from = json.substr(json.find("\"" + field + "\":") + field.size() + 3);
  return Numbered(SourcesChecked(from.substr(0, from.size() - 1)));
}

struct Played {
  explicit Played(play::Options options) : Session(std::move(options)) {}
  play::Session Session;
  play::Step Last;
};

// A session of `structure` on the page's options after `lines`.
std::unique_ptr<Played> Play(const std::string& structure, const std::vector<std::string>& lines) {
  play::Options options;
  options.Structure = structure;
  options.WriteSteps = false;
  auto played = std::make_unique<Played>(options);
  played->Session.Start();
  for (const auto& line : lines) {
    played->Last = played->Session.Run(line);
  }
  return played;
}

TEST(StepJsonTest, EachVariableSaysWhatItHoldsPointsToAndRefersTo) {
  const struct {
    std::string Structure;
    std::vector<std::string> Lines;
    std::size_t Step;
    std::string Json;
  } cases[] = {
      // A pointer to a node the call freed.
      {"linked-list",
       {"insert 9", "insert 5", "insert 1", "step delete 5"},
       10,
       R"({"frames":[{"function":"LinkedList::Delete","file":"containers/linked/linked_list.cpp","source":"own","line":140,"variables":[{"name":"value","value":"5","points":"","refers":""},{"name":"found","value":"@1","points":"dangling: its node was freed","refers":""}]}],"names":[]})"},
      // References to a link, each with the node it holds, in two calls.
      {"search-tree",
       {"insert m", "insert e", "insert t", "insert c", "insert h", "step delete e"},
       16,
       R"({"frames":[{"function":"SearchTree::Delete","file":"tree/search_tree.cpp","source":"own","line":83,"variables":[{"name":"link","value":"@1","points":"node \"m\"","refers":"Root"},{"name":"key","value":"\"e\"","points":"","refers":""}]},{"function":"SearchTree::Delete","file":"tree/search_tree.cpp","source":"own","line":99,"variables":[{"name":"link","value":"@2","points":"node \"c\"","refers":"\"m\".Left"},{"name":"key","value":"\"e\"","points":"","refers":""},{"name":"nodeToFree","value":"@3","points":"dangling: its node was freed","refers":""}]}],"names":[{"address":"@1","text":"node \"m\""},{"address":"@2","text":"node \"c\""}]})"},
      // A reference to an object: what it refers to, and no value.
      {"cursor-list",
       {"insert 1", "insert 2", "insert 3", "step delete 3"},
       4,
       R"({"frames":[{"function":"Delete","file":"containers/array/cursor_list.cpp","source":"own","line":60,"variables":[{"name":"list","value":"@1","points":"list","refers":""},{"name":"value","value":"3","points":"","refers":""},{"name":"s","value":"2","points":"","refers":""},{"name":"removed","value":"","points":"","refers":"Data[2]"}]}],"names":[{"address":"@1","text":"list"}]})"},
  };
  for (const auto& c : cases) {
    const auto played = Play(c.Structure, c.Lines);
    EXPECT_EQ(After(StepCallsJson(played->Session, c.Step), "step"), c.Json) << c.Structure;
  }
}

// Eight calls deep, the page's steps fold the calls between the outermost
// and the five innermost; asked for every call, none folds.
TEST(StepJsonTest, ADeepRecursionsCallsFoldBetweenTheOutermostAndTheInnermost) {
  std::vector<std::string> lines;
  for (const char* key : {"a", "b", "c", "d", "e", "f", "g", "h"}) {
    lines.push_back(std::string("insert ") + key);
  }
  lines.emplace_back("step search h");
  const auto played = Play("search-tree", lines);
  const std::size_t last = played->Session.StepCount() - 1;
  const std::string json = StepsJson(played->Session, played->Last, last, 1);
  EXPECT_TRUE(json.starts_with(R"({"count":31,"ranOn":false,"functions":{)")) << json;
  // A call of Search on the node of `key`, at `address`, about to run `line`.
  const auto call = [](int address, const std::string& key, int line) {
    return R"({"function":"SearchTree::Search","file":"tree/search_tree.cpp","source":"own","line":)" +
           std::to_string(line) + R"(,"variables":[{"name":"subtree","value":"@)" +
           std::to_string(address) + R"(","points":"node \")" + key +
           R"(\"","refers":""},{"name":"key","value":"\"h\"","points":"","refers":""}]})";
  };
  const auto name = [](int address, const std::string& key) {
    return R"({"address":"@)" + std::to_string(address) + R"(","text":"node \")" + key + R"(\""})";
  };
  const std::string expected = "[{\"frames\":[" + call(1, "a", 62) + R"(,{"folded":2,"first":2},)" +
                               call(2, "d", 62) + "," + call(3, "e", 62) + "," + call(4, "f", 62) +
                               "," + call(5, "g", 62) + "," + call(6, "h", 57) + "],\"names\":[" +
                               name(1, "a") + "," + name(2, "d") + "," + name(3, "e") + "," +
                               name(4, "f") + "," + name(5, "g") + "," + name(6, "h") +
                               R"(],"moves":{"next":30,"over":30,"finish":30}}])";
  EXPECT_EQ(After(json, "steps"), expected);
  const std::string every = After(StepCallsJson(played->Session, last), "step");
  EXPECT_EQ(every.find("folded"), std::string::npos);
  EXPECT_NE(every.find(R"("points":"node \"c\"")"), std::string::npos);
}

// A call that ran on past the steps a call keeps says so, and its lines
// leave out the note that says it, which the stepper shows.
TEST(StepJsonTest, ACallThatRanOnPastItsStepsSaysSoOnce) {
  std::vector<std::string> lines;
  for (int value = 0; value < 1100; ++value) {
    lines.push_back("insert " + std::to_string(value));
  }
  lines.emplace_back("step delete 0");
  const auto played = Play("linked-list", lines);
  EXPECT_EQ(StepsJson(played->Session, played->Last, 2000, 1),
            R"({"count":2000,"ranOn":true,"functions":{},"steps":[]})");
  EXPECT_EQ(LinesJson(played->Last, played->Session.Steps().RanOn),
            R"([{"kind":"code","text":"list.Delete(0);"},{"kind":"stepper","text":""}])");
}

// A picture's marks come with their words, in the legend's order; a picture
// without marks has no legend.
TEST(StepJsonTest, APicturesMarksComeWithTheirWords) {
  draw::Picture picture{"digraph {}", "two slots", {}, {}};
  JsonObject plain;
  AddPicture(plain, picture);
  EXPECT_EQ(plain.Text(), R"({"dot":"digraph {}","alt":"two slots"})");
  picture.Model.Marks = draw::kMarkStale | draw::kMarkNew;
  JsonObject marked;
  AddPicture(marked, picture);
  EXPECT_EQ(marked.Text(),
            R"j({"dot":"digraph {}","alt":"two slots","legend":[)j"
            R"j({"mark":1,"words":"green, a node or slot new since the picture before"},)j"
            R"j({"mark":32,"words":"grey values, left over in slots the structure does not hold )j"
            R"j((stale)"}]})j");
}

}  // namespace
}  // namespace ds::web
