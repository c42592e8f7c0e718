#ifndef DS_CHECK_COMPARE_H_
#define DS_CHECK_COMPARE_H_

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "play/transcript.h"

// Two runs of the same scripts, the textbook's and the learner's, read from
// what each runner sent and compared call by call: what each call gave back,
// printed (its addresses numbered in the order they first appear, since two
// heaps never agree on them), explained, drew and held. The drawing is the
// structure's scene as the playground renders it, every field, link and
// slot with its stale values, so two implementations that reach the same
// state by different code agree.

namespace ds::check {

struct Call {
  std::string Line;                              // as typed: delete 5
  std::optional<std::vector<play::Line>> Lines;  // none: the run stopped in it
};

struct ScriptRun {
  bool Started = false;  // the structure's start was told
  std::vector<play::Line> Start;
  std::vector<Call> Calls;
  std::optional<std::vector<play::Line>> Finish;  // none: the run stopped before
};

struct Runs {
  std::vector<ScriptRun> Scripts;
  bool Ended = false;    // the runner said every script had run
  bool Garbled = false;  // what came was no runner's frames
};

// Reads what a runner sent; a run that stopped ends with the script and the
// call it stopped in.
Runs ReadRuns(std::string_view sent);

// The script's lines.
std::vector<std::string> LinesOf(const ScriptRun& run);

// Where two runs of one script first part, and how, in words.
struct Difference {
  // The index of the call after which they differ; Calls.size(): the
  // teardown; none: the start.
  std::optional<std::size_t> Call;
  bool Stopped = false;  // the learner's run stopped in that call
  std::string Words;     // "yours left out 9.Prev now 1"
};

// The first difference between the textbook's run and the learner's;
// none when they agree. `code` names each call as the transcript writes it.
std::optional<Difference> FirstDifference(const ScriptRun& textbook, const ScriptRun& learner);

// The C++ line of a call: Delete(&list, 5);
std::string CodeOf(const std::vector<play::Line>& lines);

// The drawing's lines in a transcript, with what the call changed.
std::vector<std::string> DrawingOf(const std::vector<play::Line>& lines);

// Two drawings side by side under their titles, each column as wide as its
// widest line.
std::string SideBySide(std::string_view leftTitle, const std::vector<std::string>& left,
                       std::string_view rightTitle, const std::vector<std::string>& right);

// `text` with every address (0x...) replaced by @1, @2, ... in the order of
// first appearance in `numbers`, which the calls of one script share.
std::string NumberAddresses(std::string_view text, std::vector<std::string>& numbers);

}  // namespace ds::check

#endif  // DS_CHECK_COMPARE_H_
