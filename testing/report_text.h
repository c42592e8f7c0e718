#ifndef DS_TESTING_REPORT_TEXT_H_
#define DS_TESTING_REPORT_TEXT_H_

#include <sstream>
#include <string>

#include "testing/capture.h"

// The parts of a report that a test cannot write out as a fixed text.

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

#endif  // DS_TESTING_REPORT_TEXT_H_
