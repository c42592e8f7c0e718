#ifndef DS_DSTOUR_FRONT_H_
#define DS_DSTOUR_FRONT_H_

#include <string>
#include <string_view>
#include <vector>

#include "common/live_heap.h"
#include "tour/recording.h"

// What dstour's command line asks for and how it is answered, so that main
// only declares the options and their usage.

namespace ds::dstour {

inline constexpr int kUsageError = 2;

struct Request {
  std::vector<std::string> Names;    // the demonstrations named: one, or none to list
  std::vector<std::string> Unknown;  // arguments that are no option of dstour's
  bool List = false;
  std::string Page;  // --html FILE
  std::string Site;  // --site DIR
};

// Lists, runs, or writes a page or a site, as asked; gives the exit status.
// Problems with the request are UsageErrors; a file that cannot be written
// is one line on standard error and status 1.
int Serve(const Request& request, const HeapSource& gauge);

// "dstour: <problem>; valid choices: ..." on standard error; gives 2.
int UsageError(std::string_view problem);

}  // namespace ds::dstour

#endif  // DS_DSTOUR_FRONT_H_
