/*
 * Rewrites a report in one pass from left to right, naming equal addresses alike.
 */
#include "soundness/checker.h"

#include <cctype>
#include <map>

namespace ds::soundness {

std::string WithAddressesNumbered(const std::string& report) {
  std::map<std::string, int> numbers;
  std::string numbered;
  std::size_t i = 0;
  while (i < report.size()) {
    // A "0x" with no hex digit after it is copied as text.
    const bool address = report.compare(i, 2, "0x") == 0 && i + 2 < report.size() &&
                         std::isxdigit(static_cast<unsigned char>(report[i + 2])) != 0;
    if (!address) {
      numbered += report[i++];
      continue;
    }
    std::size_t end = i + 2;
    while (end < report.size() && std::isxdigit(static_cast<unsigned char>(report[end])) != 0) {
      ++end;
    }
    // A repeated address keeps its number; a new one gets the map's size before insertion plus
    // one: "0xa 0xb 0xa" becomes "p1 p2 p1".
    const auto [entry, added] =
        numbers.try_emplace(report.substr(i, end - i), static_cast<int>(numbers.size()) + 1);
    numbered += "p" + std::to_string(entry->second);
    i = end;
  }
  return numbered;
}

}  // namespace ds::soundness
