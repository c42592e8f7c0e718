/*
 * Runs one program in a child process under resource limits, inside bubblewrap if asked, and
 * gathers what it sends on the channel. RunChild prepares the argument lists, forks, and lets
 * Become turn the child into the program while Listen reads the pipe in the parent; then it kills
 * the child if need be and reaps it. BubblewrapHere sends a trivial program down the same path to
 * learn whether the sandbox works.
 */
#include "check/sandbox.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <string>
#include <vector>

#include "check/runner.h"

namespace ds::check {
namespace {

// Debian's bubblewrap; DS_CHECK_BUBBLEWRAP names another, or, naming none
// that runs, has the check run with the limits alone, as on a machine
// without it.
std::string BubblewrapProgram() {
  const char* chosen = std::getenv("DS_CHECK_BUBBLEWRAP");
  return chosen != nullptr ? chosen : "/usr/bin/bwrap";
}

// The system as the child sees it inside bubblewrap: read-only, with a
// /tmp of its own and no network.
std::vector<std::string> BubblewrapWords(const Launch& launch) {
  // Bubblewrap applies its mounts in the order given, so the launch's own folders must come after
  // these: a work folder under /tmp, bound before the tmpfs, would be hidden by it. The new
  // session takes the program out of the process group that RunChild kills, and --die-with-parent
  // ends it all the same once bubblewrap dies.
  std::vector<std::string> words = {BubblewrapProgram(),
                                    "--ro-bind",
                                    "/usr",
                                    "/usr",
                                    "--symlink",
                                    "usr/lib",
                                    "/lib",
                                    "--symlink",
                                    "usr/lib64",
                                    "/lib64",
                                    "--symlink",
                                    "usr/bin",
                                    "/bin",
                                    "--ro-bind",
                                    "/etc",
                                    "/etc",
                                    "--proc",
                                    "/proc",
                                    "--dev",
                                    "/dev",
                                    "--tmpfs",
                                    "/tmp",
                                    "--unshare-all",
                                    "--die-with-parent",
                                    "--new-session",
                                    "--clearenv"};
  for (const std::string& path : launch.ReadOnly) {
    words.insert(words.end(), {"--ro-bind", path, path});
  }
  words.insert(words.end(),
               {"--bind", launch.WorkFolder, launch.WorkFolder, "--chdir", launch.WorkFolder});
  for (const std::string& entry : launch.Environment) {
    // Each entry has to be NAME=value. The split is at the first equals sign, so "A=b=c" sets A to
    // "b=c".
    const std::size_t equals = entry.find('=');
    words.insert(words.end(), {"--setenv", entry.substr(0, equals), entry.substr(equals + 1)});
  }
  // Ends bubblewrap's own options, so that a program's argument starting with a dash is not read
  // as one.
  words.emplace_back("--");
  words.insert(words.end(), launch.Arguments.begin(), launch.Arguments.end());
  return words;
}

// Sets the soft and the hard limit alike, so an unprivileged child cannot raise its limit again.
void Limit(int resource, long long value) {
  const rlimit limit{static_cast<rlim_t>(value), static_cast<rlim_t>(value)};
  setrlimit(resource, &limit);
}

// The pointers lead into the strings' own buffers, so the vector passed in must outlive them and
// stay unchanged until execve. The null at the end is how execve finds the end of the list.
std::vector<char*> Pointers(std::vector<std::string>& words) {
  std::vector<char*> pointers;
  pointers.reserve(words.size() + 1);
  for (std::string& word : words) {
    pointers.push_back(word.data());
  }
  pointers.push_back(nullptr);
  return pointers;
}

void OpenAs(int descriptor, const std::string& path, int flags) {
  // NOLINTNEXTLINE(cppcoreguidelines-pro-type-vararg): open takes the mode of a file it creates so
  const int opened = open(path.c_str(), flags, 0600);
  // If open already gave the wanted number, closing it would lose the very descriptor that was
  // asked for.
  if (opened >= 0 && opened != descriptor) {
    dup2(opened, descriptor);
    close(opened);
  }
}

// In the child, between fork and exec: only async-signal-safe calls.
[[noreturn]] void Become(const Launch& launch, int channel, std::vector<char*>& arguments,
                         std::vector<char*>& environment) {
  // A process group of its own, numbered as the child, lets RunChild kill the program together
  // with the processes it started in that group.
  setpgid(0, 0);
  Limit(RLIMIT_CPU, launch.Limit.CpuSeconds);
  Limit(RLIMIT_FSIZE, launch.Limit.FileBytes);
  Limit(RLIMIT_CORE, 0);
  // Zero means no limit on address space. A program built with AddressSanitizer, as the runner is,
  // reserves far more of it than it uses and could not start under a tight limit.
  if (launch.Limit.MemoryBytes > 0) {
    Limit(RLIMIT_AS, launch.Limit.MemoryBytes);
  }
  if (channel != kChannel) {
    dup2(channel, kChannel);
    close(channel);
  }
  OpenAs(0, "/dev/null", O_RDONLY);
  OpenAs(1, launch.StandardOutput, O_WRONLY | O_CREAT | O_TRUNC);
  OpenAs(2, launch.StandardError, O_WRONLY | O_CREAT | O_TRUNC);
  // Comes after the output files are opened, so their relative paths are resolved in the parent's
  // folder, but a relative program path is resolved in the work folder.
  if (chdir(launch.WorkFolder.c_str()) != 0) {
    _exit(127);
  }
  // Searches no PATH, so the first argument must be a path. It returns only on failure; 127 is the
  // shell's status for a command not found, and _exit leaves the parent's copied output buffers
  // unflushed.
  execve(arguments[0], arguments.data(), environment.data());
  _exit(127);
}

// Reads what the child sends until it closes the channel, stays silent too
// long or sends too much.
void Listen(int channel, const Limits& limits, Outcome& outcome) {
  char buffer[65536];
  while (true) {
    pollfd watched{channel, POLLIN, 0};
    // The wait starts afresh after each read, so this bounds one silence and not the whole run:
    // with SilentSeconds at 10, a child that sends something every 9 seconds is never called
    // silent.
    const int ready = poll(&watched, 1, limits.SilentSeconds * 1000);
    if (ready < 0 && errno == EINTR) {
      continue;
    }
    if (ready == 0) {
      outcome.Silent = true;
      return;
    }
    const ssize_t got = read(channel, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) {
      continue;
    }
    if (got <= 0) {
      return;
    }
    outcome.Sent.append(buffer, static_cast<std::size_t>(got));
    // Tested after the append, so Sent may exceed the bound by up to one buffer; exactly MostSent
    // bytes are still accepted.
    if (static_cast<long long>(outcome.Sent.size()) > limits.MostSent) {
      outcome.SentTooMuch = true;
      return;
    }
  }
}

}  // namespace

Outcome RunChild(const Launch& launch) {
  // Everything that allocates is done before the fork, since the child may not allocate between
  // fork and exec. The two string vectors stay here because the pointer lists refer to them.
  std::vector<std::string> words = launch.Sandboxed ? BubblewrapWords(launch) : launch.Arguments;
  std::vector<std::string> environment = launch.Environment;
  std::vector<char*> arguments = Pointers(words);
  std::vector<char*> variables = Pointers(environment);
  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) {
    return {};
  }
  const pid_t child = fork();
  if (child == 0) {
    close(ends[0]);
    // A copy above the channel's number, without close-on-exec; Become moves it there.
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-vararg): fcntl is how a descriptor is copied upward
    const int channel = fcntl(ends[1], F_DUPFD, kChannel + 1);
    // Had the pipe's end already been number 3, dup2 onto itself would have left close-on-exec set
    // and the program would have lost its channel. A copy numbered 4 or higher is always really
    // moved.
    Become(launch, channel, arguments, variables);
  }
  // While the parent held a writing end, read would never report the end, and a child that had
  // finished would pass for a silent one.
  close(ends[1]);
  Outcome outcome;
  if (child < 0) {
    close(ends[0]);
    return outcome;
  }
  Listen(ends[0], launch.Limit, outcome);
  if (outcome.Silent || outcome.SentTooMuch) {
    // The group exists only once the child has run setpgid; the second kill reaches the child even
    // before that.
    kill(-child, SIGKILL);
    kill(child, SIGKILL);
  }
  close(ends[0]);
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  // A child ended by a signal gives 128 plus its number, as shells do: SIGKILL, 9, gives 137.
  outcome.ExitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return outcome;
}

// The probe runs on the first call only and its answer is kept for the life of the process, so a
// later change of DS_CHECK_BUBBLEWRAP does not alter it.
const Bubblewrap& BubblewrapHere() {
  static const Bubblewrap kHere = [] {
    if (access(BubblewrapProgram().c_str(), X_OK) != 0) {
      return Bubblewrap{false, "bubblewrap is not installed (the Debian package bubblewrap)"};
    }
    Launch probe;
    probe.Arguments = {"/bin/true"};
    probe.WorkFolder = "/tmp";
    probe.StandardOutput = "/dev/null";
    probe.StandardError = "/dev/null";
    probe.Sandboxed = true;
    probe.Limit.SilentSeconds = 10;
    // An executable that is present may still fail, for instance where the kernel refuses new
    // namespaces, so only a real run that exits with 0 counts.
    if (RunChild(probe).ExitStatus != 0) {
      return Bubblewrap{false, "bubblewrap cannot make its sandbox here"};
    }
    return Bubblewrap{true, ""};
  }();
  return kHere;
}

}  // namespace ds::check
