#ifndef DS_QUIZ_ANSWERS_H_
#define DS_QUIZ_ANSWERS_H_

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "quiz/exercise.h"

// Grading: a learner's answers against an exercise's key, compared as
// values, not as text. NULL, null and nullptr are the same; true and false
// in any case; a character in single quotes is the character; a key in
// double quotes is the key; keys are otherwise case-sensitive; blanks and
// commas between the values of a list are free. What a call prints is
// compared without its blanks and commas, except what it prints as items
// run together (the keys of a traversal), which is compared item by item:
// the keys 1, 11 and 111 in order are answered 1 11 111, never 111111.
//
// An answer file holds one line per question, in order; `--key` writes one.
// A hand-in is the answers with the exercise's name and checksum and the
// score, under a checksum of its own: it shows a slip, not a forgery, for
// anyone can compute it.
//
//   dstour quiz hand-in
//   exercise: queue-wrap
//   exercise checksum: 5f0c1c2e6b1d3a47
//   answer 1: 3
//   answer 2: null
//   score: 1/2
//   checksum: 0d3f4c2b1a596877

namespace ds::quiz {

bool Same(std::string_view given, std::string_view truth, Asks kind);

// The answers given, and which of them are right.
struct Graded {
  std::vector<std::string> Given;  // as many as the exercise has questions
  std::vector<bool> Right;
  int Score = 0;
};

Graded Grade(const Exercise& exercise, std::vector<std::string> answers);
// The answers graded as before traversals were graded key by key: what a
// traversal prints compared as the rest of what calls print.
Graded GradeAsBefore(const Exercise& exercise, std::vector<std::string> answers);

// "3/4".
std::string ScoreText(const Graded& graded);

// The key, one answer a line, so that grading it gives full marks.
std::string KeyText(const Exercise& exercise);

// The lines of an answer file, one for each question; the lines past the
// last question (blank lines at its end aside) are left out, and a note
// says so: "line 3 and after: 1 more answer than the exercise's 2
// questions, not graded".
struct ReadAnswers {
  std::vector<std::string> Answers;
  std::string Note;
};
ReadAnswers ParseAnswers(const Exercise& exercise, std::string_view text);

// Each question the answers got wrong, a line each, the answer quoted as a
// string literal so that no answer reads as more than an answer: "line 12:
// ? dequeue: answered \"4\"; the answer is 3".
std::vector<std::string> Mistakes(const Exercise& exercise, const Graded& graded);

std::string HandIn(const Exercise& exercise, const Graded& graded);

// The hand-in's answers graded again, or why it cannot be trusted: for
// another exercise, altered, or malformed.
// A hand-in made before traversals were graded key by key says the score
// its answers had then: it checks, graded again, and `StatedScore` keeps
// what it says ("4/4") when that differs from Result.
struct CheckedHandIn {
  Graded Result;
  std::optional<Problem> Broken;
  std::string StatedScore;
};
CheckedHandIn CheckHandIn(const Exercise& exercise, std::string_view text);

}  // namespace ds::quiz

#endif  // DS_QUIZ_ANSWERS_H_
