#ifndef DS_TESTING_LARGEST_REQUEST_H_
#define DS_TESTING_LARGEST_REQUEST_H_

#include <gtest/gtest.h>

#if defined(__clang__) && __has_include(<valgrind/valgrind.h>)
#include <valgrind/valgrind.h>
#endif

// A new-expression whose byte size does not fit std::size_t throws
// std::bad_array_new_length under g++ before any allocation is made. Clang
// instead asks the allocator for the largest size, which the standard
// library's allocator refuses with std::bad_alloc; but AddressSanitizer's
// allocator, and valgrind's, end the process at such a request rather than
// throw. Tests that make one skip themselves, visibly, there.

namespace ds::testing {

// Why a request of the largest size would end this process rather than
// throw, or null when it throws.
inline const char* LargestRequestEndsProcess() {
#if defined(__clang__)
#if __has_feature(address_sanitizer)
  return "AddressSanitizer ends the process at a request of the largest size";
#elif __has_include(<valgrind/valgrind.h>)
  if (RUNNING_ON_VALGRIND != 0) {
    return "valgrind ends the process at a request of the largest size";
  }
#endif
#endif
  return nullptr;
}

}  // namespace ds::testing

#define DS_SKIP_IF_LARGEST_REQUEST_ENDS_PROCESS()                                       \
  do {                                                                                  \
    if (const char* why = ::ds::testing::LargestRequestEndsProcess(); why != nullptr) { \
      GTEST_SKIP() << why;                                                              \
    }                                                                                   \
  } while (false)

#endif  // DS_TESTING_LARGEST_REQUEST_H_
