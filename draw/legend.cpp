/*
 * Turns a set of mark bits into legend entries, and builds the CSS that restyles the marks for a
 * projector. The first filters a constant table; the second matches the ink colours SVG elements
 * carry as attributes. They share no state, so either may be called alone.
 */
#include "draw/legend.h"

#include "draw/inks.h"

namespace ds::draw {
namespace {

// Every mark with its words, in the order a legend tells them.
const LegendEntry kEntries[] = {
    {kMarkNew, "green", "a node or slot new since the picture before"},
    {kMarkChanged, "orange", "a value, link or pointer changed since the picture before"},
    {kMarkGhost, "grey and dashed",
     "a node or link gone since the picture before, drawn where it stood"},
    {kMarkDangling, "red and dashed",
     "a pointer or link to memory already freed (dangling), never followed"},
    {kMarkHeldApart, "the row below",
     "nodes held apart from the structure, reached only by the call's variables"},
    {kMarkStale, "grey values", "left over in slots the structure does not hold (stale)"},
};

}  // namespace

std::vector<LegendEntry> LegendOf(unsigned marks) {
  std::vector<LegendEntry> entries;
  for (const LegendEntry& entry : kEntries) {
    // The table's order decides the result's, whatever the bits' values; 0 gives an empty list.
    if ((marks & entry.Which) != 0) {
      entries.push_back(entry);
    }
  }
  return entries;
}

std::string ProjectorMarksStyle() {
  const std::string drawn = "body.lecturing svg ";
  // The selector compares the attribute's whole text, so the SVG must spell the ink exactly as the
  // constant does.
  const auto stroke = [&](const char* ink) { return drawn + "[stroke=\"" + ink + "\"]"; };
  const auto words = [&](const char* ink) { return drawn + "text[fill=\"" + ink + "\"]"; };
  // A CSS rule outranks a presentation attribute, so #444 and #333 replace the inks on screen
  // while the selectors still match the unchanged attributes.
  return stroke(kChangedInk) + " { stroke-width: 4; }\n" + words(kChangedInk) +
         " { font-weight: bold; text-decoration: underline; }\n" + stroke(kNewInk) +
         " { stroke-width: 3; stroke-dasharray: 9 3; }\n" + words(kNewInk) +
         " { font-weight: bold; font-style: italic; }\n" + stroke(kPrevInk) +
         " { stroke: #444; stroke-dasharray: 2 3; }\n" + drawn + "text:is([fill=\"" + kMutedInk +
         "\"], [fill=\"" + kStaleInk + "\"]) { fill: #333; }\n";
}

}  // namespace ds::draw
