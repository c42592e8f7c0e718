/*
 * Writes and reads the length-prefixed frames in which a runner reports to the check. FrameText
 * builds a frame and FrameReader splits a byte stream back into frames; TranscriptPayload and
 * ParseTranscript use the same pair one level down, so a transcript is a list of frames inside
 * another frame's payload. Payloads are taken by length, so they may hold newlines themselves.
 */
#include "check/channel.h"

#include <algorithm>
#include <charconv>

namespace ds::check {
namespace {

// Longer payloads than any transcript a check makes are taken as broken.
constexpr std::size_t kMostPayload = std::size_t{16} << 20;

// A line's kind as its frame's tag, a letter from 'a' on.
char KindTag(play::LineKind kind) { return static_cast<char>('a' + static_cast<int>(kind)); }

// kHelp serves as the highest kind accepted: a kind added after it would be written by KindTag but
// refused here.
std::optional<play::LineKind> KindOfTag(char tag) {
  const int kind = tag - 'a';
  if (kind < 0 || kind > static_cast<int>(play::LineKind::kHelp)) {
    return std::nullopt;
  }
  return static_cast<play::LineKind>(kind);
}

}  // namespace

std::string FrameText(char tag, std::string_view payload) {
  std::string text;
  text.reserve(payload.size() + 16);
  text += tag;
  text += ' ';
  text += std::to_string(payload.size());
  text += '\n';
  text += payload;
  text += '\n';
  return text;
}

std::optional<Frame> FrameReader::Next() {
  if (broken_ || at_ >= bytes_.size()) {
    return std::nullopt;
  }
  const std::string_view rest = bytes_.substr(at_);
  const std::size_t newline = rest.find('\n');
  if (newline == std::string_view::npos) {
    broken_ = rest.size() > 24;  // no header is that long
    return std::nullopt;
  }
  std::size_t length = 0;
  const char* digits = rest.data() + 2;
  const char* end = rest.data() + newline;
  const auto [stop, error] = std::from_chars(digits, end, length);
  if (newline < 3 || rest[1] != ' ' || error != std::errc() || stop != end ||
      length > kMostPayload) {
    broken_ = true;
    return std::nullopt;
  }
  // A frame cut short leaves at_ and broken_ as they are, so it counts as incomplete. For "L
  // 8\ninsert 5\n" the newline is at 3 and the length is 8, so 3 + 1 + 8 + 1 = 13 bytes are
  // needed.
  if (rest.size() < newline + 1 + length + 1) {
    return std::nullopt;
  }
  if (rest[newline + 1 + length] != '\n') {
    broken_ = true;
    return std::nullopt;
  }
  at_ += newline + 1 + length + 1;
  return Frame{rest[0], std::string(rest.substr(newline + 1, length))};
}

std::string TranscriptPayload(const std::vector<play::Line>& lines) {
  std::string payload;
  for (const play::Line& line : lines) {
    payload += FrameText(KindTag(line.Kind), line.Text);
  }
  return payload;
}

std::optional<std::vector<play::Line>> ParseTranscript(std::string_view payload) {
  std::vector<play::Line> lines;
  FrameReader reader(payload);
  while (const auto frame = reader.Next()) {
    const auto kind = KindOfTag(frame->Tag);
    if (!kind) {
      return std::nullopt;
    }
    lines.push_back({*kind, frame->Payload});
  }
  // Next also gives none, without Broken, when the last frame is cut short. Adding up the sizes of
  // the frames as they would be written exposes that: leftover bytes make the sum smaller than the
  // payload.
  std::size_t whole = 0;
  for (const play::Line& line : lines) {
    whole += FrameText(' ', line.Text).size();
  }
  if (reader.Broken() || whole != payload.size()) {
    return std::nullopt;
  }
  return lines;
}

bool OutsideContract(const std::vector<play::Line>& lines, bool error) {
  const auto kind = [&](play::LineKind wanted) {
    return std::find_if(lines.begin(), lines.end(),
                        [&](const play::Line& line) { return line.Kind == wanted; });
  };
  const auto code = kind(play::LineKind::kCode);
  // A kind that is absent yields lines.end(), which is never before code, so a note counts only
  // when it stands ahead of the first code line.
  return error || code == lines.end() || kind(play::LineKind::kNote) < code;
}

}  // namespace ds::check
