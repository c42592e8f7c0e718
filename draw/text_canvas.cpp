#include "draw/text_canvas.h"

#include <algorithm>
#include <cstddef>

namespace ds::draw {
namespace {

constexpr Glyphs kUnicode{"─", "│", "┌", "┐", "└", "┘", "┬", "┴", "┴", "▶", "◀", "▲", "…"};
constexpr Glyphs kAscii{"-", "|", "+", "+", "+", "+", "+", "+", "+", ">", "<", "^", "..."};

constexpr char kEscape = '\033';

bool StartsCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }

// The length of the escape sequence at the start of `text`: ESC [, any
// parameters, and the letter that ends it.
std::size_t EscapeLength(std::string_view text) {
  std::size_t end = 1;
  if (end < text.size() && text[end] == '[') {
    ++end;
  }
  while (end < text.size() && (text[end] < '@' || text[end] > '~')) {
    ++end;
  }
  return std::min(end + 1, text.size());
}

// The UTF-8 characters of a text, one string each; an escape sequence goes
// with the character after it, or with the last one at the end.
std::vector<std::string> Characters(std::string_view text) {
  std::vector<std::string> characters;
  std::string escapes;
  for (std::size_t at = 0; at < text.size();) {
    if (text[at] == kEscape) {
      const std::size_t length = EscapeLength(text.substr(at));
      escapes.append(text.substr(at, length));
      at += length;
      continue;
    }
    if (StartsCharacter(text[at]) || characters.empty()) {
      characters.push_back(std::move(escapes));
      escapes.clear();
    }
    characters.back().push_back(text[at++]);
  }
  if (!escapes.empty() && !characters.empty()) {
    characters.back() += escapes;
  }
  return characters;
}

// A cell without its escape sequences.
std::string Bare(std::string_view cell) {
  std::string bare;
  for (std::size_t at = 0; at < cell.size();) {
    if (cell[at] == kEscape) {
      at += EscapeLength(cell.substr(at));
    } else {
      bare.push_back(cell[at++]);
    }
  }
  return bare;
}

// A cell that holds part of a word or a number, which a fold should not
// cut: neither blank nor a line or arrow of the drawing.
bool HoldsText(const std::vector<std::string>& cells, int column, const Glyphs& glyphs) {
  if (column < 0 || column >= static_cast<int>(cells.size())) {
    return false;
  }
  const std::string bare = Bare(cells[static_cast<std::size_t>(column)]);
  for (const std::string_view glyph :
       {std::string_view(" "), glyphs.Horizontal, glyphs.Vertical, glyphs.TopLeft, glyphs.TopRight,
        glyphs.BottomLeft, glyphs.BottomRight, glyphs.TopTee, glyphs.BottomTee, glyphs.UpTee,
        glyphs.ArrowRight, glyphs.ArrowLeft, glyphs.ArrowUp}) {
    if (bare == glyph) {
      return false;
    }
  }
  return true;
}

// Where a band from `start` ends: the furthest column in the band's second
// half that cuts no word, or the band's full width when every one does.
int BandEnd(const std::vector<std::vector<std::string>>& rows, int start, int width,
            const Glyphs& glyphs) {
  const int full = start + width;
  for (int end = full; end > start + width / 2; --end) {
    const bool cutsAWord = std::any_of(rows.begin(), rows.end(), [&](const auto& cells) {
      return HoldsText(cells, end - 1, glyphs) && HoldsText(cells, end, glyphs);
    });
    if (!cutsAWord) {
      return end;
    }
  }
  return full;
}

// The cells [start, end) of a row as a line; a faint run cut by the band's
// start is opened again.
std::string Slice(const std::vector<std::string>& cells, int start, int end) {
  std::string line;
  bool faint = false;
  for (int column = 0; column < end && column < static_cast<int>(cells.size()); ++column) {
    const std::string& cell = cells[static_cast<std::size_t>(column)];
    if (column == start && faint && !cell.starts_with(kFaintStart)) {
      line += kFaintStart;
    }
    if (column >= start) {
      line += cell;
    }
    if (const std::size_t on = cell.rfind(kFaintStart), off = cell.rfind(kFaintEnd);
        on != std::string::npos || off != std::string::npos) {
      faint = on != std::string::npos && (off == std::string::npos || on > off);
    }
  }
  line.erase(line.find_last_not_of(' ') + 1);
  return line;
}

}  // namespace

