#ifndef DS_CHECK_PARTS_H_
#define DS_CHECK_PARTS_H_

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "play/form.h"

// Which textbook file holds each structure, and which of its parts a
// learner's file defines. A part is one form's functions as the textbook's
// compiled file defines them: the record form's free functions, or one
// class's members (the search tree has two classes, the tree and its
// iterator). They are read from the compiled objects' symbols (nm), which
// are exactly what the linker puts in the textbook's place: a function
// written in a header, or declared and never defined, is no part of it.

namespace ds::check {

struct Textbook {
  std::string_view Structure;             // as dstour play names it
  std::string_view Header;                // what a learner's file includes
  std::string_view Archive;               // the weakened library beside dstour that holds it
  std::vector<std::string_view> Members;  // its objects in that library
};

const Textbook* FindTextbook(std::string_view structure);

struct Part {
  std::string Name;  // "the record form", "class LinkedList"
  play::Form Form = play::Form::kRecord;
  std::vector<std::string> Functions;  // as nm -C writes them: ds::Insert(ds::LinkedListRec*, int)
};

// The parts that `members` of the archive define, from `nm -C
// --defined-only` of the archive.
std::vector<Part> PartsOf(std::string_view listing, const std::vector<std::string_view>& members);

// The functions an object defines, from `nm -C --defined-only` of it.
std::set<std::string> DefinedIn(std::string_view listing);

// The forms a check runs, each one the learner defines whole (the record
// first, as the lessons take it); or one message that says why it cannot run.
struct Choice {
  std::vector<play::Form> Forms;
  std::string Problem;
};
Choice Choose(const std::vector<Part>& parts, const std::set<std::string>& defined,
              std::optional<play::Form> asked, std::string_view file);

// A function as a learner reads it: Insert(LinkedListRec*, int).
std::string Readable(std::string_view function);

}  // namespace ds::check

#endif  // DS_CHECK_PARTS_H_
