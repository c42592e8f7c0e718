#ifndef DS_TOUR_CATALOG_H_
#define DS_TOUR_CATALOG_H_

#include <span>
#include <string_view>

namespace ds::tour {

struct Demonstration {
  std::string_view Name;   // what to type: dstour NAME
  std::string_view Shows;  // one line for the listing
  void (*Run)();
  // A quiet run prints on the terminal only what the program of its own
  // prints; its comments and code show on a page.
  bool Quiet = false;
  // The language of what its program prints, as a page's lang attribute
  // names it; the words around it are English.
  std::string_view PrintsIn = "en";
};

// Runs `demonstration` on the terminal, narrated as it asks.
void RunOnTerminal(const Demonstration& demonstration);

// Every demonstration dstour can run, in the order it lists them.
std::span<const Demonstration> Demonstrations();

// The demonstration called `name`, or nullptr.
const Demonstration* FindDemonstration(std::string_view name);

}  // namespace ds::tour

#endif  // DS_TOUR_CATALOG_H_
