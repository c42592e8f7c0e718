#include "web/json.h"

#include <gtest/gtest.h>

#include <string>

namespace ds::web {
namespace {

TEST(JsonTest, StringsKeepWellFormedTextAndEscapeEverythingElse) {
  struct Case {
    std::string text;
    std::string json;
  };
  const Case cases[] = {
      {"plain", R"("plain")"},
      {"a\"b\\c", R"("a\"b\\c")"},
      {"line\n\ttab", R"("line\n\ttab")"},
      {std::string("nul\0esc\x1b"
                   "del\x7f",
                   12),
       R"("nul\u0000esc\u001bdel\u007f")"},
      {"é€😀", "\"é€😀\""},
      // Not characters: each byte is written as its value.
      {"\xff", R"("\u00ff")"},
      {"\xe2\x82", R"("\u00e2\u0082")"},                      // cut short
      {"\xed\xa0\x80", R"("\u00ed\u00a0\u0080")"},            // a surrogate
      {"\xc0\xaf", R"("\u00c0\u00af")"},                      // an overlong '/'
      {"\xe0\x80\xaf", R"("\u00e0\u0080\u00af")"},            // another
      {"\xf4\x90\x80\x80", R"("\u00f4\u0090\u0080\u0080")"},  // past U+10FFFF
      // Controls beyond ASCII, as the code point's escape.
      {"\xc2\x9b", R"("\u009b")"},  // CSI
      {"a\xe2\x80\xae"
       "b",
       R"("a\u202eb")"},  // right-to-left override
  };
  for (const Case& c : cases) {
    EXPECT_EQ(JsonString(c.text), c.json) << c.json;
  }
}

TEST(JsonTest, AnObjectListsItsFieldsInOrder) {
  JsonObject object;
  object.Field("name", "a\"b");
  object.Field("ok", true);
  object.Raw("list", "[1,2]");
  EXPECT_EQ(object.Text(), R"({"name":"a\"b","ok":true,"list":[1,2]})");
}

}  // namespace
}  // namespace ds::web
