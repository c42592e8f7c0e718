#include "play/capture.h"

#include <iostream>

namespace ds::play {

// The put area is written before it is read.
// NOLINTNEXTLINE(cppcoreguidelines-pro-type-member-init)
CaptureBuffer::CaptureBuffer(const std::function<HeapFigure()>& heap) : heap_(heap) {
  setp(area_, area_ + sizeof area_);
}

std::string CaptureBuffer::Text() {
  Drain();
  return std::move(text_);
}

CaptureBuffer::int_type CaptureBuffer::overflow(int_type next) {
  const HeapFigure before = heap_ ? heap_() : HeapFigure{};
  Drain();
  if (heap_) {
    const HeapFigure after = heap_();
    taken_.Blocks += after.Blocks - before.Blocks;
    taken_.Bytes += after.Bytes - before.Bytes;
  }
  if (!traits_type::eq_int_type(next, traits_type::eof())) {
    *pptr() = traits_type::to_char_type(next);
    pbump(1);
  }
  return traits_type::not_eof(next);
}

void CaptureBuffer::Drain() {
  text_.append(pbase(), pptr());
  setp(area_, area_ + sizeof area_);
}

OutputCapture::OutputCapture(const std::function<HeapFigure()>& heap)
    : Out(heap), Err(heap), out_(std::cout.rdbuf(&Out)), err_(std::cerr.rdbuf(&Err)) {}

OutputCapture::~OutputCapture() {
  std::cout.rdbuf(out_);
  std::cerr.rdbuf(err_);
}

}  // namespace ds::play
