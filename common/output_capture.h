#ifndef DS_PLAY_CAPTURE_H_
#define DS_PLAY_CAPTURE_H_

#include <functional>
#include <streambuf>
#include <string>

#include "common/live_heap.h"

namespace ds::play {

// A stream buffer that collects what is written to it in a fixed area of its
// own and moves it to a string only when the area fills up, counting the
// heap that the string takes then, so that the heap a call takes can be told
// apart from the heap its captured output takes.
class CaptureBuffer : public std::streambuf {
 public:
  explicit CaptureBuffer(const std::function<HeapFigure()>& heap);

  // The heap taken by moving text to the string so far.
  HeapFigure Taken() const { return taken_; }

  // Everything written, once the measuring is over.
  std::string Text();

 protected:
  int_type overflow(int_type next) override;

 private:
  void Drain();

  const std::function<HeapFigure()>& heap_;
  HeapFigure taken_;
  std::string text_;
  char area_[4096];
};

// While it lives, std::cout and std::cerr write into buffers of their own.
class OutputCapture {
 public:
  explicit OutputCapture(const std::function<HeapFigure()>& heap);
  ~OutputCapture();
  OutputCapture(const OutputCapture&) = delete;
  OutputCapture& operator=(const OutputCapture&) = delete;

  CaptureBuffer Out;
  CaptureBuffer Err;

 private:
  std::streambuf* out_;
  std::streambuf* err_;
};

}  // namespace ds::play

#endif  // DS_PLAY_CAPTURE_H_
