#include "play/script.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <system_error>

namespace ds::play {
namespace {

// Whether reading stopped on an error rather than at the end. std::cin
// reads through C's stdin, which keeps its error to itself.
bool ReadFailed(std::istream& script) {
  return script.bad() || (&script == &std::cin && std::ferror(stdin) != 0);
}

}  // namespace

std::optional<ScriptError> RunScript(Session& session, std::istream& script, const StepShown& show,
                                     const StopAsked& stop) {
  std::string line;
  long number = 1;
  for (; std::getline(script, line); ++number) {
    if (stop && stop()) {
      show("", session.Finish());
      return ScriptError{number, "stopped before this line", false, true};
    }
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
  // Taken at once: finishing the session writes, and writing may set errno.
  const int readError = ReadFailed(script) ? (errno != 0 ? errno : EIO) : 0;
  show("", session.Finish());
  if (readError != 0) {
    return ScriptError{number, std::strerror(readError), true};
  }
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
