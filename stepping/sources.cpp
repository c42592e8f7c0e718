/*
 * Finds a stepped function's record, and the text of one source line, by linear search through the
 * tables that SourceFunctions() and SourceFiles() return.
 */
#include "stepping/sources.h"

#include <cstddef>

namespace ds::stepping {

const SourceFunction* FindFunction(std::string_view file, std::string_view function) {
  for (const SourceFunction& candidate : SourceFunctions()) {
    if (candidate.File == file && candidate.Function == function) {
      return &candidate;
    }
  }
  return nullptr;
}

std::string_view SourceLine(std::string_view file, int line) {
  for (const SourceFile& source : SourceFiles()) {
    if (source.Path == file) {
      if (line < 1 || static_cast<std::size_t>(line) > source.Lines.size()) {
        return {};
      }
      return source.Lines[static_cast<std::size_t>(line) - 1];
    }
  }
  return {};
}

}  // namespace ds::stepping
