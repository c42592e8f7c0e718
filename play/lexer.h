#ifndef DS_PLAY_LEXER_H_
#define DS_PLAY_LEXER_H_

#include <string>
#include <string_view>
#include <vector>

// A typed line split into words. Words are separated by blanks; a word in
// double quotes may hold blanks and these escapes: \" \\ \n \t \r, \xH or
// \xHH (hexadecimal) and \o, \oo or \ooo (octal), so "\0" is the zero
// character. A line whose first word starts with # is a comment.

namespace ds::play {

struct Word {
  std::string Text;
  bool Quoted = false;
};

struct SplitLine {
  std::vector<Word> Words;
  std::string Error;  // why the line could not be split; empty when it could
};

SplitLine Split(std::string_view line);

}  // namespace ds::play

#endif  // DS_PLAY_LEXER_H_
