/*
 * Fits lines to the terminal on standard output. FoldedToTerminal asks for the width once per
 * batch, sends change lines through Wrapped and whole drawings through draw::FoldLines, and keeps
 * the order of the lines and the text of other kinds. A width of 0 means unknown and leaves the
 * batch as it was, so redirected output does not depend on a window.
 */
#include "dstour/terminal_fold.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <cstddef>
#include <string>
#include <utility>

namespace ds::dstour {

int TerminalWidth() {
  winsize size{};
  if (isatty(STDOUT_FILENO) == 0) {
    return 0;
  }
  // NOLINTNEXTLINE(cppcoreguidelines-pro-type-vararg): ioctl is how a terminal tells its size
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0) {
    return 0;
  }
  return size.ws_col;
}

std::vector<std::string> Wrapped(std::string_view text, int width, int indent) {
  // Too narrow a terminal for the indent: the lines start at the left.
  const int margin = width > 2 * indent ? indent : 0;
  std::vector<std::string> lines;
  std::string line;
  int cells = 0;
  std::size_t lastSpace = std::string::npos;  // in line, after which it may break
  for (std::size_t at = 0; at < text.size();) {
    // Takes in the UTF-8 continuation bytes, those of the form 10xxxxxx, so a character is not
    // split and counts as one cell.
    std::size_t length = 1;
    while (at + length < text.size() &&
           (static_cast<unsigned char>(text[at + length]) & 0xC0) == 0x80) {
      ++length;
    }
    // Tested before a character is added, so text of exactly the width stays whole. With width 4
    // and no indent, "ab cde" fills up at "ab c"; the break goes back to the space, giving "ab",
    // and c moves down to start "cde".
    if (width > 0 && cells == width) {
      const bool breakAtSpace = lastSpace != std::string::npos && text[at] != ' ';
      std::string rest = breakAtSpace ? line.substr(lastSpace + 1) : "";
      line.resize(breakAtSpace ? lastSpace : line.size());
      lines.push_back(std::move(line));
      line = std::string(static_cast<std::size_t>(margin), ' ') + rest;
      cells = margin + draw::CellWidth(rest);
      lastSpace = std::string::npos;
      if (text[at] == ' ') {  // a space at the break is left off
        ++at;
        continue;
      }
    }
    if (text[at] == ' ') {
      lastSpace = line.size();
    }
    line.append(text.substr(at, length));
    ++cells;
    at += length;
  }
  lines.push_back(std::move(line));
  return lines;
}

std::vector<play::Line> FoldedToTerminal(const std::vector<play::Line>& lines,
                                         draw::Charset charset) {
  const int width = TerminalWidth();
  if (width <= 0) {
    return lines;
  }
  std::vector<play::Line> folded;
  for (std::size_t at = 0; at < lines.size();) {
    if (lines[at].Kind == play::LineKind::kChanges) {
      for (auto& line :
           Wrapped(lines[at].Text, width, static_cast<int>(play::kChangesMark.size()))) {
        folded.push_back({play::LineKind::kChanges, std::move(line)});
      }
      ++at;
      continue;
    }
    if (lines[at].Kind != play::LineKind::kDrawing) {
      folded.push_back(lines[at++]);
      continue;
    }
    std::vector<std::string> drawing;
    // Gathers the whole run of drawing lines and moves the outer index past it, as the rows can
    // only be folded together.
    for (; at < lines.size() && lines[at].Kind == play::LineKind::kDrawing; ++at) {
      drawing.push_back(lines[at].Text);
    }
    for (auto& line : draw::FoldLines(drawing, width, charset)) {
      folded.push_back({play::LineKind::kDrawing, std::move(line)});
    }
  }
  return folded;
}

}  // namespace ds::dstour
