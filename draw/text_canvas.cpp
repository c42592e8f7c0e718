#include "draw/text_canvas.h"

#include <cstddef>

namespace ds::draw {
namespace {

constexpr Glyphs kUnicode{"─", "│", "┌", "┐", "└", "┘", "┬", "┴", "┴", "▶", "◀", "▲", "…"};
constexpr Glyphs kAscii{"-", "|", "+", "+", "+", "+", "+", "+", "+", ">", "<", "^", "..."};

bool StartsCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }

// The UTF-8 characters of a text, one string each.
std::vector<std::string> Characters(std::string_view text) {
  std::vector<std::string> characters;
  for (const char byte : text) {
    if (StartsCharacter(byte) || characters.empty()) {
      characters.emplace_back();
    }
    characters.back().push_back(byte);
  }
  return characters;
}

}  // namespace

const Glyphs& GlyphsOf(Charset charset) { return charset == Charset::kAscii ? kAscii : kUnicode; }

int CellWidth(std::string_view text) {
  int width = 0;
  for (const char byte : text) {
    width += StartsCharacter(byte) ? 1 : 0;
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

}  // namespace ds::draw
