#ifndef DS_CONTAINERS_REPORT_H_
#define DS_CONTAINERS_REPORT_H_

#include <iostream>
#include <string_view>

// The skeleton that every container report shares, written once: a title, a
// rule of 26 hyphens, header lines "Label: value", the element lines, and a
// closing rule. Each report adds its own element lines and says which of these
// pieces it uses in which order. Every line ends with std::endl.

namespace ds::report {

// "List report", "Queue report", ...
void Title(std::string_view title);

// "--------------------------"
void Rule();

// An empty line.
void EmptyLine();

// One header line: the label, which carries its own ": ", then the value as
// the stream writes it. Links are passed as const void*, so that they print
// as addresses.
template <typename Value>
void Header(std::string_view label, const Value& value) {
  std::cout << label << value << std::endl;
}

}  // namespace ds::report

#endif  // DS_CONTAINERS_REPORT_H_
