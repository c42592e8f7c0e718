#ifndef DS_DSTOUR_DEEP_STACK_H_
#define DS_DSTOUR_DEEP_STACK_H_

#include <cstddef>
#include <functional>

namespace ds::dstour {

// Runs `body` on a thread of its own with a stack of `bytes` and gives what
// it gave, once it is over; the calling thread waits meanwhile, so the two
// never run at the same time. The standard thread cannot choose its stack
// size, so this is the one place that asks POSIX threads for it. Gives -1
// when no such thread can be started.
int RunOnDeepStack(std::size_t bytes, const std::function<int()>& body);

}  // namespace ds::dstour

#endif  // DS_DSTOUR_DEEP_STACK_H_
