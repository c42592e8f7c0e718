/*
 * Keeps the demonstrations in one constant table that both the listing and the lookup by name
 * read, so a listed name can be found. An entry that leaves out its last two fields is not quiet
 * and prints in "en". A scenario takes no arguments: the writer for its narration reaches it
 * through a scope that lasts as long as the run.
 */
#include "tour/catalog.h"

#include <algorithm>
#include <array>

#include "tour/narration.h"
#include "tour/scenarios.h"

namespace ds::tour {
namespace {

// A new demonstration is one line here and one scenario in scenarios.h.
constexpr std::array kDemonstrations{
    Demonstration{"graph", "the adjacency-matrix graph on 9 vertices that dsdemo prints", GraphTour,
                  true, "cs"},
    Demonstration{"arrays",
                  "arrays handed to functions by index and by pointer, printed and copied",
                  ArraysTour, true, "cs"},
    Demonstration{"tables", "a 3 by 4 table of doubles, one row allocated at a time", TablesTour},
    Demonstration{"cursor-list",
                  "five slots of one array linked by index, with a chain of free slots",
                  CursorListTour},
    Demonstration{"queue",
                  "a circular queue in an array wrapping around, as a record and as a class",
                  QueueTour},
    Demonstration{"stack",
                  "a word pushed onto an array stack and popped back reversed, in both forms",
                  StackTour},
    Demonstration{"linked-list",
                  "a list linked both ways: insertion at the front, the cursor, deleting",
                  LinkedListTour},
    Demonstration{"sentinel-list",
                  "a ring closed by a sentinel node, Nil, whose links are never null",
                  SentinelListTour},
    Demonstration{"linked-queue",
                  "a queue of linked nodes, and its Tail after the last value has left",
                  LinkedQueueTour},
    Demonstration{"linked-stack",
                  "a stack of characters in linked nodes, the zero character included",
                  LinkedStackTour},
    Demonstration{"search-tree",
                  "an unbalanced search tree of strings: outline, traversals, a deletion",
                  SearchTreeTour},
    Demonstration{"tree-iterator",
                  "that tree walked in ascending and descending order over a node stack",
                  TreeIteratorTour},
};

}  // namespace

void RunOnTerminal(const Demonstration& demonstration) {
  TerminalTourWriter writer(demonstration.Quiet);
  // Declared after the writer and so destroyed before it, also when Run throws: the scope never
  // outlasts the writer it was given.
  const TourWriterScope scope(writer);
  demonstration.Run();
}

// The span views a table with static storage, so it stays valid for the whole run of the program.
std::span<const Demonstration> Demonstrations() { return kDemonstrations; }

// Names match whole and with their case: "stack" finds the array stack and not "linked-stack",
// while "Stack" gives nullptr. The result points into the table, so the caller must not free it.
const Demonstration* FindDemonstration(std::string_view name) {
  const auto* found = std::find_if(
      kDemonstrations.begin(), kDemonstrations.end(),
      [name](const Demonstration& demonstration) { return demonstration.Name == name; });
  return found == kDemonstrations.end() ? nullptr : found;
}

}  // namespace ds::tour
