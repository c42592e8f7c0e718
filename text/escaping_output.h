#ifndef DS_TEXT_ESCAPING_OUTPUT_H_
#define DS_TEXT_ESCAPING_OUTPUT_H_

#include <initializer_list>
#include <ostream>
#include <streambuf>
#include <string>
#include <string_view>

// Output that no text can turn into commands to a terminal. A program that
// writes what a learner, a teacher or a structure wrote (answers, hand-ins,
// an exercise's comments, keys, what a call printed) sends all its output
// through an EscapingBuffer, which writes it as VisibleLines
// (text/literal.h) does: line breaks and tabs as they are, every other
// control and every byte of malformed UTF-8 escaped as a string literal
// escapes it. A file or a pipe gets the same text as a terminal, so that
// what a teacher greps is what a teacher sees. The program's own escape
// sequences (its colours) are added past the escaping:
//
//   const text::EscapedStandardStreams escaped;  // the first line of main
//   std::cout << answer;                         // "\e[2J" shows as \033[2J
//   text::WriteOwnSequence(std::cout, "\033[32m");

namespace ds::text {

// Stands between a stream and the buffer that writes it out. What it is
// given reaches that buffer at once, escaped, but for the start of a UTF-8
// character whose rest has not come yet: that waits for the rest, or is
// escaped as malformed at the next flush.
class EscapingBuffer final : public std::streambuf {
 public:
  explicit EscapingBuffer(std::streambuf* out) : out_(out) {}

  std::streambuf* Out() const { return out_; }

  // Writes `sequence` as it is, after everything given before it; gives
  // whether it was written.
  bool WriteOwn(std::string_view sequence);

 protected:
  int_type overflow(int_type next) override;
  std::streamsize xsputn(const char* text, std::streamsize count) override;
  int sync() override;

 private:
  bool Write(std::string_view text);
  bool Release();

  std::streambuf* out_;
  std::string held_;  // the start of a character whose rest is still to come
};

// While it lives, std::cout and std::cerr write through EscapingBuffers.
class EscapedStandardStreams {
 public:
  EscapedStandardStreams();
  ~EscapedStandardStreams();
  EscapedStandardStreams(const EscapedStandardStreams&) = delete;
  EscapedStandardStreams& operator=(const EscapedStandardStreams&) = delete;

 private:
  EscapingBuffer out_;
  EscapingBuffer err_;
};

// Writes `sequence`, one of the program's own escape sequences, to `stream`
// as it is, past the stream's EscapingBuffer when it has one.
void WriteOwnSequence(std::ostream& stream, std::string_view sequence);

// Writes `text` to `stream`, escaped, but for each of the `own` sequences
// where it stands in `text`: for a text the program made with sequences of
// its own inside (a drawing's faint ink), whose every other part came
// escaped already.
void WriteWithOwnSequences(std::ostream& stream, std::string_view text,
                           std::initializer_list<std::string_view> own);

}  // namespace ds::text

#endif  // DS_TEXT_ESCAPING_OUTPUT_H_
