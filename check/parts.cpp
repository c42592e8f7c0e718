/*
 * Works out which forms of a structure a learner's object defines, by comparing symbol listings
 * printed by nm. FindTextbook gives the table row whose members PartsOf looks for in the archive's
 * listing, grouping their functions into parts. DefinedIn takes the strong functions from an
 * object's listing, and Choose matches the two as whole strings, so both listings must be
 * demangled alike. The only state kept between calls is the constant table.
 */
#include "check/parts.h"

#include <algorithm>
#include <array>

namespace ds::check {
namespace {

// One row a structure of the playground.
const std::array<Textbook, 10>& Textbooks() {
  // The four linked structures share one archive, so Members is what tells them apart there. Each
  // member must be spelled as nm heads it in the listing, without the colon. The search tree needs
  // two objects because its iterator is compiled by itself.
  static const std::array<Textbook, 10> kTextbooks{{
      {"cursor-list",
       "containers/array/cursor_list.h",
       "libds_cursor_list_weak.a",
       {"cursor_list.cpp.o"}},
      {"queue",
       "containers/array/circular_queue.h",
       "libds_circular_queue_weak.a",
       {"circular_queue.cpp.o"}},
      {"stack",
       "containers/array/array_stack.h",
       "libds_array_stack_weak.a",
       {"array_stack.cpp.o"}},
      {"linked-list",
       "containers/linked/linked_list.h",
       "libds_linked_weak.a",
       {"linked_list.cpp.o"}},
      {"sentinel-list",
       "containers/linked/sentinel_list.h",
       "libds_linked_weak.a",
       {"sentinel_list.cpp.o"}},
      {"linked-queue",
       "containers/linked/linked_queue.h",
       "libds_linked_weak.a",
       {"linked_queue.cpp.o"}},
      {"linked-stack",
       "containers/linked/linked_stack.h",
       "libds_linked_weak.a",
       {"linked_stack.cpp.o"}},
      {"search-tree",
       "tree/search_tree.h",
       "libds_tree_weak.a",
       {"search_tree.cpp.o", "tree_iterator.cpp.o"}},
      {"graph", "graph/graph.h", "libds_graph_weak.a", {"graph.cpp.o"}},
      {"arrays", "arrays/array_routines.h", "libds_arrays_weak.a", {"array_routines.cpp.o"}},
  }};
  return kTextbooks;
}

// "0000000000000470 T ds::LinkedList::LinkedList()": the symbol's type
// letter and its name; none for a line of another shape. The address is as
// wide as the object's format makes it.
std::optional<std::pair<char, std::string_view>> SymbolOf(std::string_view line) {
  // With a 16-digit address the blank is at 16, the letter at 17 and the name from 19. The size
  // test asks for at least one character of name, and keeps the reads at blank + 1 and blank + 2
  // inside the line. The name returned is a view into the caller's text.
  const std::size_t blank = line.find(' ');
  if (blank == std::string_view::npos || line.size() < blank + 4 || line[blank + 2] != ' ') {
    return std::nullopt;
  }
  return std::pair{line[blank + 1], line.substr(blank + 3)};
}

// The name, when the line is a defined function of the structures'
// namespace (no template instantiation, no variable).
std::optional<std::string> FunctionOf(std::string_view line) {
  const auto symbol = SymbolOf(line);
  if (!symbol) {
    return std::nullopt;
  }
  const auto [type, name] = *symbol;
  const std::size_t open = name.find('(');
  // Weak functions count here because the textbook's archives are weakened, which turns T into W.
  // The search for '<' stops at the parenthesis, so a template type among the parameters does not
  // rule a function out.
  if ((type != 'T' && type != 'W') || !name.starts_with("ds::") || open == std::string_view::npos ||
      name.substr(0, open).find('<') != std::string_view::npos) {
    return std::nullopt;
  }
  return std::string(name);
}

// "ds::LinkedList::Insert(int)" is of class LinkedList; "ds::Insert(...)",
// of the record form.
std::string PartNameOf(std::string_view function) {
  const std::string_view qualified = function.substr(0, function.find('('));
  const std::size_t last = qualified.rfind("::");
  // The prefix "ds::" that FunctionOf demands puts its "::" at 2, so a last "::" found there means
  // that no class stands between the namespace and the name.
  if (last == 2) {
    return "the record form";
  }
  const std::string_view owner = qualified.substr(0, last);
  return "class " + std::string(owner.substr(owner.rfind("::") + 2));
}

std::string Listed(const std::vector<std::string>& functions) {
  std::string listed;
  for (std::size_t i = 0; i < functions.size(); ++i) {
    // The first name is tested first, so a single one gets no " and "; three give "A, B and C".
    listed += i == 0 ? "" : i + 1 == functions.size() ? " and " : ", ";
    listed += Readable(functions[i]);
  }
  return listed;
}

}  // namespace

// The name must match exactly; null means no such structure. The pointer leads into the static
// table, so it stays good while the program runs.
const Textbook* FindTextbook(std::string_view structure) {
  for (const Textbook& textbook : Textbooks()) {
    if (textbook.Structure == structure) {
      return &textbook;
    }
  }
  return nullptr;
}

// Walks the archive's listing once, with inMember remembering whether the last heading named one
// of the wanted objects. Parts come out in the order their first function appears.
std::vector<Part> PartsOf(std::string_view listing, const std::vector<std::string_view>& members) {
  std::vector<Part> parts;
  bool inMember = false;
  while (!listing.empty()) {
    const std::size_t end = std::min(listing.find('\n'), listing.size());
    const std::string_view line = listing.substr(0, end);
    // A last line without a newline has end equal to the size, and removing end + 1 would then go
    // past the view's end.
    listing.remove_prefix(std::min(end + 1, listing.size()));
    // In an archive's listing nm heads each object with its name and a colon, as "graph.cpp.o:";
    // the colon is cut off before the comparison.
    if (line.ends_with(".o:")) {
      inMember = std::find(members.begin(), members.end(), line.substr(0, line.size() - 1)) !=
                 members.end();
      continue;
    }
    const auto function = FunctionOf(line);
    if (!inMember || !function) {
      continue;
    }
    const std::string name = PartNameOf(*function);
    auto part =
        std::find_if(parts.begin(), parts.end(), [&](const Part& p) { return p.Name == name; });
    if (part == parts.end()) {
      const play::Form form = name.starts_with("class") ? play::Form::kClass : play::Form::kRecord;
      // Inserting may move the vector's elements, so the iterator is taken anew from insert.
      part = parts.insert(parts.end(), Part{name, form, {}});
    }
    // One name can be listed twice: compilers commonly emit a constructor as two symbols that
    // demangle to the same text. Counted twice, it would also be reported missing twice.
    if (std::find(part->Functions.begin(), part->Functions.end(), *function) ==
        part->Functions.end()) {
      part->Functions.push_back(*function);
    }
  }
  // In the order of their names, whatever order the object holds them in.
  for (Part& part : parts) {
    std::sort(part.Functions.begin(), part.Functions.end());
  }
  return parts;
}

std::set<std::string> DefinedIn(std::string_view listing) {
  std::set<std::string> defined;
  while (!listing.empty()) {
    const std::size_t end = std::min(listing.find('\n'), listing.size());
    const std::string_view line = listing.substr(0, end);
    listing.remove_prefix(std::min(end + 1, listing.size()));
    // Only T counts, not W: an inline function that the object merely carries a weak copy of is
    // not taken as the learner's definition.
    if (const auto symbol = SymbolOf(line); symbol && symbol->first == 'T') {
      defined.insert(std::string(symbol->second));
    }
  }
  return defined;
}

std::string Readable(std::string_view function) {
  std::string readable;
  for (std::size_t at = 0; at < function.size();) {
    // Strips the namespace among the parameters too, not just at the front:
    // "ds::Insert(ds::LinkedListRec*, int)" becomes "Insert(LinkedListRec*, int)".
    if (function.substr(at).starts_with("ds::")) {
      at += 4;
    } else {
      readable += function[at++];
    }
  }
  return readable;
}

// Sorts each part into whole, partial or untouched, then turns the whole ones into forms. Every
// path that sets Problem returns with Forms empty, so a caller can tell the two results apart by
// either field.
Choice Choose(const std::vector<Part>& parts, const std::set<std::string>& defined,
              std::optional<play::Form> asked, std::string_view file) {
  Choice choice;
  std::vector<const Part*> whole;
  for (const Part& part : parts) {
    std::vector<std::string> missing;
    for (const std::string& function : part.Functions) {
      if (!defined.contains(function)) {
        missing.push_back(function);
      }
    }
    if (missing.empty()) {
      whole.push_back(&part);
    } else if (missing.size() < part.Functions.size() && (!asked || *asked == part.Form)) {
      // With 2 of 5 functions missing the check stops here; with all 5 missing the part counts as
      // untouched and is passed over. When a form was asked for, a partial part of the other form
      // is passed over as well.
      choice.Problem =
          std::string(file) + " defines " + part.Name + " only in part: " + Listed(missing) +
          (missing.size() == 1 ? " is" : " are") + " missing; a form is checked only whole";
      return choice;
    }
  }
  const auto inForm = [&](play::Form form) {
    return std::any_of(whole.begin(), whole.end(),
                       [&](const Part* part) { return part->Form == form; });
  };
  // Past this test an asked form has a whole part, so the emptiness test below can only hold when
  // no form was asked for.
  if (asked && !inForm(*asked)) {
    choice.Problem =
        std::string(file) + " does not define the " + std::string(play::FormName(*asked)) + " form";
    return choice;
  }
  if (whole.empty()) {
    choice.Problem = std::string(file) + " defines none of the structure's functions";
    return choice;
  }
  // The order of this list puts the record form first. Going by form rather than by part gives the
  // class form once, even when both classes of the search tree are whole.
  for (const play::Form form : {play::Form::kRecord, play::Form::kClass}) {
    if ((!asked || *asked == form) && inForm(form)) {
      choice.Forms.push_back(form);
    }
  }
  return choice;
}

}  // namespace ds::check
