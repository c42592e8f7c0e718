#include "dstour/terminal_keys.h"

#include <editline/readline.h>
#include <termios.h>
#include <unistd.h>

#include <cstdlib>
#include <iostream>
#include <string>

#include "dstour/interrupt.h"

namespace ds::dstour {
namespace {

// A key as it is written after the prompt.
std::string Shown(char key) {
  switch (key) {
    case kCtrlC:
      return "^C";
    case kRight:
      return "Right";
    case kLeft:
      return "Left";
    case kEnter:
    case kEndOfInput:
      return "";
    default:
      return std::string(1, key);
  }
}

// The key as a line gives it: its first character, Enter for an empty one.
char FromLine(const char* prompt) {
  char* typed = readline(prompt);
  if (typed == nullptr) {
    return TakeInterrupt() ? kCtrlC : kEndOfInput;
  }
  const char key = typed[0] == '\0' ? kEnter : typed[0];
  std::free(typed);  // NOLINT(cppcoreguidelines-no-malloc): readline mallocs the line
  return key;
}

// The rest of a key that begins with Escape: Right and Left, as the
// terminal sends them ("\033[C", "\033[D"), read as kRight and kLeft;
// any other such key as Escape itself. Its bytes come at once: what does
// not come within a tenth of a second is no part of it.
char ArrowKey(termios raw) {
  raw.c_cc[VMIN] = 0;
  raw.c_cc[VTIME] = 1;
  tcsetattr(STDIN_FILENO, TCSANOW, &raw);
  char rest[2] = {};
  const ssize_t got = read(STDIN_FILENO, rest, sizeof rest);
  if (got == 2 && rest[0] == '[' && rest[1] == 'C') {
    return kRight;
  }
  if (got == 2 && rest[0] == '[' && rest[1] == 'D') {
    return kLeft;
  }
  return '\033';
}

}  // namespace

char ReadKey(const char* prompt) {
  termios before{};
  if (isatty(STDIN_FILENO) == 0 || tcgetattr(STDIN_FILENO, &before) != 0) {
    return FromLine(prompt);
  }
  std::cout << prompt << std::flush;
  // Each key as it is pressed, not echoed; Ctrl-C read as a key, so that it
  // stops the stepping as q does rather than the whole session.
  termios raw = before;
  raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | ISIG);
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  char key = kEndOfInput;
  if (tcsetattr(STDIN_FILENO, TCSANOW, &raw) == 0) {
    if (read(STDIN_FILENO, &key, 1) != 1) {
      key = kEndOfInput;
    } else if (key == '\033') {
      key = ArrowKey(raw);
    }
    tcsetattr(STDIN_FILENO, TCSANOW, &before);
  }
  if (key == '\r') {
    key = kEnter;
  }
  // The key is written after the prompt, as a typed line would be.
  std::cout << Shown(key) << '\n';
  return key;
}

}  // namespace ds::dstour
