#ifndef DS_WEB_JSON_H_
#define DS_WEB_JSON_H_

#include <string>
#include <string_view>

// Just enough JSON for the page: an object of string, boolean and
// already-written fields, strings escaped so that any bytes the structures
// print (a '\0' popped off a stack, a key with a quote) reach the page intact.

namespace ds::web {

// `text` as a JSON string literal. Bytes that are not well-formed UTF-8
// (surrogates and overlong forms included, as text/literal.h judges them) are
// written as \u00XX escapes of their byte value, so the literal stays valid;
// the controls that the literals escape are written as \uXXXX escapes.
std::string JsonString(std::string_view text);
// The same literal, added to the end of `out`.
void AppendJsonString(std::string& out, std::string_view text);

class JsonObject {
 public:
  void Field(std::string_view name, std::string_view value);
  void Field(std::string_view name, const char* value) { Field(name, std::string_view(value)); }
  void Field(std::string_view name, bool value);
  // A value already written as JSON.
  void Raw(std::string_view name, std::string_view json);

  std::string Text() const { return text_ + "}"; }

 private:
  void Name(std::string_view name);

  std::string text_ = "{";
};

}  // namespace ds::web

#endif  // DS_WEB_JSON_H_