const Glyphs& GlyphsOf(Charset charset) { return charset == Charset::kAscii ? kAscii : kUnicode; }

int CellWidth(std::string_view text) {
  int width = 0;
  for (std::size_t at = 0; at < text.size();) {
    if (text[at] == kEscape) {
      at += EscapeLength(text.substr(at));
    } else {
      width += StartsCharacter(text[at++]) ? 1 : 0;
    }
  }
  return width;
}

void TextCanvas::Put(int row, int column, std::string_view text) {
  if (row < 0 || column < 0) {
    return;
  }
  const auto characters = Characters(text);
  const auto rowIndex = static_cast<std::size_t>(row);
  if (rows_.size() <= rowIndex) {
    rows_.resize(rowIndex + 1);
  }
  auto& cells = rows_[rowIndex];
  const std::size_t end = static_cast<std::size_t>(column) + characters.size();
  if (cells.size() < end) {
    cells.resize(end);
  }
  for (std::size_t i = 0; i < characters.size(); ++i) {
    cells[static_cast<std::size_t>(column) + i] = characters[i];
  }
}

void TextCanvas::Repeat(int row, int column, std::string_view glyph, int count) {
  for (int i = 0; i < count; ++i) {
    Put(row, column + i, glyph);
  }
}

std::vector<std::string> TextCanvas::Lines() const {
  std::vector<std::string> lines;
  for (const auto& cells : rows_) {
    std::string line;
    for (const auto& cell : cells) {
      line += cell.empty() ? " " : cell;
    }
    line.erase(line.find_last_not_of(' ') + 1);
    lines.push_back(line);
  }
  return lines;
}

std::string Stale(std::string_view text, Ink ink) {
  if (ink == Ink::kFaint) {
    return std::string(kFaintStart) + std::string(text) + std::string(kFaintEnd);
  }
  return "(" + std::string(text) + ")";
}

std::string StaleLegend(std::string_view meaning, Ink ink) {
  return Stale(ink == Ink::kFaint ? "faint" : "v", ink) + ": " + std::string(meaning);
}

std::vector<std::string> FoldLines(const std::vector<std::string>& lines, int width,
                                   Charset charset) {
  std::vector<std::vector<std::string>> rows;
  rows.reserve(lines.size());
  int widest = 0;
  for (const auto& line : lines) {
    rows.push_back(Characters(line));
    widest = std::max(widest, static_cast<int>(rows.back().size()));
  }
  if (width <= 0 || widest <= width) {
    return lines;
  }
  const Glyphs& glyphs = GlyphsOf(charset);
  std::vector<int> starts{0};
  while (starts.back() + width < widest) {
    starts.push_back(BandEnd(rows, starts.back(), width, glyphs));
  }
  starts.push_back(widest);
  std::vector<std::string> folded;
  const std::size_t bands = starts.size() - 1;
  for (std::size_t band = 0; band < bands; ++band) {
    std::vector<std::string> slices;
    slices.reserve(rows.size());
    for (const auto& cells : rows) {
      slices.push_back(Slice(cells, starts[band], starts[band + 1]));
    }
    if (band > 0) {
      folded.push_back(std::string(glyphs.Ellipsis) + " continued, part " +
                       std::to_string(band + 1) + " of " + std::to_string(bands));
    }
    // A band's blank lines above and below its part of the drawing are left
    // out, and a run of them inside it is one blank line.
    const std::size_t opened = folded.size();
    for (auto& slice : slices) {
      const bool blankBefore = folded.size() == opened || folded.back().empty();
      if (!slice.empty() || !blankBefore) {
        folded.push_back(std::move(slice));
      }
    }
    if (folded.size() > opened && folded.back().empty()) {
      folded.pop_back();
    }
  }
  return folded;
}

}  // namespace ds::draw
