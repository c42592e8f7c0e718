/*
 * Answers a request in two stages: it is first checked as a whole, and only a request without a
 * problem reaches the code that writes a site or a page, runs a demonstration or prints the list.
 * A problem ends with status 2 before any of that work begins, while an exception during the work
 * ends with status 1. Names, listing and valid choices all come from the tour's catalog, so they
 * cannot disagree.
 */
#include "dstour/front.h"

#include <algorithm>
#include <cstddef>
#include <exception>
#include <iostream>
#include <string>

#include "pages/pages.h"
#include "text/literal.h"
#include "tour/catalog.h"

namespace ds::dstour {
namespace {

// The first pass finds the longest name, the second pads to it plus two spaces: with a longest
// name of 13, the 5 letters of graph get 10 spaces.
void PrintList() {
  std::size_t width = 0;
  for (const auto& demonstration : tour::Demonstrations()) {
    width = std::max(width, demonstration.Name.size());
  }
  for (const auto& demonstration : tour::Demonstrations()) {
    std::cout << demonstration.Name << std::string(width - demonstration.Name.size() + 2, ' ')
              << demonstration.Shows << '\n';
  }
}

std::string ValidChoices() {
  std::string choices;
  for (const auto& demonstration : tour::Demonstrations()) {
    choices.append(demonstration.Name).append(", ");
  }
  return choices + "--list, --help, --version";
}

int WriteFailure(const std::exception& failure) {
  std::cerr << "dstour: " << failure.what() << '\n';
  return 1;
}

// The one demonstration named, after the request has been checked.
const tour::Demonstration* Named(const Request& request) {
  // Null has two meanings, no name given or a name not found; Problem tells them apart by testing
  // Names first.
  return request.Names.empty() ? nullptr : tour::FindDemonstration(request.Names.front());
}

// What is wrong with the request, or nothing.
std::string Problem(const Request& request) {
  // A name typed is written Visible: a line break in it cannot make the
  // problem two lines.
  if (!request.Unknown.empty()) {
    return "unknown option '" + text::Visible(request.Unknown.front()) + "'";
  }
  // Checked before the lookup, which reads the first name alone and would let the others pass
  // unnoticed.
  if (request.Names.size() > 1) {
    return "expected one demonstration, got " + std::to_string(request.Names.size()) + " arguments";
  }
  if (!request.Names.empty() && Named(request) == nullptr) {
    const std::string& name = request.Names.front();
    // A name with a leading hyphen was most likely meant as an option, so it is reported as one.
    return (name.starts_with('-') ? "unknown option '" : "unknown demonstration '") +
           text::Visible(name) + "'";
  }
  if (!request.Page.empty() && request.Names.empty()) {
    return "--html needs the demonstration to write";
  }
  if (!request.Site.empty() && (!request.Names.empty() || !request.Page.empty())) {
    return "--site writes every demonstration and takes no other";
  }
  if (request.List && (!request.Names.empty() || !request.Page.empty())) {
    return "--list takes no demonstration";
  }
  return "";
}

}  // namespace

int UsageError(std::string_view problem) {
  std::cerr << "dstour: " << problem << "; valid choices: " << ValidChoices() << '\n';
  return kUsageError;
}

int Serve(const Request& request, const HeapSource& gauge) {
  if (const std::string problem = Problem(request); !problem.empty()) {
    return UsageError(problem);
  }
  try {
    if (!request.Site.empty()) {
      pages::WriteSite(request.Site, gauge);
    } else if (!request.Page.empty()) {
      // The dereference relies on Problem having refused a page without a name and a name that is
      // not found.
      pages::WritePageFile(request.Page, *Named(request), gauge);
    } else if (const tour::Demonstration* demonstration = Named(request)) {
      RunOnTerminal(*demonstration);
    } else {
      PrintList();
    }
  } catch (const std::exception& failure) {
    return WriteFailure(failure);
  }
  return 0;
}

}  // namespace ds::dstour
