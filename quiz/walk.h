#ifndef DS_QUIZ_WALK_H_
#define DS_QUIZ_WALK_H_

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "play/script.h"
#include "play/session.h"
#include "play/transcript.h"
#include "quiz/answers.h"
#include "quiz/exercise.h"

// An exercise put to a learner, one question at a time, on a session of its
// own: the same walk for every front end (the terminal's, the page's).
//
//   Walk walk(exercise, options);
//   show(walk.Start());
//   for (auto next = walk.Next(); next.Asking; next = walk.Next()) {
//     show(next.Lines);  // the lines before the question, then its call's code
//     const Verdict verdict = walk.Answer(ReadAnswer(next.Prompt));
//     ...
//   }

namespace ds::quiz {

// The lines up to the next question, and the question; at the end, the
// lines up to the session's end, and no question.
struct Shown {
  std::vector<play::Line> Lines;
  bool Asking = false;
  std::string Prompt;
  long Line = 0;                // the question's line in the exercise
  std::optional<long> Stopped;  // at the end: the line before which a stop ended the walk
};

struct Verdict {
  bool Right = false;
  std::string Truth;                // the true answer
  std::vector<play::Line> Lines;    // the rest of the question's step; for a local answered
                                    // wrong, first the lines of the call that led to it
  std::vector<play::Line> Drawing;  // the structure as it stands, when wrong
};

class Walk {
 public:
  // `options` gives what the front end shows (drawings, heap); the
  // exercise gives the structure. Before each line of the exercise that runs,
  // the walk asks `stop` (when given), as play::RunScript does; when it says
  // yes, that Next ends the walk there as at its end, the session finished,
  // and the questions not reached are unanswered.
  Walk(const Exercise& exercise, const play::Options& options, play::StopAsked stop = {});

  // The teacher's introduction, as comment lines, and the declaration.
  std::vector<play::Line> Start();

  Shown Next();

  // Grades the answer to the question Next put.
  Verdict Answer(std::string_view given);

  Graded Result() const { return Grade(exercise_, answers_); }
  const play::Session& Session() const { return session_; }

 private:
  const Exercise& exercise_;
  play::Session session_;
  play::StopAsked stop_;
  std::size_t next_ = 0;  // the entry to run next
  std::vector<std::string> answers_;
  const Entry* asking_ = nullptr;
  play::Step step_;  // the asked question's call
};

// A comment of the exercise as a transcript line: "# text".
play::Line CommentLine(std::string_view text);

play::Options ExerciseOptions(const Exercise& exercise, const play::Options& front);

}  // namespace ds::quiz

#endif  // DS_QUIZ_WALK_H_
