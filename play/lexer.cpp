/*
 * Turns one typed line into words, scanning left to right with a single index that Split and
 * Escape share. Split skips blanks, then reads either a bare word or a quoted one, and hands each
 * backslash inside quotes to Escape, which moves the index on. The first error ends the scan;
 * words finished before it stay in the result, so a caller has to look at Error before using
 * Words.
 */
#include "play/lexer.h"

#include <cstddef>

namespace ds::play {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool IsOctal(char c) { return c >= '0' && c <= '7'; }

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Reads the escape after the backslash at line[at]; gives the character and
// moves `at` past the escape, or sets `error`.
char Escape(std::string_view line, std::size_t& at, std::string& error) {
  // Needs at < line.size(); Split checks this before the call.
  const char kind = line[at++];
  switch (kind) {
    case '"':
    case '\\':
    case '\'':
      return kind;
    case 'n':
      return '\n';
    case 't':
      return '\t';
    case 'r':
      return '\r';
    case 'x': {
      int value = 0;
      int digits = 0;
      // Takes two digits at most, so \x414 is the character 0x41 followed by a plain 4.
      while (digits < 2 && at < line.size() && HexValue(line[at]) >= 0) {
        value = value * 16 + HexValue(line[at++]);
        ++digits;
      }
      if (digits == 0) {
        error = "\\x needs one or two hexadecimal digits";
      }
      return static_cast<char>(value);
    }
    default:
      if (IsOctal(kind)) {
        int value = kind - '0';
        // The count starts at 1 because kind is already the first digit: \101 gives 1, then 8,
        // then 65.
        for (int digits = 1; digits < 3 && at < line.size() && IsOctal(line[at]); ++digits) {
          value = value * 8 + (line[at++] - '0');
        }
        // Only three digits can exceed 255, as \400 does with 256, so at - 3 is the escape's first
        // digit.
        if (value > 0xFF) {
          error = "the octal escape \\" + std::string(line.substr(at - 3, 3)) +
                  " is more than one byte (at most \\377)";
        }
        return static_cast<char>(value);
      }
      error = std::string("unknown escape \\") + kind +
              " in a quoted key; known: \\\" \\\\ \\n \\t \\r \\xHH \\ooo";
      return kind;
  }
}

}  // namespace

SplitLine Split(std::string_view line) {
  SplitLine split;
  std::size_t at = 0;
  for (;;) {
    while (at < line.size() && IsBlank(line[at])) {
      ++at;
    }
    if (at == line.size()) {
      return split;
    }
    // Only at the first word: a later word may begin with #.
    if (split.Words.empty() && line[at] == '#') {
      return split;
    }
    Word word;
    if (line[at] == '"') {
      word.Quoted = true;
      ++at;
      for (;;) {
        if (at == line.size()) {
          split.Error = "unterminated quote: a quoted key ends with \"";
          return split;
        }
        const char c = line[at++];
        if (c == '"') {
          break;
        }
        if (c == '\\') {
          if (at == line.size()) {
            split.Error = "unterminated quote: a quoted key ends with \"";
            return split;
          }
          word.Text += Escape(line, at, split.Error);
          if (!split.Error.empty()) {
            return split;
          }
        } else {
          word.Text += c;
        }
      }
      // Rejects text stuck to the closing quote, as in "a"b.
      if (at < line.size() && !IsBlank(line[at])) {
        split.Error = "a quoted key is followed by a blank or the end of the line";
        return split;
      }
    } else {
      // Quotes and backslashes inside a bare word are ordinary characters.
      while (at < line.size() && !IsBlank(line[at])) {
        word.Text += line[at++];
      }
    }
    // An empty pair of quotes still yields a word, with empty Text and Quoted set.
    split.Words.push_back(std::move(word));
  }
}

}  // namespace ds::play
