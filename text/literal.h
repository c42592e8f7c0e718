#ifndef DS_TEXT_LITERAL_H_
#define DS_TEXT_LITERAL_H_

#include <string>
#include <string_view>

// Values written as C++ source, so that every line of code shown, every
// picture and every terminal drawing writes a value the same way: 'a', '\0',
// '\x01', "hello world", "tab\there".

namespace ds::text {

// A character literal: printable ASCII as itself, \0 \n \t \' \\ as
// escapes, any other byte (control or not ASCII) as \xHH.
std::string CharLiteral(char value);

// A string literal: printable ASCII and UTF-8 bytes as themselves, \n \t \"
// \\ as escapes, other control bytes as three-digit octal escapes \ooo,
// which no following character can extend.
std::string StringLiteral(std::string_view value);

// Text as a terminal shows it, unquoted: the control bytes escaped as in a
// string literal (\n, \t, \ooo); every other byte, UTF-8 sequences included,
// kept.
std::string Visible(std::string_view text);

}  // namespace ds::text

#endif  // DS_TEXT_LITERAL_H_
