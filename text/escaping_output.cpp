#include "text/escaping_output.h"

#include <cstddef>
#include <iostream>

#include "text/literal.h"

namespace ds::text {
namespace {

// The length of `text` without the start of a UTF-8 character at its end
// that lacks bytes still to come.
std::size_t Finished(std::string_view text) {
  for (std::size_t back = 1; back <= 3 && back <= text.size(); ++back) {
    const auto byte = static_cast<unsigned char>(text[text.size() - back]);
    if ((byte & 0xC0) != 0x80) {  // not a continuation byte: where a character starts
      const std::size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
      return length > back ? text.size() - back : text.size();
    }
  }
  return text.size();
}

// Writes nothing for nothing: a write, even of no bytes, may reset errno,
// which a caller may be about to report.
bool WriteAll(std::streambuf& out, std::string_view text) {
  if (text.empty()) {
    return true;
  }
  const auto size = static_cast<std::streamsize>(text.size());
  return out.sputn(text.data(), size) == size;
}

}  // namespace

bool EscapingBuffer::Write(std::string_view text) {
  std::string joined;
  if (!held_.empty()) {
    joined = held_ + std::string(text);
    text = joined;
  }
  const std::size_t finished = Finished(text);
  held_ = text.substr(finished);
  return WriteAll(*out_, VisibleLines(text.substr(0, finished)));
}

bool EscapingBuffer::Release() {
  std::string held;
  held.swap(held_);
  return WriteAll(*out_, VisibleLines(held));
}

bool EscapingBuffer::WriteOwn(std::string_view sequence) {
  return Release() && WriteAll(*out_, sequence);
}

EscapingBuffer::int_type EscapingBuffer::overflow(int_type next) {
  if (traits_type::eq_int_type(next, traits_type::eof())) {
    return traits_type::not_eof(next);
  }
  const char byte = traits_type::to_char_type(next);
  return Write(std::string_view(&byte, 1)) ? next : traits_type::eof();
}

std::streamsize EscapingBuffer::xsputn(const char* text, std::streamsize count) {
  return Write(std::string_view(text, static_cast<std::size_t>(count))) ? count : 0;
}

int EscapingBuffer::sync() { return Release() && out_->pubsync() != -1 ? 0 : -1; }

EscapedStandardStreams::EscapedStandardStreams()
    : out_(std::cout.rdbuf()), err_(std::cerr.rdbuf()) {
  std::cout.rdbuf(&out_);
  std::cerr.rdbuf(&err_);
}

EscapedStandardStreams::~EscapedStandardStreams() {
  std::cout.flush();
  std::cerr.flush();
  std::cout.rdbuf(out_.Out());
  std::cerr.rdbuf(err_.Out());
}

void WriteOwnSequence(std::ostream& stream, std::string_view sequence) {
  if (stream.tie() != nullptr) {
    stream.tie()->flush();  // what the tied stream holds comes first, as for any output
  }
  auto* escaping = dynamic_cast<EscapingBuffer*>(stream.rdbuf());
  if (escaping == nullptr) {
    stream << sequence;
  } else if (!escaping->WriteOwn(sequence)) {
    stream.setstate(std::ios::badbit);
  }
}

void WriteWithOwnSequences(std::ostream& stream, std::string_view text,
                           std::initializer_list<std::string_view> own) {
  for (;;) {
    std::size_t first = std::string_view::npos;
    std::string_view found;
    for (const std::string_view sequence : own) {
      if (const std::size_t at = text.find(sequence); at < first) {
        first = at;
        found = sequence;
      }
    }
    stream << text.substr(0, first);
    if (first == std::string_view::npos) {
      return;
    }
    WriteOwnSequence(stream, found);
    text.remove_prefix(first + found.size());
  }
}

}  // namespace ds::text
