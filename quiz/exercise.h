#ifndef DS_QUIZ_EXERCISE_H_
#define DS_QUIZ_EXERCISE_H_

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "play/script.h"
#include "play/session.h"

// An exercise: a playground script with questions in it. The learner
// predicts, then sees.
//
//   # The queue keeps one slot free: when is it full?
//   play queue --form record
//   enqueue 1
//   ? dequeue                    what the call gives back
//   ? inorder                    what the call prints
//   ? Head                       where a pointer or index stands
//   ? Tail after enqueue 7       the same, after a call
//   ? Head->Next                 a node's link, followed from a pointer
//   ? chain Free                 the pointer followed along its first link,
//                                to the end; a chain of more than 1000
//                                stops is named by its first 1000 and
//                                "and more"
//   ? contents after dequeue     what the structure holds, in its own order
//   ? found after line 51 of delete 5
//                                what a local variable of the call holds
//                                just after that line first runs, stepping
//                                through the call (`step delete 5`)
//
// The first line that is neither blank nor a comment names the structure,
// as `dstour play` takes it: `play STRUCTURE [VERTICES] [--form F]
// [--capacity N]`. Comments (`# ...`) are the teacher's text, shown where
// they stand. Every other line is a playground line.
//
// Loading an exercise runs it once, on a session of its own, so that a
// question the structure cannot answer stops it (FILE:LINE: message) before
// anything is asked, and so that its answer key is known.

namespace ds::quiz {

// What a question asks.
enum class Asks {
  kGivesBack,   // what the call gives back
  kPrints,      // what the call prints
  kPrintsList,  // what the call prints, item by item: the keys a traversal prints run together
  kWhere,       // where a pointer stands
  kChain,       // the stops of a pointer followed along its first link
  kContents,    // what the structure holds, in its own order
  kLocal,       // what a local variable of a stepped call holds after a line
};

struct Question {
  std::string Typed;               // the question as written, after "? "
  std::string Call;                // the playground line run before it is asked, or empty
  std::string Pointer;             // the pointer (kWhere, kChain: "Head") or variable (kLocal)
  std::vector<std::string> Links;  // kWhere: the links followed from it
  int AfterLine = 0;               // kLocal: the source line after which the variable is read
  Asks Kind = Asks::kGivesBack;    // kGivesBack or kPrints is known once run
};

// One line of the exercise: a playground line, a comment or a question.
struct Entry {
  long Line = 0;
  std::string Text;  // the line as written (a comment without its "# ")
  bool Comment = false;
  std::optional<Question> Asked;
};

struct Exercise {
  std::string Name;      // the file's name without its folder and ".quiz"
  std::string Checksum;  // of the whole text, so that a hand-in names it
  play::Options Options;
  std::vector<std::string> Intro;  // the comments before the play line
  std::vector<Entry> Entries;      // everything after it
  std::vector<std::string> Key;    // the true answer to each question, in order
};

// Why an exercise or an answer file cannot be used: its line, from 1.
struct Problem {
  long Line = 0;
  std::string Message;
};

struct Loaded {
  Exercise Parsed;
  std::optional<Problem> Broken;
  std::optional<long> Stopped;  // the line before which `stop` ended the run
};

// Parses `text` and runs it once on a session of `base`'s heap and tree
// height; gives the exercise with its key, or the first problem. Before each
// line that runs it asks `stop` (when given); when it says yes, the run ends
// there and the exercise is of no use: its key is not known.
Loaded Load(std::string_view name, std::string_view text, const play::Options& base,
            const play::StopAsked& stop = {});

// The exercise's name for a file path: "exercises/queue-wrap.quiz" gives
// "queue-wrap".
std::string NameOf(std::string_view path);

// A checksum of `text`: 16 hexadecimal digits (64-bit FNV-1a). It shows a
// change, not a forgery.
std::string Checksum(std::string_view text);

// The question in words, as it is put to the learner.
std::string Prompt(const Question& question, std::string_view variable);

// The true answer, read from the session just after the question's call ran
// (`step` is that call's step, empty when it has none); a problem when the
// structure cannot answer it.
struct Truth {
  std::string Answer;
  std::string Problem;
  Asks Kind = Asks::kGivesBack;
};
Truth AnswerOf(const Question& question, const play::Session& session, const play::Step& step);

// A kLocal question read from the steps of its call: the variable in the
// step just after the question's line first ran in the operation's own file
// (the same call, back from whatever that line called), as the learner
// answers it; or why it cannot be read. `Lines` explains the answer: the
// lines that call ran up to there, as the stepper shows them.
struct LocalReading {
  std::string Answer;
  std::string Problem;
  std::vector<play::Line> Lines;
};
LocalReading ReadLocal(const Question& question, const stepping::StepList& steps);

}  // namespace ds::quiz

#endif  // DS_QUIZ_EXERCISE_H_
