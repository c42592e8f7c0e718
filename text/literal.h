#ifndef DS_PLAY_LITERAL_H_
#define DS_PLAY_LITERAL_H_

#include <string>
#include <string_view>

// Values written as C++ literals, so that the lines of a transcript read as
// the code they ran: 'a', '\0', "hello world", "tab\there".

namespace ds::play {

// A character literal: printable ASCII as itself, \0 \n \t \' \\ as
// escapes, any other byte as \xHH.
std::string CharLiteral(char value);

// A string literal: printable ASCII and UTF-8 bytes as themselves, \n \t \"
// \\ as escapes, other control bytes as three-digit octal escapes \ooo,
// which no following character can extend.
std::string StringLiteral(std::string_view value);

}  // namespace ds::play

#endif  // DS_PLAY_LITERAL_H_
