#include "tour/narration.h"

#include <iomanip>
#include <iostream>
#include <sstream>

namespace ds::tour {
namespace {

void ReturnedText(std::string_view literal) { std::cout << "  -> " << literal << std::endl; }

std::string CharLiteral(char value) {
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

}  // namespace

void Comment(std::string_view text) { std::cout << "// " << text << std::endl; }

void Call(std::string_view code) { std::cout << code << std::endl; }

void Returned(int value) { ReturnedText(std::to_string(value)); }

void Returned(bool value) { ReturnedText(value ? "true" : "false"); }

void Returned(char value) { ReturnedText(CharLiteral(value)); }

void Returned(const std::string& value) {
  std::ostringstream literal;
  literal << std::quoted(value);
  ReturnedText(literal.str());
}

void Pause() { std::cout << std::endl; }

}  // namespace ds::tour
