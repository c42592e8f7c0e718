#ifndef DS_TESTING_PROCESS_H_
#define DS_TESTING_PROCESS_H_

#include <string>
#include <string_view>
#include <vector>

namespace ds::testing {

struct ProcessResult {
  std::string Out;      // everything written to standard output
  std::string Err;      // everything written to standard error
  int ExitStatus = -1;  // the exit status, or 128 + the signal that ended it
};

// Where the program's standard output goes.
enum class StandardOutput {
  kCaptured,    // into ProcessResult::Out
  kFull,        // to /dev/full, where every write fails with ENOSPC
  kClosed,      // nowhere: descriptor 1 is closed, so writes fail with EBADF
  kBrokenPipe,  // into a pipe nobody reads: a write raises SIGPIPE
};

// Runs a program as a separate process with exactly these arguments
// (arguments[0] is its path) and this environment ("NAME=value" entries),
// with no standard input and every signal at its default action, and waits
// for it to end. Throws std::runtime_error when the program cannot be started
// or waited for.
ProcessResult RunProcess(const std::vector<std::string>& arguments,
                         const std::vector<std::string>& environment = {},
                         StandardOutput output = StandardOutput::kCaptured);

// `text` as one word of a POSIX shell's command line, whatever it holds
// (blanks, quotes, $): in single quotes, each ' within written as '\''.
std::string ShellQuoted(std::string_view text);

// The "NAME=value" entries of this process's environment for the variables
// that tell the sanitizers how to behave (ASAN_OPTIONS, LSAN_OPTIONS,
// UBSAN_OPTIONS), so that a child built with them runs as the test does.
std::vector<std::string> SanitizerEnvironment();

}  // namespace ds::testing

#endif  // DS_TESTING_PROCESS_H_
