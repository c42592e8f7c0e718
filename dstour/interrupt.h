#ifndef DS_DSTOUR_INTERRUPT_H_
#define DS_DSTOUR_INTERRUPT_H_

#include <csignal>
#include <cstddef>
#include <functional>
#include <string_view>

// Ctrl-C at dstour's terminal commands (play, quiz): it asks a long run to
// stop. The handler only notes the request; the command looks at it between
// lines and between steps, never inside a structure's call, so that what it
// stops leaves the structure whole.

namespace ds::dstour {

// The exit status of a run that Ctrl-C stopped: as a shell reports a program
// that Ctrl-C ended.
constexpr int kStoppedByCtrlC = 128 + SIGINT;

// What follows FILE:LINE: when Ctrl-C stopped a run before that line.
constexpr std::string_view kStoppedBeforeLine =
    "stopped by Ctrl-C: this line and those after it did not run";

// Whether Ctrl-C was pressed since the request was last taken.
bool Interrupted();

// The same, and takes the request.
bool TakeInterrupt();

// Catches Ctrl-C while it lives, and gives SIGINT its old handler back at
// the end. Reading and writing go on after a Ctrl-C; readline gives up the
// line being typed.
class InterruptCatcher {
 public:
  InterruptCatcher();
  ~InterruptCatcher();
  InterruptCatcher(const InterruptCatcher&) = delete;
  InterruptCatcher& operator=(const InterruptCatcher&) = delete;

 private:
  struct sigaction before_ {};
};

// Runs `body` as RunOnDeepStack does (dstour/deep_stack.h), on the one
// thread that Ctrl-C reaches, so that it is the one whose reading at a
// prompt the key interrupts.
int RunOnDeepStackTakingCtrlC(std::size_t bytes, const std::function<int()>& body);

}  // namespace ds::dstour

#endif  // DS_DSTOUR_INTERRUPT_H_
