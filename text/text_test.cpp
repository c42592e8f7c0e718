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

TEST(LiteralTest, MalformedUtf8IsEscapedByteByByte) {
  const struct {
    std::string value;
    const char* literal;
  } cases[] = {
      {"\xff", "\"\\377\""},                             // never a UTF-8 byte
      {"\x80z", "\"\\200z\""},                           // a stray continuation byte
      {"a\xc3", "\"a\\303\""},                           // a character cut short
      {"\xc0\xaf", "\"\\300\\257\""},                    // an overlong '/'
      {"\xed\xa0\x80", "\"\\355\\240\\200\""},           // a surrogate
      {"\xf4\x90\x80\x80", "\"\\364\\220\\200\\200\""},  // past U+10FFFF
      {"\xf0\x9f\x99\x82", "\"\xf0\x9f\x99\x82\""},      // U+1F642, well formed
  };
  for (const auto& c : cases) {
    EXPECT_EQ(StringLiteral(c.value), c.literal) << c.literal;
  }
  EXPECT_EQ(Visible("\xff\n"), "\\377\\n");
  EXPECT_EQ(VisibleLines("a\tb\n\x01\xff"), "a\tb\n\\001\\377");
}

TEST(LiteralTest, LongValuesAreCutWithTheirLength) {
  const std::string million(1 << 20, 'a');
  EXPECT_EQ(ShortLiteral(million),
            "\"" + std::string(kMostBytesDrawn, 'a') + "…\" (1048576 bytes)");
  EXPECT_EQ(ShortVisible(million, "..."),
            std::string(kMostBytesDrawn, 'a') + "... (1048576 bytes)");
  const std::string exact(kMostBytesDrawn, 'b');
  EXPECT_EQ(ShortLiteral(exact), StringLiteral(exact));
  // The cut never splits a character: 23 bytes, then a 2-byte ž across the cut.
  const std::string accented = std::string(kMostBytesDrawn - 1, 'c') + "žžž";
  EXPECT_EQ(ShortVisible(accented), std::string(kMostBytesDrawn - 1, 'c') + "… (29 bytes)");
  EXPECT_EQ(ShortLiteral(std::string(30, '\0')).substr(0, 9), "\"\\000\\000");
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
