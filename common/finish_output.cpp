#include "common/finish_output.h"

#include <cerrno>
#include <cstring>
#include <iostream>

namespace ds {

int FinishOutput(std::string_view program, int status) {
  std::cout.flush();
  if (std::cout.good()) {
    return status;
  }
  // The stream records that a write failed but not why; the failed write
  // system call left its reason in errno, and a stream in a failed state
  // makes no further calls that could change it.
  const int error = errno != 0 ? errno : EIO;
  std::cerr << program << ": error writing output: " << std::strerror(error) << std::endl;
  return 1;
}

}  // namespace ds
