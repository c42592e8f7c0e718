#ifndef DS_TESTING_LARGEST_REQUEST_H_
#define DS_TESTING_LARGEST_REQUEST_H_

#include <gtest/gtest.h>

// A new-expression whose byte size does not fit std::size_t throws
// std::bad_array_new_length under g++ before any allocation is made. Clang
// instead asks the allocator for the largest size, and AddressSanitizer's
// allocator ends the process at such a request rather than throwing. Tests
// that make one skip themselves, visibly, in that one build.
#if defined(__clang__) && defined(__has_feature)
#if __has_feature(address_sanitizer)
#define DS_LARGEST_REQUEST_ENDS_PROCESS 1
#endif
#endif

#ifdef DS_LARGEST_REQUEST_ENDS_PROCESS
#define DS_SKIP_IF_LARGEST_REQUEST_ENDS_PROCESS() \
  GTEST_SKIP() << "AddressSanitizer ends the process at a request of the largest size"
#else
#define DS_SKIP_IF_LARGEST_REQUEST_ENDS_PROCESS() static_cast<void>(0)
#endif

#endif  // DS_TESTING_LARGEST_REQUEST_H_
