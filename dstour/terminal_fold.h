#ifndef DS_DSTOUR_TERMINAL_FOLD_H_
#define DS_DSTOUR_TERMINAL_FOLD_H_

#include <string>
#include <string_view>
#include <vector>

#include "draw/text_canvas.h"
#include "play/transcript.h"

// Drawings at a terminal: a drawing wider than the terminal is folded into
// bands as wide as it (draw::FoldLines), so that the terminal never wraps
// it into garbage, and the line under it that names what changed wraps
// between words, each line after its first indented under its words.
// Output to a file or a pipe is never folded: a script's transcript is the
// same whatever terminal runs it.

namespace ds::dstour {

// The columns of the terminal that standard output goes to, read anew on
// each call (a window may be resized between steps); 0 when standard
// output is no terminal.
int TerminalWidth();

// The lines with each run of drawing lines folded to TerminalWidth().
std::vector<play::Line> FoldedToTerminal(const std::vector<play::Line>& lines,
                                         draw::Charset charset);

// `text` in lines of at most `width` cells, broken after a space where it
// can be and anywhere in a word longer than a line; every line after the
// first starts with `indent` blanks. A width of 0 leaves it whole.
std::vector<std::string> Wrapped(std::string_view text, int width, int indent);

}  // namespace ds::dstour

#endif  // DS_DSTOUR_TERMINAL_FOLD_H_
