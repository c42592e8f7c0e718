#ifndef DS_PLAY_POINTERS_H_
#define DS_PLAY_POINTERS_H_

#include <cctype>
#include <span>
#include <string>
#include <string_view>

#include "draw/reach.h"
#include "play/playground.h"
#include "text/literal.h"

// Reading a structure's pointers as an exercise asks about them: a pointer
// followed along its nodes' links ("Head->Next->Prev") ends at a node,
// answered by its value or key, at null, or at an address that designates
// no node the structure's own links reach, answered "dangling" and never
// read through.

namespace ds::play {

// The word an answer uses for a pointer that stands on no value, if `word`
// typed bare is one: null (as NULL or nullptr too, in any case), Nil or
// dangling; empty otherwise.
inline std::string_view MarkWord(std::string_view word) {
  std::string lower(word);
  for (char& c : lower) {
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  if (lower == "null" || lower == "nullptr") {
    return "null";
  }
  if (word == "Nil" || word == "dangling") {
    return word;
  }
  return {};
}

// A value or key as a learner types it: bare when it is one plain word, in
// double quotes otherwise ("two words"), and when bare it would read as a
// pointer standing on no value ("null").
inline std::string AnswerWord(std::string_view key) {
  bool plain = !key.empty() && MarkWord(key).empty();
  for (const char c : key) {
    const auto byte = static_cast<unsigned char>(c);
    plain = plain && byte > ' ' && byte < 127 && c != ',' && c != '"' && c != '\'' && c != '\\';
  }
  return plain ? std::string(key) : text::StringLiteral(key);
}

inline std::string AnswerWord(int value) { return std::to_string(value); }
inline std::string AnswerWord(char value) { return AnswerWord(std::string_view(&value, 1)); }

// Follows `links` from `start`, named `pointer`, through the nodes `reached`
// holds: `linkOf(node, name)` gives a node's link of that name, `name(node)`
// the answer for a node. `startDangles` marks a start that no longer
// designates the node the structure gave it, even if the address is reached
// again (a cursor on a node freed, its address since reused). `sentinel`
// is the node that stands for both ends, if the structure has one.
template <typename NodeType, typename LinkOf, typename Name>
Where FollowNodes(const draw::Reached<NodeType>& reached, std::string_view pointer,
                  const NodeType* start, bool startDangles, std::span<const std::string> links,
                  LinkOf linkOf, Name name, const NodeType* sentinel = nullptr) {
  std::string path(pointer);
  const NodeType* node = start;
  bool dangles = startDangles || (node != nullptr && !reached.Holds(node));
  for (const std::string& link : links) {
    if (node == nullptr) {
      return {"", path + " is null: " + path + "->" + link + " would read through null"};
    }
    if (dangles) {
      return {"", path + " dangles: " + path + "->" + link + " would read freed memory"};
    }
    node = linkOf(*node, link);
    path += "->" + link;
    dangles = node != nullptr && !reached.Holds(node);
  }
  if (dangles) {
    return {"dangling", "", Stands::kDangling};
  }
  if (node == nullptr) {
    return {"null", "", Stands::kAtEnd};
  }
  return {name(*node), "", node == sentinel ? Stands::kOnSentinel : Stands::kOnValue};
}

}  // namespace ds::play

#endif  // DS_PLAY_POINTERS_H_
