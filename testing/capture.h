#ifndef DS_TESTING_CAPTURE_H_
#define DS_TESTING_CAPTURE_H_

#include <iostream>
#include <ostream>
#include <sstream>
#include <streambuf>
#include <string>
#include <utility>

namespace ds::testing {

// While it lives, everything written to `stream` goes into a string instead.
// The destructor gives the stream its own buffer back, so a test that fails
// half way does not leave std::cout or std::cerr captured.
class CapturedStream {
 public:
  explicit CapturedStream(std::ostream& stream)
      : stream_(stream), original_(stream.rdbuf(text_.rdbuf())) {}
  ~CapturedStream() { stream_.rdbuf(original_); }
  CapturedStream(const CapturedStream&) = delete;
  CapturedStream& operator=(const CapturedStream&) = delete;

  std::string Text() const { return text_.str(); }

 private:
  std::ostringstream text_;
  std::ostream& stream_;
  std::streambuf* original_;
};

// What `action` writes to std::cout, exactly.
template <typename Action>
std::string StdoutOf(Action&& action) {
  const CapturedStream out(std::cout);
  std::forward<Action>(action)();
  return out.Text();
}

// What `action` writes to std::cerr, exactly.
template <typename Action>
std::string StderrOf(Action&& action) {
  const CapturedStream err(std::cerr);
  std::forward<Action>(action)();
  return err.Text();
}

}  // namespace ds::testing

#endif  // DS_TESTING_CAPTURE_H_
