#ifndef DS_COMMON_OUTPUT_CAPTURE_H_
#define DS_COMMON_OUTPUT_CAPTURE_H_

#include <streambuf>
#include <string>

#include "common/live_heap.h"

namespace ds {

// A stream buffer that collects what is written to it in a fixed area of its
// own and moves it to a string only when the area fills up, counting the
// heap that the string takes then, so that the heap a call takes can be told
// apart from the heap its captured output takes.
class CaptureBuffer : public std::streambuf {
 public:
  // `heap` counts the live heap; an empty one counts nothing. It outlives
  // the buffer.
  explicit CaptureBuffer(const HeapSource& heap);

  // The heap taken by moving text to the string so far.
  HeapFigure Taken() const { return taken_; }

  // What was written since the last Take. The string it gives is the one
  // counted by Taken, handed over without a copy.
  std::string Take();

 protected:
  int_type overflow(int_type next) override;

 private:
  void Drain();

  const HeapSource& heap_;
  HeapFigure taken_;
  std::string text_;
  char area_[4096];
};

// While it lives, std::cout and std::cerr write into buffers of their own.
class OutputCapture {
 public:
  explicit OutputCapture(const HeapSource& heap);
  ~OutputCapture();
  OutputCapture(const OutputCapture&) = delete;
  OutputCapture& operator=(const OutputCapture&) = delete;

  // The heap both buffers have taken so far.
  HeapFigure Taken() const;

  CaptureBuffer Out;
  CaptureBuffer Err;

 private:
  std::streambuf* out_;
  std::streambuf* err_;
};

}  // namespace ds

#endif  // DS_COMMON_OUTPUT_CAPTURE_H_
