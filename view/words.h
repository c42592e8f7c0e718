#ifndef DS_VIEW_WORDS_H_
#define DS_VIEW_WORDS_H_

#include <cctype>
#include <string>
#include <string_view>

#include "text/literal.h"

// The words a value or key is written in where a learner reads and types
// it: an exercise's answers, and the names of a step's nodes ("node a").

namespace ds::view {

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

}  // namespace ds::view

#endif  // DS_VIEW_WORDS_H_
