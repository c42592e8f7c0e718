#ifndef DS_TEXT_LITERAL_H_
#define DS_TEXT_LITERAL_H_

#include <cstddef>
#include <string>
#include <string_view>

// Values written as C++ source, so that every line of code shown, every
// picture and every terminal drawing writes a value the same way: 'a', '\0',
// '\x01', "hello world", "tab\there". Whatever bytes a value holds, what is
// written is valid UTF-8 with no control character: a byte that is not part
// of a well-formed UTF-8 character is escaped like a control byte. The
// controls are the C0 controls, DEL, the C1 controls (U+0080 to U+009F) and
// the bidirectional controls (U+061C, U+200E, U+200F, U+202A to U+202E,
// U+2066 to U+2069), which can reorder a line as an escape sequence can
// rewrite it; a control beyond ASCII is escaped byte by byte: "\302\233".

namespace ds::text {

// A character literal: printable ASCII as itself, \0 \n \t \' \\ as
// escapes, any other byte (control or not ASCII) as \xHH.
std::string CharLiteral(char value);

// A string literal: printable ASCII and well-formed UTF-8 characters as
// themselves, \n \t \" \\ as escapes, the bytes of other controls and of
// malformed UTF-8 as three-digit octal escapes \ooo, which no following
// character can extend.
std::string StringLiteral(std::string_view value);

// Text as a terminal shows it, unquoted: the control bytes and malformed
// UTF-8 escaped as in a string literal (\n, \t, \ooo); every other byte kept.
std::string Visible(std::string_view text);

// The same, for text laid out in lines (a page's block of output): line
// breaks and tabs kept as they are.
std::string VisibleLines(std::string_view text);

// The most bytes of a value that a drawing writes: a longer value is cut
// after as many (never inside a UTF-8 character) and its length follows, so
// that a picture stays small whatever a key holds.
inline constexpr std::size_t kMostBytesDrawn = 24;

// A string literal for a drawing: StringLiteral(value) when the value is
// short, otherwise its start, `ellipsis` and its length in bytes:
// "aaaaaaaaaaaaaaaaaaaaaaaa…" (1048576 bytes).
std::string ShortLiteral(std::string_view value, std::string_view ellipsis = "…");

// The same unquoted, as Visible writes it: aaaaaaaaaaaaaaaaaaaaaaaa… (1048576 bytes).
std::string ShortVisible(std::string_view value, std::string_view ellipsis = "…");

// The length of the well-formed UTF-8 character of more than one byte that
// starts at text[at], or 0 when the bytes there are not one (ASCII, a stray
// continuation byte, a cut sequence, an overlong form, a surrogate, a code
// point past U+10FFFF). Every writer of text for another reader (the JSON
// the page reads) judges UTF-8 by it, so that all agree.
std::size_t Utf8Length(std::string_view text, std::size_t at);

// The code point of the well-formed UTF-8 character `character`.
char32_t CodePoint(std::string_view character);

// Whether the well-formed UTF-8 character `character` is a control beyond
// ASCII: a C1 control or a bidirectional control.
bool IsWideControl(std::string_view character);

}  // namespace ds::text

#endif  // DS_TEXT_LITERAL_H_
