#ifndef DS_SOUNDNESS_CHECKER_H_
#define DS_SOUNDNESS_CHECKER_H_

#include <optional>
#include <sstream>
#include <string>
#include <string_view>

namespace ds::soundness {

// What a checked run found: nothing when every step agreed with the model and
// every invariant held, else the first disagreement and the step it showed at.
using Verdict = std::optional<std::string>;

// Keeps the first failure of a run. The checks return whether they held, so a
// run stops at its first failure instead of reading a broken structure on.
class Checker {
 public:
  // Names the step that the following checks belong to.
  void AtStep(std::size_t index, std::string description) {
    stepIndex_ = index;
    step_ = std::move(description);
  }

  bool Expect(bool holds, std::string_view what) {
    if (!holds && !failure_) {
      std::ostringstream text;
      text << "step " << stepIndex_ << " (" << step_ << "): " << what;
      failure_ = text.str();
    }
    return holds;
  }

  template <typename Actual, typename Expected>
  bool ExpectEqual(const Actual& actual, const Expected& expected, std::string_view what) {
    if (actual == expected) {
      return true;
    }
    std::ostringstream text;
    text << what << ": got " << actual << ", expected " << expected;
    return Expect(false, text.str());
  }

  bool Failed() const { return failure_.has_value(); }
  Verdict Result() const { return failure_; }

 private:
  std::size_t stepIndex_ = 0;
  std::string step_ = "start";
  Verdict failure_;
};

// The report with every address replaced by a number in the order of first
// appearance ("0x5581...": "p1"), so that two structures built by the same
// steps print the same text although their nodes lie at other addresses.
std::string WithAddressesNumbered(const std::string& report);

}  // namespace ds::soundness

#endif  // DS_SOUNDNESS_CHECKER_H_
