#include "web/json.h"

#include <cstddef>

#include "text/literal.h"

namespace ds::web {
namespace {

// A \uXXXX escape of a code point of the Basic Multilingual Plane, or of a
// byte's value.
void Escape(char32_t code, std::string& out) {
  constexpr char kHex[] = "0123456789abcdef";
  out += "\\u";
  for (int shift = 12; shift >= 0; shift -= 4) {
    out += kHex[(code >> shift) & 0xf];
  }
}

}  // namespace

std::string JsonString(std::string_view text) {
  std::string out;
  AppendJsonString(out, text);
  return out;
}

void AppendJsonString(std::string& out, std::string_view text) {
  out += '"';
  for (std::size_t at = 0; at < text.size();) {
    const char c = text[at];
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\t') {
      out += "\\t";
    } else if (byte < 0x20 || byte == 0x7f) {
      Escape(byte, out);
    } else if (byte >= 0x80) {
      // Judged as the literals judge it: a surrogate or an overlong form is
      // no character, and a control beyond ASCII is written as its escape.
      const std::size_t length = text::Utf8Length(text, at);
      const std::string_view character = text.substr(at, length);
      if (length == 0) {
        Escape(byte, out);
        ++at;
      } else if (text::IsWideControl(character)) {
        Escape(text::CodePoint(character), out);
        at += length;
      } else {
        out += character;
        at += length;
      }
      continue;
    } else {
      out += c;
    }
    ++at;
  }
  out += '"';
}

void JsonObject::Name(std::string_view name) {
  if (text_.size() > 1) text_ += ',';
  text_ += JsonString(name);
  text_ += ':';
}

void JsonObject::Field(std::string_view name, std::string_view value) {
  Name(name);
  text_ += JsonString(value);
}

void JsonObject::Field(std::string_view name, bool value) {
  Name(name);
  text_ += value ? "true" : "false";
}

void JsonObject::Raw(std::string_view name, std::string_view json) {
  Name(name);
  text_ += json;
}

}  // namespace ds::web
