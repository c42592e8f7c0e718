#ifndef DS_CHECK_CHECK_H_
#define DS_CHECK_CHECK_H_

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

#include "play/form.h"

// dstour check STRUCTURE FILE: a learner's FILE, which defines the
// functions of the structure's header in one form or both, compiled with
// the sanitizers and linked with the runner in place of the textbook's code;
// then random scripts of the structure's commands, each within its
// contract, run on both, call by call, in child processes; the first
// difference cut down to the fewest calls and smallest values that still
// show it, and shown as playground lines with the two drawings side by side.

namespace ds::check {

struct Request {
  std::string Structure;
  std::string File;
  std::optional<play::Form> Form;  // none: each form FILE defines whole
  std::string Compiler;            // empty: the one that built the project
  std::uint64_t Seed = 17;
  int Scripts = 1000;
  int Calls = 24;
  bool Verbose = false;
  int CallSeconds = 1;  // a call silent for longer is stopped
};

// Writes what the check found to `out`; gives 0 when every script agreed,
// 1 when one did not or FILE does not build or defines no form whole.
int Check(const Request& request, std::ostream& out);

// "1,000": a count with its thousands marked.
std::string Counted(long long count);

}  // namespace ds::check

#endif  // DS_CHECK_CHECK_H_
