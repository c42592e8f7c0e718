/*
 * Puts a heap figure into words from two counted nouns, with the singular for a count of exactly
 * 1.
 */
#include "text/heap_words.h"

namespace ds::text {
namespace {

std::string Counted(long long count, const char* one, const char* many) {
  return std::to_string(count) + " " + (count == 1 ? one : many);
}

}  // namespace

std::string HeapWords(HeapFigure heap) {
  return Counted(heap.Blocks, "block", "blocks") + ", " + Counted(heap.Bytes, "byte", "bytes");
}

}  // namespace ds::text
