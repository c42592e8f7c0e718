#ifndef DS_DSTOUR_TERMINAL_KEYS_H_
#define DS_DSTOUR_TERMINAL_KEYS_H_

// One key read at the terminal, without Enter where standard input is a
// terminal (its line discipline set aside while the key is awaited, and put
// back before anything else is written); elsewhere a line, of which the
// first character counts.

namespace ds::dstour {

inline constexpr char kEnter = '\n';
inline constexpr char kEndOfInput = '\0';
inline constexpr char kCtrlC = '\003';
inline constexpr char kRight = '\006';  // the arrow keys, as Ctrl-F and Ctrl-B
inline constexpr char kLeft = '\002';

// Writes `prompt`, then gives the key pressed: kEnter for Enter, kCtrlC
// for Ctrl-C, kRight and kLeft for the arrows, kEndOfInput at the end of
// input.
char ReadKey(const char* prompt);

}  // namespace ds::dstour

#endif  // DS_DSTOUR_TERMINAL_KEYS_H_
