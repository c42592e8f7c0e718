/*
 * Diverts std::cout and std::cerr into fixed areas that spill into strings when full, measuring
 * the heap those spills take.
 */
#include "common/output_capture.h"

#include <iostream>
#include <utility>

namespace ds {

// The put area is written before it is read.
// NOLINTNEXTLINE(cppcoreguidelines-pro-type-member-init)
CaptureBuffer::CaptureBuffer(const HeapSource& heap) : heap_(heap) {
  setp(area_, area_ + sizeof area_);
}

std::string CaptureBuffer::Take() {
  Drain();
  std::string taken = std::move(text_);
  // A moved-from string's value is unspecified, so it is emptied before the next append.
  text_.clear();
  return taken;
}

CaptureBuffer::int_type CaptureBuffer::overflow(int_type next) {
  const HeapFigure before = heap_ ? heap_() : HeapFigure{};
  Drain();
  if (heap_) {
    taken_ = taken_ + (heap_() - before);
  }
  // Drain has emptied the area, so the character that did not fit goes in first.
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

// Out and Err are declared first, so both buffers exist before the streams point at them.
OutputCapture::OutputCapture(const HeapSource& heap)
    : Out(heap), Err(heap), out_(std::cout.rdbuf(&Out)), err_(std::cerr.rdbuf(&Err)) {}

OutputCapture::~OutputCapture() {
  std::cout.rdbuf(out_);
  std::cerr.rdbuf(err_);
}

HeapFigure OutputCapture::Taken() const { return Out.Taken() + Err.Taken(); }

}  // namespace ds
