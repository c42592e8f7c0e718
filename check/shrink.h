#ifndef DS_CHECK_SHRINK_H_
#define DS_CHECK_SHRINK_H_

#include <functional>
#include <optional>
#include <string>
#include <vector>

// A failing script cut down: calls left out, a chunk at a time from the
// largest, then values made smaller, for as long as what is left still
// fails. Whether a batch of candidates fails is the caller's to say, so
// that a whole batch costs one run of each runner.

namespace ds::check {

using Script = std::vector<std::string>;

// The index of the first candidate that still fails, and the call it first
// fails at; none when every candidate passes (or leaves the contract).
struct Failing {
  std::size_t Candidate = 0;
  std::size_t Call = 0;
};
using FirstFailing = std::function<std::optional<Failing>(const std::vector<Script>&)>;

// `script` fails at call `call`; gives the smallest script found that fails
// too, its failing call last.
Script Shrink(Script script, std::size_t call, const FirstFailing& firstFailing);

// The candidates of one round, in the order they are preferred: the script
// with a chunk of its calls left out, the largest chunks first; the script
// with a value it repeats made smaller everywhere, then with one value made
// smaller.
std::vector<Script> Removals(const Script& script);
std::vector<Script> Smaller(const Script& script);

}  // namespace ds::check

#endif  // DS_CHECK_SHRINK_H_
