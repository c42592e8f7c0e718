/*
 * Writes the fixed lines of a container report to std::cout, flushing each.
 */
#include "containers/report.h"

namespace ds::report {

void Title(std::string_view title) { std::cout << title << std::endl; }

void Rule() { std::cout << "--------------------------" << std::endl; }

void EmptyLine() { std::cout << std::endl; }

}  // namespace ds::report
