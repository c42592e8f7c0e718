#include "play/script.h"

#include <charconv>
#include <system_error>

namespace ds::play {

std::optional<ScriptError> RunScript(Session& session, std::istream& script,
                                     const StepShown& show) {
  std::string line;
  for (long number = 1; std::getline(script, line); ++number) {
    const Step step = session.Run(line);
    show(line, step);
    if (!step.Error.empty()) {
      show("", session.Finish());
      return ScriptError{number, step.Error};
    }
    if (step.Ended) {
      return std::nullopt;
    }
  }
  show("", session.Finish());
  return std::nullopt;
}

std::optional<int> WholeNumber(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) {
    return std::nullopt;
  }
  return value;
}

}  // namespace ds::play
