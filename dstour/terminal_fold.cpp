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

std::vector<play::Line> FoldedToTerminal(const std::vector<play::Line>& lines,
                                         draw::Charset charset) {
  const int width = TerminalWidth();
  if (width <= 0) {
    return lines;
  }
  std::vector<play::Line> folded;
  for (std::size_t at = 0; at < lines.size();) {
    if (lines[at].Kind != play::LineKind::kDrawing) {
      folded.push_back(lines[at++]);
      continue;
    }
    std::vector<std::string> drawing;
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
