#ifndef DS_CHECK_RUNNER_H_
#define DS_CHECK_RUNNER_H_

// The runner: the program that plays scripts on one structure in one form
// and tells, frame by frame on descriptor 3 (check/channel.h), what each
// line gave. The project builds it with the textbook's code; a check links
// the same runner with a learner's code in its place. It runs in a process
// of its own, and what it prints on its standard output counts for nothing.
//
//   runner generate STRUCTURE FORM SEED SCRIPTS CALLS
//       draws SCRIPTS scripts of CALLS lines each from the structure's
//       commands, keeping each line that the contract allows at that moment
//       (the textbook's playground decides), and plays them
//   runner run STRUCTURE FORM FILE
//       plays the scripts of FILE: their lines, each script ended by a line "%"
//
// Gives 0 when every script ran, 2 for wrong arguments.

namespace ds::check {

inline constexpr int kChannel = 3;

int RunRunner(int argc, char** argv);

}  // namespace ds::check

#endif  // DS_CHECK_RUNNER_H_
