#ifndef DS_STEPPING_SOURCES_H_
#define DS_STEPPING_SOURCES_H_

#include <span>
#include <string_view>

// The structures' sources as the stepped copies were made from them: each
// file's lines, and where each stepped function begins and ends, so that a
// step can be shown beside the real code.

namespace ds::stepping {

struct SourceFile {
  std::string_view Path;  // "containers/linked/linked_list.cpp"
  std::span<const std::string_view> Lines;
};

struct SourceFunction {
  std::string_view File;
  std::string_view Function;  // "Delete", "LinkedList::Delete"
  int First = 0;              // its first and last line, counted from 1
  int Last = 0;
};

// Written by generate_stepped.py.
std::span<const SourceFile> SourceFiles();
std::span<const SourceFunction> SourceFunctions();

// The function `function` of `file`, or null.
const SourceFunction* FindFunction(std::string_view file, std::string_view function);

// Line `line` (from 1) of `file`; empty past its end or for a file not stepped.
std::string_view SourceLine(std::string_view file, int line);

}  // namespace ds::stepping

#endif  // DS_STEPPING_SOURCES_H_
