#include "text/literal.h"

namespace ds::text {
namespace {

constexpr char kHexDigits[] = "0123456789abcdef";

bool IsPrintable(char value) { return value >= ' ' && value <= '~'; }

bool IsControl(char value) {
  const auto code = static_cast<unsigned char>(value);
  return code < 0x20 || code == 0x7F;
}

std::string Octal(unsigned char code) {
  return {'\\', static_cast<char>('0' + (code >> 6)), static_cast<char>('0' + ((code >> 3) & 7)),
          static_cast<char>('0' + (code & 7))};
}

// A control byte as a string literal writes it.
void AppendControl(std::string& text, char byte) {
  if (byte == '\n') {
    text += "\\n";
  } else if (byte == '\t') {
    text += "\\t";
  } else {
    text += Octal(static_cast<unsigned char>(byte));
  }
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
    if (byte == '"' || byte == '\\') {
      literal += '\\';
      literal += byte;
    } else if (IsControl(byte)) {
      AppendControl(literal, byte);
    } else {
      literal += byte;
    }
  }
  return literal + "\"";
}

std::string Visible(std::string_view text) {
  std::string visible;
  for (const char byte : text) {
    if (IsControl(byte)) {
      AppendControl(visible, byte);
    } else {
      visible += byte;
    }
  }
  return visible;
}

}  // namespace ds::text
