#ifndef DS_PLAY_TRANSCRIPT_H_
#define DS_PLAY_TRANSCRIPT_H_

#include <string>
#include <string_view>
#include <vector>

// What one typed line gave: the lines of its transcript, each with its kind
// so that a front end can colour it, or one error message when the line
// could not be run. Every front end shows these same lines.

namespace ds::play {

enum class LineKind {
  kCode,            // the C++ line that ran: list.Insert(5);
  kReturned,        // what it gave back:   -> true
  kPrinted,         // what the structure wrote to standard output
  kPrintedOnError,  // what it wrote to standard error
  kNote,            // an explanation: // the stack is empty: ...
  kDrawing,         // one line of the picture
  kChanges,         // under a drawing, what the call changed: * changed: ...
  kHeap,            // the heap the structure holds
  kHelp,            // the help text
};

// How the transcript marks a value given back and a note: "  -> true",
// "// the stack is empty: ...".
inline constexpr std::string_view kReturnedMark = "  -> ";
inline constexpr std::string_view kNoteMark = "// ";
// How the transcript marks the line under a drawing that names what the
// call changed, in the words of the picture (draw::Picture::Changes):
// "* changed: node 5 freed; 9.Next now 1; 1.Prev now 9".
inline constexpr std::string_view kChangesMark = "* changed: ";

struct Line {
  LineKind Kind;
  std::string Text;

  friend bool operator==(const Line&, const Line&) = default;
};

struct Step {
  std::vector<Line> Lines;
  std::string Error;   // the one-line message for a line that could not be run
  bool Ended = false;  // the session is over: the structure was torn down
  // For a stepped call, the index in Lines at which each of its steps
  // begins, then the index just past the last step's lines; so a front end
  // can show one step at a time. Empty for a call not stepped; every index
  // the same when the session leaves the steps' lines out
  // (Options::WriteSteps, Session::StepLinesOf).
  std::vector<std::size_t> Stepped;
  // What a call printed run together, an item each, where the playground
  // knows where each ends (the tree's traversals: its keys), as a learner
  // answers them: so that a question compares them one by one.
  std::vector<std::string> Listed;
};

// The step's lines, each ended by a newline: the transcript as text.
std::string Text(const Step& step);

}  // namespace ds::play

#endif  // DS_PLAY_TRANSCRIPT_H_
