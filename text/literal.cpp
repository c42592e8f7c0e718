#include "play/literal.h"

namespace ds::play {
namespace {

constexpr char kHexDigits[] = "0123456789abcdef";

bool IsPrintable(char value) { return value >= ' ' && value <= '~'; }

std::string Octal(unsigned char code) {
  return {'\\', static_cast<char>('0' + (code >> 6)), static_cast<char>('0' + ((code >> 3) & 7)),
          static_cast<char>('0' + (code & 7))};
}

}  // namespace

std::string CharLiteral(char value) {
  const auto code = static_cast<unsigned char>(value);
  switch (value) {
    case '\0':
      return "'\\0'";
    case '\n':
      return "'\\n'";
    case '\t':
      return "'\\t'";
    case '\'':
      return "'\\''";
    case '\\':
      return "'\\\\'";
    default:
      if (IsPrintable(value)) {
        return {'\'', value, '\''};
      }
      return {'\'', '\\', 'x', kHexDigits[code >> 4], kHexDigits[code & 15], '\''};
  }
}

std::string StringLiteral(std::string_view value) {
  std::string literal = "\"";
  for (const char byte : value) {
    const auto code = static_cast<unsigned char>(byte);
    if (byte == '\n') {
      literal += "\\n";
    } else if (byte == '\t') {
      literal += "\\t";
    } else if (byte == '"' || byte == '\\') {
      literal += '\\';
      literal += byte;
    } else if (IsPrintable(byte) || code >= 0x80) {
      literal += byte;
    } else {
      literal += Octal(code);
    }
  }
  return literal + "\"";
}

}  // namespace ds::play
