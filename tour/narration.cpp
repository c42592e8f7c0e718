/*
 * Passes a tour's narration to whichever writer is current, or prints it on std::cout when none
 * has been set. The free functions look the writer up at each call, so a TourWriterScope takes
 * effect from the next one.
 */
#include "tour/narration.h"

#include <iostream>

#include "text/literal.h"

namespace ds::tour {
namespace {

TerminalTourWriter& Terminal() {
  // Built on first use and kept until the program exits; false makes it loud.
  static TerminalTourWriter terminal(false);
  return terminal;
}

// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables): the one writer.
TourWriter* current = nullptr;

}  // namespace

void TerminalTourWriter::Comment(std::string_view text) {
  if (!quiet_) {
    std::cout << "// " << text << std::endl;
  }
}

void TerminalTourWriter::Heading(std::string_view text) { std::cout << text << std::endl; }

void TerminalTourWriter::Begin(std::string_view code) {
  if (!quiet_) {
    // std::endl flushes, so the step's code is out before the step itself runs.
    std::cout << code << std::endl;
  }
}

void TerminalTourWriter::Returned(std::string_view literal) {
  if (!quiet_) {
    std::cout << "  -> " << literal << std::endl;
  }
}

void TerminalTourWriter::Pause() { std::cout << std::endl; }

TourWriter& CurrentTourWriter() { return current != nullptr ? *current : Terminal(); }

// The old writer is saved before `current` changes, so scopes can nest if they end in reverse
// order.
TourWriterScope::TourWriterScope(TourWriter& writer) : previous_(current) { current = &writer; }

TourWriterScope::~TourWriterScope() { current = previous_; }

void Comment(std::string_view text) { CurrentTourWriter().Comment(text); }

void Heading(std::string_view text) { CurrentTourWriter().Heading(text); }

void Pause() { CurrentTourWriter().Pause(); }

void BeginStep(std::string_view code) { CurrentTourWriter().Begin(code); }

std::string Literal(int value) { return std::to_string(value); }

std::string Literal(bool value) { return value ? "true" : "false"; }

std::string Literal(char value) { return text::CharLiteral(value); }

std::string Literal(const std::string& value) { return text::StringLiteral(value); }

}  // namespace ds::tour
