/*
 * Runs a program as a child process and collects what it wrote and how it ended. RunProcess makes
 * two temporary files, lists the descriptor changes the child performs before its program starts,
 * spawns it, waits, and only then reads the files back. The wait must come first, since until the
 * child ends its output may be incomplete. The files are removed when their OutputFile objects go
 * out of scope, also when an exception leaves the function.
 */
#include "testing/process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace ds::testing {
namespace {

// A temporary file that the child writes one of its streams into; files
// rather than pipes, so that a chatty child can never block on a full pipe.
class OutputFile {
 public:
  OutputFile() {
    const char* directory = std::getenv("TMPDIR");
    path_ = std::string(directory != nullptr ? directory : "/tmp") + "/ds-process-XXXXXX";
    // mkstemp replaces the six X's in place, so path_ afterwards holds the name of the file it
    // created.
    const int descriptor = mkstemp(path_.data());
    if (descriptor < 0) {
      throw std::runtime_error("cannot create a file in " + path_);
    }
    // Only the name is kept: the child opens the file itself, and Text opens it anew.
    close(descriptor);
  }
  ~OutputFile() { std::remove(path_.c_str()); }
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  const char* Path() const { return path_.c_str(); }

  std::string Text() const {
    std::ifstream file(path_, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  }

 private:
  std::string path_;
};

// The pointers lead into `strings`, which must outlive them and stay unchanged while they are
// used; the closing null is how posix_spawn finds the end of the list.
std::vector<char*> NullTerminated(std::vector<std::string>& strings) {
  std::vector<char*> pointers;
  for (std::string& text : strings) {
    pointers.push_back(text.data());
  }
  pointers.push_back(nullptr);
  return pointers;
}

// The write end of a pipe whose read end is already closed.
int BrokenPipe() {
  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) {
    throw std::runtime_error("cannot make a pipe");
  }
  close(ends[0]);
  return ends[1];
}

// Waits for the child to end, through interruptions by signals.
int WaitFor(pid_t child, const std::string& program) {
  int status = 0;
  while (waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) {
      throw std::runtime_error("cannot wait for " + program + ": " + std::strerror(errno));
    }
  }
  return status;
}

}  // namespace

ProcessResult RunProcess(const std::vector<std::string>& arguments,
                         const std::vector<std::string>& environment, StandardOutput output) {
  const OutputFile out;
  const OutputFile err;
  const int pipeEnd = output == StandardOutput::kBrokenPipe ? BrokenPipe() : -1;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  switch (output) {
    case StandardOutput::kCaptured:
      posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.Path(), O_WRONLY | O_TRUNC, 0);
      break;
    case StandardOutput::kFull:
      posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/full", O_WRONLY, 0);
      break;
    case StandardOutput::kClosed:
      posix_spawn_file_actions_addclose(&actions, STDOUT_FILENO);
      break;
    case StandardOutput::kBrokenPipe:
      // The pipe's own descriptor is close-on-exec, but the duplicate made here is not, so
      // descriptor 1 stays open in the program.
      posix_spawn_file_actions_adddup2(&actions, pipeEnd, STDOUT_FILENO);
      break;
  }
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, err.Path(), O_WRONLY | O_TRUNC, 0);
  // A signal this process ignores (SIGPIPE, say) would stay ignored in the
  // child; the child starts with every signal at its default action.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t allSignals;
  sigfillset(&allSignals);
  posix_spawnattr_setsigdefault(&attributes, &allSignals);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);

  // posix_spawn takes pointers to non-const char, which the const parameters cannot give, so it
  // gets copies.
  std::vector<std::string> argumentCopy = arguments;
  std::vector<std::string> environmentCopy = environment;
  std::vector<char*> argv = NullTerminated(argumentCopy);
  std::vector<char*> envp = NullTerminated(environmentCopy);
  pid_t child = 0;
  const int spawnError =
      posix_spawn(&child, argv[0], &actions, &attributes, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  // Closed only after the spawn, because the child duplicates it from this process's open
  // descriptors.
  if (pipeEnd >= 0) {
    close(pipeEnd);
  }
  if (spawnError != 0) {
    throw std::runtime_error("cannot start " + arguments.at(0));
  }

  const int status = WaitFor(child, arguments.at(0));
  ProcessResult result;
  result.Out = out.Text();
  result.Err = err.Text();
  if (WIFEXITED(status)) {
    result.ExitStatus = WEXITSTATUS(status);
  } else if (WIFSIGNALED(status)) {
    // SIGTERM, which is 15 on Linux, gives 143.
    result.ExitStatus = 128 + WTERMSIG(status);
  }
  return result;
}

std::string ShellQuoted(std::string_view text) {
  std::string quoted = "'";
  for (const char c : text) {
    // The quoting is closed, an escaped quote added and the quoting opened again: it's becomes
    // 'it'\''s'.
    quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  }
  return quoted + "'";
}

std::vector<std::string> SanitizerEnvironment() {
  std::vector<std::string> entries;
  for (const char* name : {"ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS"}) {
    // A variable that is not set gives no entry; one set to nothing gives NAME= alone.
    if (const char* value = std::getenv(name)) {
      entries.push_back(std::string(name) + "=" + value);
    }
  }
  return entries;
}

}  // namespace ds::testing
