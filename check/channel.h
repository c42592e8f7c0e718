#ifndef DS_CHECK_CHANNEL_H_
#define DS_CHECK_CHANNEL_H_

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "play/transcript.h"

// What a runner tells the check, on a descriptor of its own and never on its
// standard output: a stream of frames, each a tag, the length of its payload
// and the payload itself,
//
//   L 8\ninsert 5\n
//
// so that nothing a learner's code prints can be taken for one, and a stream
// that is cut short or malformed is told apart from one that is whole.
//
//   S  a script begins; its payload is the script's number
//   B  the transcript of the structure's start
//   L  the line about to run, as the playground takes it
//   T  the transcript of that line
//   F  the transcript of the teardown
//   E  every script has run

namespace ds::check {

struct Frame {
  char Tag = '\0';
  std::string Payload;
};

// The frame as it is written: tag, blank, length, newline, payload, newline.
std::string FrameText(char tag, std::string_view payload);

// Reads frames from the bytes a runner wrote. Next gives the next whole
// frame; none at the end of what arrived or at the first malformed byte, and
// then Broken() tells which: a frame cut short at the end of the bytes is
// not broken, only incomplete.
class FrameReader {
 public:
  explicit FrameReader(std::string_view bytes) : bytes_(bytes) {}
  std::optional<Frame> Next();
  bool Broken() const { return broken_; }

 private:
  std::string_view bytes_;
  std::size_t at_ = 0;
  bool broken_ = false;
};

// A transcript's lines as one payload (each line a frame whose tag is its
// kind), and back; none when the payload is not such a list.
std::string TranscriptPayload(const std::vector<play::Line>& lines);
std::optional<std::vector<play::Line>> ParseTranscript(std::string_view payload);

// Whether the playground found the call outside the structure's contract:
// it could not run the line, or explained the call before making it (a
// Dequeue on an empty queue), or did not make it at all. The scripts keep
// within the contract by the textbook's transcript alone.
bool OutsideContract(const std::vector<play::Line>& lines, bool error);

}  // namespace ds::check

#endif  // DS_CHECK_CHANNEL_H_
