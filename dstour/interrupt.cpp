/*
 * Turns SIGINT into a flag that ordinary code polls and clears, and steers the signal to the
 * thread running the body by masking it in the thread that waits.
 */
#include "dstour/interrupt.h"

#include <pthread.h>

#include "dstour/deep_stack.h"

namespace ds::dstour {
namespace {

// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables): a signal handler writes it
volatile std::sig_atomic_t interrupted = 0;

extern "C" void NoteInterrupt(int /*signal*/) { interrupted = 1; }

// The set holding SIGINT alone, for a thread to block or unblock it.
sigset_t InterruptOnly() {
  sigset_t only;
  sigemptyset(&only);
  sigaddset(&only, SIGINT);
  return only;
}

}  // namespace

bool Interrupted() { return interrupted != 0; }

bool TakeInterrupt() {
  const bool asked = Interrupted();
  interrupted = 0;
  return asked;
}

InterruptCatcher::InterruptCatcher() {
  struct sigaction catcher {};
  catcher.sa_handler = NoteInterrupt;
  sigemptyset(&catcher.sa_mask);
  catcher.sa_flags = SA_RESTART;
  sigaction(SIGINT, &catcher, &before_);
}

InterruptCatcher::~InterruptCatcher() { sigaction(SIGINT, &before_, nullptr); }

int RunOnDeepStackTakingCtrlC(std::size_t bytes, const std::function<int()>& body) {
  const sigset_t interrupt = InterruptOnly();
  sigset_t before;
  // Blocked before the new thread starts, which inherits this mask; the caller keeps it while
  // waiting, so of the two only the body's thread, once it unblocks, can take SIGINT.
  pthread_sigmask(SIG_BLOCK, &interrupt, &before);
  const int status = RunOnDeepStack(bytes, [&] {
    pthread_sigmask(SIG_UNBLOCK, &interrupt, nullptr);
    return body();
  });
  // Restores the saved mask instead of unblocking, so a caller that already blocked SIGINT still
  // does.
  pthread_sigmask(SIG_SETMASK, &before, nullptr);
  return status;
}

}  // namespace ds::dstour
