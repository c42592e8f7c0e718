#ifndef DS_DSTOUR_QUIZ_COMMAND_H_
#define DS_DSTOUR_QUIZ_COMMAND_H_

namespace ds::dstour {

// dstour quiz FILE [--answers ANSWERS...] [--key] [--check HANDIN]
//                  [--draw] [--ascii]
//
// An exercise (quiz/exercise.h) at the terminal: each step shown as the
// playground shows it, each question asked and its answer graded, a
// picture and the true answer after a wrong one, the score and a hand-in at
// the end. Answers come from the terminal, or from standard input a line
// each. --answers grades answer files, one line per question; --key prints
// the answer key in that format; --check verifies a hand-in. `argv[0]` is
// "quiz". Gives the exit status: 0 for a graded run, 1 for a broken
// exercise, answer file or hand-in (after FILE:LINE: message on standard
// error), 2 for wrong arguments, 130 when Ctrl-C stopped the exercise's run
// (after FILE:LINE: stopped by Ctrl-C ...) or the grading. Ctrl-C stops it
// at the next line, never inside a structure's call; at the answer prompt
// it ends the answers as the end of input does.
int RunQuiz(int argc, char** argv);

}  // namespace ds::dstour

#endif  // DS_DSTOUR_QUIZ_COMMAND_H_
