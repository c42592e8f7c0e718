// dstour: runs any one of the demonstrations by name.
//
//   dstour            list the demonstrations (also: dstour --list)
//   dstour NAME       run one
//   dstour --help     usage
//
// A wrong name or option is one line on standard error and exit status 2; a
// failure to write the output, one line on standard error and exit status 1.

#include <algorithm>
#include <cstddef>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "common/finish_output.h"
#include "tour/catalog.h"

namespace {

constexpr int kUsageError = 2;

void PrintList() {
  std::size_t width = 0;
  for (const auto& demonstration : ds::tour::Demonstrations()) {
    width = std::max(width, demonstration.Name.size());
  }
  for (const auto& demonstration : ds::tour::Demonstrations()) {
    std::cout << demonstration.Name << std::string(width - demonstration.Name.size() + 2, ' ')
              << demonstration.Shows << '\n';
  }
}

void PrintUsage() {
  std::cout << "Usage: dstour [NAME | --list | --help]\n"
               "Runs one data-structure demonstration and prints what each step did.\n"
               "\n"
               "  dstour, dstour --list   list the demonstrations and what each shows\n"
               "  dstour NAME             run the demonstration called NAME\n"
               "  dstour --help           show this help\n";
}

std::string ValidChoices() {
  std::string choices;
  for (const auto& demonstration : ds::tour::Demonstrations()) {
    choices.append(demonstration.Name).append(", ");
  }
  return choices + "--list, --help";
}

int UsageError(const std::string& problem) {
  std::cerr << "dstour: " << problem << "; valid choices: " << ValidChoices() << '\n';
  return kUsageError;
}

}  // namespace

int main(int argc, char* argv[]) {
  const std::vector<std::string_view> arguments(argv + std::min(argc, 1), argv + argc);
  if (arguments.empty() || (arguments.size() == 1 && arguments[0] == "--list")) {
    PrintList();
    return ds::FinishOutput("dstour", 0);
  }
  if (arguments.size() > 1) {
    return UsageError("expected one demonstration, got " + std::to_string(arguments.size()) +
                      " arguments");
  }
  const std::string_view choice = arguments[0];
  if (choice == "--help" || choice == "-h") {
    PrintUsage();
    return ds::FinishOutput("dstour", 0);
  }
  if (const auto* demonstration = ds::tour::FindDemonstration(choice)) {
    demonstration->Run();
    return ds::FinishOutput("dstour", 0);
  }
  if (choice.starts_with('-')) {
    return UsageError("unknown option '" + std::string(choice) + "'");
  }
  return UsageError("unknown demonstration '" + std::string(choice) + "'");
}
