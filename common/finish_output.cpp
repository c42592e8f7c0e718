#include "common/finish_output.h"

#include <cerrno>
#include <cstring>
#include <iostream>
#include <streambuf>

namespace ds {
namespace {

// Stands between std::cout and the buffer that writes it out, and keeps the
// reason of the first write that failed, taken from errno at that moment:
// by the time the program finishes, other calls (a terminal check, a write
// to standard error) may have left another reason there.
class FailureKeeper : public std::streambuf {
 public:
  FailureKeeper() : out_(std::cout.rdbuf(this)) {}
  ~FailureKeeper() override { std::cout.rdbuf(out_); }
  FailureKeeper(const FailureKeeper&) = delete;
  FailureKeeper& operator=(const FailureKeeper&) = delete;

  int error() const { return error_; }

 protected:
  int_type overflow(int_type next) override {
    if (traits_type::eq_int_type(next, traits_type::eof())) {
      return traits_type::not_eof(next);
    }
    return Kept(out_->sputc(traits_type::to_char_type(next)), traits_type::eof());
  }

  std::streamsize xsputn(const char* text, std::streamsize count) override {
    errno = 0;
    const std::streamsize written = out_->sputn(text, count);
    if (written != count) {
      Keep();
    }
    return written;
  }

  int sync() override { return Kept(out_->pubsync(), -1); }

 private:
  template <typename Result>
  Result Kept(Result result, Result failure) {
    if (result == failure) {
      Keep();
    }
    return result;
  }

  void Keep() {
    if (error_ == 0) {
      error_ = errno != 0 ? errno : EIO;
    }
  }

  std::streambuf* out_;
  int error_ = 0;
};

FailureKeeper& Keeper() {
  static FailureKeeper keeper;
  return keeper;
}

// Every program that finishes through FinishOutput watches its output from
// the start.
[[maybe_unused]] const FailureKeeper& kWatching = Keeper();

}  // namespace

int FinishOutput(std::string_view program, int status) {
  std::cout.flush();
  if (std::cout.good()) {
    return status;
  }
  const int error = Keeper().error() != 0 ? Keeper().error() : EIO;
  std::cerr << program << ": error writing output: " << std::strerror(error) << std::endl;
  return 1;
}

}  // namespace ds
