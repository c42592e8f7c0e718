#include "play/script.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <new>
#include <system_error>

namespace ds::play {
namespace {

// Whether reading stopped on an error rather than at the end. std::cin
// reads through C's stdin, which keeps its error to itself.
bool ReadFailed(std::istream& script) {
  return script.bad() || (&script == &std::cin && std::ferror(stdin) != 0);
}

// The lines of the script from `number` on, as RunScript runs them;
// `number` follows the line being run.
std::optional<ScriptError> RunLines(Session& session, std::istream& script, const StepShown& show,
                                    const StopAsked& stop, long& number) {
  std::string line;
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

}  // namespace

std::optional<ScriptError> RunScript(Session& session, std::istream& script, const StepShown& show,
                                     const StopAsked& stop) {
  // Made before any line runs, so that saying memory ran out needs none.
  std::string outOfMemory =
      "std::bad_alloc: memory ran out; the script stops here, the structure torn down";
  long number = 1;
  try {
    return RunLines(session, script, show, stop, number);
  } catch (const std::bad_alloc&) {
    // A failure the line could not tell in its own transcript. The
    // teardown is shown when memory allows; when not, the session's end
    // frees the structure all the same.
    try {
      if (!session.Ended()) {
        show("", session.Finish());
      }
    } catch (const std::bad_alloc&) {
      // Only the message below can still be said.
    }
    return ScriptError{number, std::move(outOfMemory)};
  }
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
