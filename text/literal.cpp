#include "text/literal.h"

namespace ds::text {
namespace {

constexpr char kHexDigits[] = "0123456789abcdef";

bool IsPrintable(char value) { return value >= ' ' && value <= '~'; }

bool IsControl(char value) {
  const auto code = static_cast<unsigned char>(value);
  return code < 0x20 || code == 0x7F;
}

bool IsContinuation(unsigned char code) { return (code & 0xC0) == 0x80; }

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

// Appends `text` with every control byte for which `escaped` holds, every
// control beyond ASCII and every byte of malformed UTF-8 escaped; in a
// literal (`quoted`), '"' and '\\' take a backslash too.
template <typename Escaped>
void AppendEscaped(std::string& out, std::string_view text, Escaped escaped, bool quoted) {
  for (std::size_t at = 0; at < text.size();) {
    const char byte = text[at];
    if (static_cast<unsigned char>(byte) >= 0x80) {
      const std::size_t length = Utf8Length(text, at);
      if (length == 0) {
        out += Octal(static_cast<unsigned char>(byte));
        ++at;
        continue;
      }
      const std::string_view character = text.substr(at, length);
      if (IsWideControl(character)) {
        for (const char part : character) {
          out += Octal(static_cast<unsigned char>(part));
        }
      } else {
        out.append(character);
      }
      at += length;
      continue;
    }
    if (quoted && (byte == '"' || byte == '\\')) {
      out += '\\';
      out += byte;
    } else if (IsControl(byte) && escaped(byte)) {
      AppendControl(out, byte);
    } else {
      out += byte;
    }
    ++at;
  }
}

bool Always(char /*byte*/) { return true; }

// The first kMostBytesDrawn bytes of `value`, one to three fewer when the
// cut would fall inside a UTF-8 character.
std::string_view Start(std::string_view value) {
  std::size_t cut = kMostBytesDrawn;
  for (int back = 0; back < 3 && IsContinuation(static_cast<unsigned char>(value[cut])); ++back) {
    --cut;
  }
  if (IsContinuation(static_cast<unsigned char>(value[cut]))) {
    cut = kMostBytesDrawn;  // no character boundary near: malformed, escaped byte by byte
  }
  return value.substr(0, cut);
}

std::string Length(std::size_t bytes) { return " (" + std::to_string(bytes) + " bytes)"; }

}  // namespace

std::size_t Utf8Length(std::string_view text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  std::size_t length = 0;
  unsigned char low = 0x80;  // the range the second byte must lie in
  unsigned char high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    low = lead == 0xE0 ? 0xA0 : 0x80;
    high = lead == 0xED ? 0x9F : 0xBF;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    low = lead == 0xF0 ? 0x90 : 0x80;
    high = lead == 0xF4 ? 0x8F : 0xBF;
  } else {
    return 0;
  }
  if (text.size() - at < length) {
    return 0;
  }
  const auto second = static_cast<unsigned char>(text[at + 1]);
  if (second < low || second > high) {
    return 0;
  }
  for (std::size_t i = 2; i < length; ++i) {
    if (!IsContinuation(static_cast<unsigned char>(text[at + i]))) {
      return 0;
    }
  }
  return length;
}

char32_t CodePoint(std::string_view character) {
  constexpr unsigned char kLeadBits[] = {0, 0, 0x1F, 0x0F, 0x07};
  char32_t code = static_cast<unsigned char>(character[0]) & kLeadBits[character.size()];
  for (const char byte : character.substr(1)) {
    code = (code << 6) | (static_cast<unsigned char>(byte) & 0x3F);
  }
  return code;
}

// The controls beyond ASCII: the C1 controls, which a terminal obeys as it
// obeys ESC, and the bidirectional controls, which reorder the text around
// them as a terminal or a page shows it.
bool IsWideControl(std::string_view character) {
  const char32_t code = CodePoint(character);
  return (code >= 0x80 && code <= 0x9F) || code == 0x61C || code == 0x200E || code == 0x200F ||
         (code >= 0x202A && code <= 0x202E) || (code >= 0x2066 && code <= 0x2069);
}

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
  AppendEscaped(literal, value, Always, true);
  return literal + "\"";
}

std::string Visible(std::string_view text) {
  std::string visible;
  AppendEscaped(visible, text, Always, false);
  return visible;
}

std::string VisibleLines(std::string_view text) {
  std::string visible;
  AppendEscaped(
      visible, text, [](char byte) { return byte != '\n' && byte != '\t'; }, false);
  return visible;
}

std::string ShortLiteral(std::string_view value, std::string_view ellipsis) {
  if (value.size() <= kMostBytesDrawn) {
    return StringLiteral(value);
  }
  std::string literal = "\"";
  AppendEscaped(literal, Start(value), Always, true);
  return literal.append(ellipsis).append("\"") + Length(value.size());
}

std::string ShortVisible(std::string_view value, std::string_view ellipsis) {
  if (value.size() <= kMostBytesDrawn) {
    return Visible(value);
  }
  std::string visible;
  AppendEscaped(visible, Start(value), Always, false);
  return visible.append(ellipsis) + Length(value.size());
}

}  // namespace ds::text
