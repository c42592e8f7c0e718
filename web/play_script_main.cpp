// play_script: the playground reading a script, compiled to WebAssembly and
// run by node, so that a transcript can be compared with the one the native
// `dstour play` writes for the same script:
//
//   node play_script.js STRUCTURE [VERTICES] [--form record|class]
//                       [--capacity N] [--draw] [--ascii] --script FILE
//
// The script's transcript goes to standard output, its controls escaped as
// dstour escapes them; the first bad line stops it with FILE:LINE: message
// on standard error and exit status 1, after the structure is torn down, as
// in the terminal.

#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/live_heap.h"
#include "play/form.h"
#include "play/script.h"
#include "play/session.h"
#include "text/escaping_output.h"
#include "web/web_limits.h"

namespace {

constexpr int kScriptError = 1;
constexpr int kUsageError = 2;

int Usage(const std::string& problem) {
  std::cerr << "play_script: " << problem << '\n';
  return kUsageError;
}

int Play(ds::play::Options options, const std::string& scriptName) {
  std::ifstream script(scriptName);
  if (!script) return Usage("cannot read " + scriptName);
  ds::play::Session session(std::move(options));
  std::cout << Text(session.Start());
  const auto error =
      ds::play::RunScript(session, script, [](std::string_view, const ds::play::Step& step) {
        if (step.Error.empty()) std::cout << Text(step);
      });
  if (error && error->Unreadable) {
    return Usage("cannot read " + scriptName + ": " + error->Message);
  }
  if (error) {
    std::cerr << scriptName << ':' << error->Line << ": " << error->Message << std::endl;
    return kScriptError;
  }
  return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
  const ds::text::EscapedStandardStreams escaped;  // as dstour writes its transcript
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  ds::play::Options options;
  options.Heap = &ds::LiveHeap;
  options.TreeHeight = ds::web::kWebTreeHeight;
  std::string script;
  for (std::size_t at = 0; at < arguments.size(); ++at) {
    const std::string_view word = arguments[at];
    const bool hasValue = at + 1 < arguments.size();
    if (word == "--draw") {
      options.Draw = true;
    } else if (word == "--ascii") {
      options.Charset = ds::draw::Charset::kAscii;
    } else if (word == "--form" && hasValue) {
      options.ChosenForm = ds::play::ParseForm(arguments[++at]);
      if (!options.ChosenForm) return Usage("--form takes record or class");
    } else if (word == "--capacity" && hasValue) {
      options.Capacity = ds::play::WholeNumber(arguments[++at]);
      if (!options.Capacity) return Usage("--capacity takes a whole number");
    } else if (word == "--script" && hasValue) {
      script = arguments[++at];
    } else if (word.starts_with("--")) {
      return Usage("unknown option " + std::string(word));
    } else if (options.Structure.empty()) {
      options.Structure = word;
    } else if (!options.VertexCount && ds::play::WholeNumber(word)) {
      options.VertexCount = ds::play::WholeNumber(word);
    } else {
      return Usage("unexpected argument " + std::string(word));
    }
  }
  if (script.empty()) return Usage("--script FILE is required");
  if (const std::string problem = ds::play::CheckOptions(options); !problem.empty()) {
    return Usage(problem);
  }
  return Play(std::move(options), script);
}
