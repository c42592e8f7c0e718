/*
 * The body and its result travel in one record on the caller's stack, which stays valid because
 * the caller joins the thread before returning.
 */
#include "dstour/deep_stack.h"

#include <pthread.h>

namespace ds::dstour {
namespace {

struct Work {
  const std::function<int()>* Body;
  int Result;
};

void* RunWork(void* argument) {
  auto* work = static_cast<Work*>(argument);
  work->Result = (*work->Body)();
  return nullptr;
}

}  // namespace

int RunOnDeepStack(std::size_t bytes, const std::function<int()>& body) {
  pthread_attr_t attributes;
  if (pthread_attr_init(&attributes) != 0) {
    return -1;
  }
  Work work{&body, -1};
  pthread_t thread{};
  // The size is set first, and when it is refused no thread is created, so the body never runs.
  const bool started = pthread_attr_setstacksize(&attributes, bytes) == 0 &&
                       pthread_create(&thread, &attributes, RunWork, &work) == 0;
  pthread_attr_destroy(&attributes);
  if (!started) {
    return -1;
  }
  pthread_join(thread, nullptr);
  return work.Result;
}

}  // namespace ds::dstour
