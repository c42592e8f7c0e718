#ifndef DS_TOUR_INSIDE_NAMES_H_
#define DS_TOUR_INSIDE_NAMES_H_

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "containers/array/cursor_list.h"
#include "containers/linked/linked_list.h"
#include "containers/linked/linked_queue.h"
#include "containers/linked/sentinel_list.h"
#include "stepping/recorder.h"
#include "tree/search_tree.h"
#include "tree/tree_iterator.h"

// What the variables of a stepped call point at, named in the words of the
// structure it works on: "node 5", "Head", "5.Next", "Data[2]", "\"e\".Left".
// Each is given while the call is under way, from the structure's own links;
// a walk stops at any address the call has freed and never reads it.
//
//   stepping::Recording recording(limit, heap, [&](stepping::Step& step) {
//     NameAddresses(step, list);
//   });

namespace ds::tour {

// Names the addresses a step's variables hold or refer to, each once: a name
// given first stays.
class Namer {
 public:
  explicit Namer(stepping::Step& step);

  // Names `address` with `text()` when a variable shows it.
  template <typename Text>
  void Name(const void* address, Text text) {
    const std::uintptr_t at = stepping::AddressOf(address);
    if (Shows(at) && step_.NameOf(at) == nullptr) {
      step_.Names.push_back({at, text()});
    }
  }

  bool IsFreed(const void* address) const { return step_.IsFreed(stepping::AddressOf(address)); }

 private:
  bool Shows(std::uintptr_t address) const;

  stepping::Step& step_;
  std::vector<std::uintptr_t> shown_;
};

// Each names the structure too, as `name`, where a pointer to it is a
// variable (a record's functions take one); a class's object is no variable
// of its copies, and its first member shares its address.
void NameAddresses(stepping::Step& step, const LinkedListRec& list, std::string_view name);
void NameAddresses(stepping::Step& step, const SentinelList& list, std::string_view name);
void NameAddresses(stepping::Step& step, const CursorList& list, std::string_view name);
void NameAddresses(stepping::Step& step, const LinkedQueueRec& queue, std::string_view name);
void NameAddresses(stepping::Step& step, const SearchTree& tree, std::string_view name);
void NameAddresses(stepping::Step& step, const TreeIterator& iterator, std::string_view name);

}  // namespace ds::tour

#endif  // DS_TOUR_INSIDE_NAMES_H_
