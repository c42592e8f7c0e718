#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "text/escaping_output.h"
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

// The controls beyond ASCII are escaped byte by byte in every form; the
// characters next to them, and the invisible ones that steer nothing, are
// kept.
TEST(LiteralTest, C1AndBidirectionalControlsAreEscapedTheirNeighboursKept) {
  const struct {
    std::string value;
    const char* visible;
  } cases[] = {
      {"\xc2\x80", "\\302\\200"},  // U+0080, the first C1 control
      {"\xc2\x9b"
       "2J",
       "\\302\\2332J"},                     // U+009B, CSI: ESC [ in one character
      {"\xc2\x9f", "\\302\\237"},           // U+009F, the last
      {"\xc2\xa0", "\xc2\xa0"},             // U+00A0, no-break space: kept
      {"\xd8\x9c", "\\330\\234"},           // U+061C, Arabic letter mark
      {"\xe2\x80\x8d", "\xe2\x80\x8d"},     // U+200D, zero-width joiner: kept
      {"\xe2\x80\x8e", "\\342\\200\\216"},  // U+200E, left-to-right mark
      {"\xe2\x80\x8f", "\\342\\200\\217"},  // U+200F
      {"\xe2\x80\xa9", "\xe2\x80\xa9"},     // U+2029, paragraph separator: kept
      {"\xe2\x80\xaa", "\\342\\200\\252"},  // U+202A, the first embedding
      {"\xe2\x80\xae", "\\342\\200\\256"},  // U+202E, right-to-left override
      {"\xe2\x80\xaf", "\xe2\x80\xaf"},     // U+202F: kept
      {"\xe2\x81\xa6", "\\342\\201\\246"},  // U+2066, the first isolate
      {"\xe2\x81\xa9", "\\342\\201\\251"},  // U+2069, pop directional isolate
      {"\xe2\x81\xaa", "\xe2\x81\xaa"},     // U+206A: kept
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Visible(c.value), c.visible) << c.visible;
    EXPECT_EQ(VisibleLines(c.value), c.visible) << c.visible;
    EXPECT_EQ(StringLiteral(c.value), std::string("\"") + c.visible + "\"") << c.visible;
  }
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

// What reaches an EscapingBuffer, in the pieces it was written in, and
// what the buffer under it gets. A character cut between two writes is
// whole again; one cut by a flush is malformed there.
TEST(EscapingOutputTest, WritesTextAsVisibleLinesAndItsOwnSequencesAsTheyAre) {
  const struct {
    const char* name;
    std::vector<std::string> pieces;  // "" flushes; "\033[..." alone is an own sequence
    std::string out;
  } cases[] = {
      {"lines and tabs kept", {"Index\tValue\n0\t5\n"}, "Index\tValue\n0\t5\n"},
      {"C0, DEL, CR", {"\x1b[2J\a\x7f\r\n"}, "\\033[2J\\007\\177\\015\n"},
      {"OSC 52", {"\x1b]52;c;ZXZpbA==\x07"}, "\\033]52;c;ZXZpbA==\\007"},
      {"C1 and bidi",
       {"\xc2\x9b"
        "2J \xe2\x80\xae"
        "9/0"},
       "\\302\\2332J \\342\\200\\2569/0"},
      {"malformed", {"\xff\xc0\xaf"}, "\\377\\300\\257"},
      {"a character across writes", {"\xe2", "\x80", "\xae.\xc5", "\xbe"}, "\\342\\200\\256.ž"},
      {"a character cut by a flush", {"a\xc5", "", "\xbe"}, "a\\305\\276"},
      {"own sequences", {"\033[32m", "  -> \x1b", "\033[0m"}, "\033[32m  -> \\033\033[0m"},
      {"a cut character before an own sequence", {"\xc5", "\033[0m"}, "\\305\033[0m"},
  };
  for (const auto& c : cases) {
    std::ostringstream out;
    EscapingBuffer escaping(out.rdbuf());
    std::ostream stream(&escaping);
    for (const std::string& piece : c.pieces) {
      if (piece.empty()) {
        stream.flush();
      } else if (piece.starts_with("\033[") && piece.ends_with("m")) {
        WriteOwnSequence(stream, piece);
      } else {
        stream << piece;
      }
    }
    stream.flush();
    EXPECT_TRUE(stream.good()) << c.name;
    EXPECT_EQ(out.str(), c.out) << c.name;
  }
}

// A drawing's faint ink passes; an escape sequence that is not one of the
// program's own does not, even where it looks like one.
TEST(EscapingOutputTest, ATextOfTheProgramsOwnKeepsTheSequencesItNames) {
  std::ostringstream out;
  EscapingBuffer escaping(out.rdbuf());
  std::ostream stream(&escaping);
  WriteWithOwnSequences(stream, "\033[2m7\033[22m \033[2J \033[2m", {"\033[2m", "\033[22m"});
  EXPECT_EQ(out.str(), "\033[2m7\033[22m \\033[2J \033[2m");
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
