#ifndef DS_PLAY_SCRIPT_H_
#define DS_PLAY_SCRIPT_H_

#include <functional>
#include <istream>
#include <optional>
#include <string>
#include <string_view>

#include "play/session.h"
#include "play/transcript.h"

// A script run over a session, the same loop for every front end that reads
// one (the terminal's, the WebAssembly runner's), so that a script gives the
// same transcript wherever it runs.

namespace ds::play {

// What stopped a script: the line that could not be run, its number from 1
// and why; or reading that failed (Unreadable), with the system's reason;
// or the reader asked it to stop (Stopped), before line Line ran.
struct ScriptError {
  long Line = 0;
  std::string Message;
  bool Unreadable = false;
  bool Stopped = false;
};

// What a front end does with each step: the line typed, or "" for the step
// that finishes the session.
using StepShown = std::function<void(std::string_view typed, const Step& step)>;

// Whether the reader has asked the script to stop, as by Ctrl-C; asked only
// between lines, never while one runs, so a stop leaves the structure whole.
using StopAsked = std::function<bool()>;

// Runs the lines of `script` on a started `session`, each step handed to
// `show`, up to quit, the end of the script or the first line that cannot be
// run (its step, with Error set, is handed on too) or a failure to read it;
// then, unless quit ended it, finishes the session and hands on that step.
// Before each line it asks `stop` (when given); when it says yes, the script
// ends there as at its end, the session finished. Memory that runs out
// where a line cannot tell it in its own transcript ends the script at that
// line, the session finished. Gives what stopped the script, if anything
// did: a script that cannot be read never passes for an empty one.
std::optional<ScriptError> RunScript(Session& session, std::istream& script, const StepShown& show,
                                     const StopAsked& stop = {});

// A whole number given to a front end, such as a capacity or a vertex
// count; none for any other text.
std::optional<int> WholeNumber(std::string_view text);

}  // namespace ds::play

#endif  // DS_PLAY_SCRIPT_H_
