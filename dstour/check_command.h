#ifndef DS_DSTOUR_CHECK_COMMAND_H_
#define DS_DSTOUR_CHECK_COMMAND_H_

namespace ds::dstour {

// dstour check STRUCTURE FILE [--form record|class] [--compiler g++|clang++]
//                             [--seed N] [--scripts N] [--calls N] [--verbose]
//
// A learner's FILE, implementing the structure's header, run against the
// textbook's code (check/check.h). `argv[0]` is "check". Gives the exit
// status: 0 when every script agreed, 1 when one did not or FILE does not
// build, 2 for wrong arguments.
int RunCheck(int argc, char** argv);

}  // namespace ds::dstour

#endif  // DS_DSTOUR_CHECK_COMMAND_H_
