#ifndef DS_CONTAINERS_LINKED_TEST_SUPPORT_H_
#define DS_CONTAINERS_LINKED_TEST_SUPPORT_H_

#include <sstream>
#include <string>

#include "testing/capture.h"

// Helpers shared by the tests of the linked containers.

namespace ds::testing {

// A link as the reports write it.
inline std::string AddressText(const void* address) {
  std::ostringstream text;
  text << address;
  return text.str();
}

// What a structure's Report writes.
template <typename Structure>
std::string ReportOf(const Structure& structure) {
  return StdoutOf([&] { structure.Report(); });
}

}  // namespace ds::testing

#endif  // DS_CONTAINERS_LINKED_TEST_SUPPORT_H_
