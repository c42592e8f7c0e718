#ifndef DS_CHECK_SANDBOX_H_
#define DS_CHECK_SANDBOX_H_

#include <string>
#include <vector>

// Running what a learner wrote, its compiler included, in a child process:
// with limits on CPU time, memory, file size and what it may send, no core
// files, and a time it may stay silent before it is stopped. Inside
// bubblewrap where bubblewrap runs: no network, no other process visible,
// the system read-only, nothing of the user's files but the paths named,
// and the work folder the one writable place. Kept apart from the check so
// that grading many hand-ins can run each the same way.

namespace ds::check {

struct Limits {
  int CpuSeconds = 60;
  long long MemoryBytes = 0;  // the address space; 0: none (the sanitizers reserve terabytes)
  long long FileBytes = 64LL << 20;
  long long MostSent = 256LL << 20;  // bytes on the channel
  int SilentSeconds = 60;            // with nothing sent for so long it is stopped
};

struct Launch {
  std::vector<std::string> Arguments;  // [0] is the program's path
  std::vector<std::string> Environment;
  std::string WorkFolder;             // writable; its working folder
  std::vector<std::string> ReadOnly;  // more paths it may read
  std::string StandardOutput;         // a file in the work folder
  std::string StandardError;          // the same
  bool Sandboxed = false;             // inside bubblewrap
  Limits Limit;
};

struct Outcome {
  std::string Sent;     // what came on the channel (check/runner.h kChannel)
  int ExitStatus = -1;  // or 128 + the signal that ended it
  bool Silent = false;  // stopped after Limits::SilentSeconds of silence
  bool SentTooMuch = false;
};

Outcome RunChild(const Launch& launch);

// Whether bubblewrap runs here; the reason it does not when it does not.
struct Bubblewrap {
  bool Runs = false;
  std::string Why;
};
const Bubblewrap& BubblewrapHere();

}  // namespace ds::check

#endif  // DS_CHECK_SANDBOX_H_
