#ifndef DS_COMMON_FINISH_OUTPUT_H_
#define DS_COMMON_FINISH_OUTPUT_H_

#include <string_view>

namespace ds {

// A program's last step before it returns from main: flushes std::cout and
// gives `status` when everything written reached its destination. When a write
// failed (a full disk, a closed standard output), it says so in one line on
// standard error, "PROGRAM: error writing output: No space left on device",
// and gives 1, so that lost output is never reported as success.
//
//   return ds::FinishOutput("dsdemo", 0);
int FinishOutput(std::string_view program, int status);

}  // namespace ds

#endif  // DS_COMMON_FINISH_OUTPUT_H_
