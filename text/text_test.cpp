#include <gtest/gtest.h>

#include <string>

#include "text/heap_words.h"
#include "text/literal.h"
#include "text/markup.h"

namespace ds::text {
namespace {

TEST(LiteralTest, CharactersAreWrittenAsTheirLiterals) {
  const struct {
    char value;
    const char* literal;
  } cases[] = {
      {'a', "'a'"},        {'\0', "'\\0'"},     {'\n', "'\\n'"}, {'\t', "'\\t'"},
      {'\'', "'\\''"},     {'\\', "'\\\\'"},    {'"', "'\"'"},   {'\x01', "'\\x01'"},
      {'\x7f', "'\\x7f'"}, {'\xe9', "'\\xe9'"}, {' ', "' '"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CharLiteral(c.value), c.literal) << static_cast<int>(c.value);
  }
}

TEST(LiteralTest, StringsEscapeControlBytesInOctalAndKeepUtf8) {
  EXPECT_EQ(StringLiteral(""), "\"\"");
  EXPECT_EQ(StringLiteral("a\tb\n"), "\"a\\tb\\n\"");
  EXPECT_EQ(StringLiteral("say \"hi\" \\"), "\"say \\\"hi\\\" \\\\\"");
  // \001 and not \x01: a following hex digit would extend \x01.
  EXPECT_EQ(StringLiteral(std::string("\x01"
                                      "a\0\x7f",
                                      4)),
            "\"\\001a\\000\\177\"");
  EXPECT_EQ(StringLiteral("žluť"), "\"žluť\"");
}

TEST(LiteralTest, VisibleTextEscapesControlBytesAndKeepsQuotesAndUtf8) {
  EXPECT_EQ(Visible("a\tb\nc\x01\x7f"), "a\\tb\\nc\\001\\177");
  EXPECT_EQ(Visible("\"q\" \\"), "\"q\" \\");
  EXPECT_EQ(Visible("žluť"), "žluť");
}

TEST(MarkupTest, EscapesTheCharactersMarkupGivesAMeaning) {
  EXPECT_EQ(EscapeMarkup("a<b> & \"c\" 'd' ž"), "a&lt;b&gt; &amp; &quot;c&quot; 'd' ž");
}

TEST(HeapWordsTest, CountsTakeTheirNumber) {
  EXPECT_EQ(HeapWords({}), "0 blocks, 0 bytes");
  EXPECT_EQ(HeapWords({1, 1}), "1 block, 1 byte");
  EXPECT_EQ(HeapWords({2, 48}), "2 blocks, 48 bytes");
}

}  // namespace
}  // namespace ds::text
