#ifndef DS_DSTOUR_PLAY_COMMAND_H_
#define DS_DSTOUR_PLAY_COMMAND_H_

namespace ds::dstour {

// dstour play STRUCTURE [VERTICES] [--form record|class] [--capacity N]
//                       [--script FILE] [--html FILE] [--draw] [--ascii]
//
// The playground in a terminal: each line typed (or read from the script,
// or from standard input when it is not a terminal) is one operation on the
// structure, and its transcript is written to standard output; with --html,
// the session is also written as one page to FILE. `argv[0]` is
// "play". Gives the exit status: 0, 1 when a script line is bad (after
// FILE:LINE: message on standard error), 2 for wrong arguments, 130 when
// Ctrl-C stopped a script (after FILE:LINE: stopped by Ctrl-C ...).
// Ctrl-C stops a script or a call's steps being shown at the next line or
// step, never inside a structure's call.
int RunPlay(int argc, char** argv);

}  // namespace ds::dstour

#endif  // DS_DSTOUR_PLAY_COMMAND_H_
