#include "tour/narration.h"

#include <iomanip>
#include <iostream>
#include <sstream>

namespace ds::tour {
namespace {

TerminalNarrator& Terminal() {
  static TerminalNarrator terminal(false);
  return terminal;
}

// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables): the one narrator.
Narrator* current = nullptr;

}  // namespace

void TerminalNarrator::Comment(std::string_view text) {
  if (!quiet_) {
    std::cout << "// " << text << std::endl;
  }
}

void TerminalNarrator::Heading(std::string_view text) { std::cout << text << std::endl; }

void TerminalNarrator::Begin(std::string_view code) {
  if (!quiet_) {
    std::cout << code << std::endl;
  }
}

void TerminalNarrator::Returned(std::string_view literal) {
  if (!quiet_) {
    std::cout << "  -> " << literal << std::endl;
  }
}

void TerminalNarrator::Pause() { std::cout << std::endl; }

Narrator& CurrentNarrator() { return current != nullptr ? *current : Terminal(); }

NarratorScope::NarratorScope(Narrator& narrator) : previous_(current) { current = &narrator; }

NarratorScope::~NarratorScope() { current = previous_; }

void Comment(std::string_view text) { CurrentNarrator().Comment(text); }

void Heading(std::string_view text) { CurrentNarrator().Heading(text); }

void Pause() { CurrentNarrator().Pause(); }

void BeginStep(std::string_view code) { CurrentNarrator().Begin(code); }

std::string Literal(int value) { return std::to_string(value); }

std::string Literal(bool value) { return value ? "true" : "false"; }

std::string Literal(char value) {
  std::ostringstream literal;
  switch (value) {
    case '\0':
      literal << "'\\0'";
      break;
    case '\n':
      literal << "'\\n'";
      break;
    case '\t':
      literal << "'\\t'";
      break;
    case '\'':
      literal << "'\\''";
      break;
    case '\\':
      literal << "'\\\\'";
      break;
    default:
      if (value >= ' ' && value <= '~') {
        literal << '\'' << value << '\'';
      } else {
        literal << "'\\x" << std::hex << std::setw(2) << std::setfill('0')
                << static_cast<int>(static_cast<unsigned char>(value)) << '\'';
      }
  }
  return literal.str();
}

std::string Literal(const std::string& value) {
  std::ostringstream literal;
  literal << std::quoted(value);
  return literal.str();
}

}  // namespace ds::tour
