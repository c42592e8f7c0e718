#include "draw/word_room.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "draw/dot_writer.h"

namespace ds::draw {
namespace {

constexpr double kPoint = 1.0 / 72;  // inches
constexpr double kFontSize = 12;     // a node's, as DotModel::Text sets it
constexpr double kLine = 1.2;        // a line of text, in font sizes
constexpr double kClear = 0.04;      // kept free round a word
constexpr double kShaft = 0.25;      // the least length of an arrow: its head and a stroke
constexpr double kMargin = 0.12;  // a word's box beyond its text at each side, as overlay.cpp asks
constexpr double kInside = 0.03;  // a word within the left and top of the nodes
constexpr double kStep = 0.1;     // between the places tried
constexpr double kLooseGap = 0.12;  // between words in the column under everything
constexpr double kMarkGap = 0.35;   // between a loose word and its mark

Box Around(Point at, double width, double height) {
  return {at.X - width / 2, at.Y - height / 2, at.X + width / 2, at.Y + height / 2};
}

Box Grown(const Box& box, double by) {
  return {box.Left - by, box.Bottom - by, box.Right + by, box.Top + by};
}

Point Centre(const Box& box) { return {(box.Left + box.Right) / 2, (box.Bottom + box.Top) / 2}; }

bool Overlap(const Box& a, const Box& b) {
  return a.Left < b.Right && b.Left < a.Right && a.Bottom < b.Top && b.Bottom < a.Top;
}

// How far apart two boxes are; 0 when they touch.
double Apart(const Box& a, const Box& b) {
  const double across = std::max({0.0, a.Left - b.Right, b.Left - a.Right});
  const double up = std::max({0.0, a.Bottom - b.Top, b.Bottom - a.Top});
  return std::hypot(across, up);
}

// Whether the segment from `from` to `to` passes through `box` (Liang and
// Barsky's clipping).
bool Crosses(Point from, Point to, const Box& box) {
  double enter = 0;
  double leave = 1;
  const double dx = to.X - from.X;
  const double dy = to.Y - from.Y;
  const std::pair<double, double> sides[] = {{-dx, from.X - box.Left},
                                             {dx, box.Right - from.X},
                                             {-dy, from.Y - box.Bottom},
                                             {dy, box.Top - from.Y}};
  for (const auto& [towards, room] : sides) {
    if (towards == 0) {
      if (room < 0) {
        return false;
      }
    } else if (const double t = room / towards; towards < 0) {
      enter = std::max(enter, t);
    } else {
      leave = std::min(leave, t);
    }
  }
  return enter < leave;
}

// The value of `name` in a statement's attributes: a quoted or HTML-like
// value as written inside its quotes or brackets, or the bare word.
std::string Attribute(const std::string& attributes, std::string_view name) {
  const std::string key = std::string(name) + "=";
  std::size_t at = 0;
  while ((at = attributes.find(key, at)) != std::string::npos && at != 0 &&
         attributes[at - 1] != ' ') {
    at += key.size();
  }
  if (at == std::string::npos) {
    return "";
  }
  std::size_t from = at + key.size();
  if (from < attributes.size() && attributes[from] == '"') {
    std::string value;
    for (++from; from < attributes.size() && attributes[from] != '"'; ++from) {
      from += attributes[from] == '\\' ? 1U : 0U;
      value += attributes[from];
    }
    return value;
  }
  if (from < attributes.size() && attributes[from] == '<') {
    int depth = 0;
    std::size_t to = from;
    for (; to < attributes.size(); ++to) {
      depth += attributes[to] == '<' ? 1 : attributes[to] == '>' ? -1 : 0;
      if (depth == 0) {
        break;
      }
    }
    return attributes.substr(from, to - from + 1);
  }
  return attributes.substr(from, attributes.find(' ', from) - from);
}

// The text an HTML-like label shows, its markup and escapes read.
std::string Shown(const std::string& label) {
  std::string shown;
  int depth = 0;
  for (std::size_t i = 1; i + 1 < label.size(); ++i) {
    if (label[i] == '<' || label[i] == '>') {
      depth += label[i] == '<' ? 1 : -1;
    } else if (depth == 0 && label[i] == '&') {
      // An escape (text/markup.h) stands for one character.
      static constexpr std::pair<std::string_view, char> kEscapes[] = {
          {"&quot;", '"'}, {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}};
      char character = '?';
      for (const auto& [escape, stands] : kEscapes) {
        character = label.compare(i, escape.size(), escape) == 0 ? stands : character;
      }
      shown += character;
      const std::size_t end = label.find(';', i);
      i = end == std::string::npos ? i : end;
    } else if (depth == 0) {
      shown += label[i];
    }
  }
  return shown;
}

// Where a statement's ink lies, as Graphviz draws it; none for one that is
// not placed or not seen.
std::optional<Box> Extent(const DotStatement& node) {
  if (!node.Position.has_value() || Attribute(node.Attributes, "style") == "invis") {
    return std::nullopt;
  }
  const std::string shape = Attribute(node.Attributes, "shape");
  const std::string label = Attribute(node.Attributes, "label");
  const std::string size = Attribute(node.Attributes, "fontsize");
  const double points = size.empty() ? kFontSize : std::stod(size);
  const double high = points * kLine * kPoint;
  if (shape == "point") {
    const std::string width = Attribute(node.Attributes, "width");
    const double wide = width.empty() ? 0.05 : std::stod(width);
    return Around(*node.Position, wide, wide);
  }
  if (label.find("<table") != std::string::npos) {
    // A table of one column: its rows, as wide as its widest cell.
    std::size_t cells = 0;
    for (std::size_t at = 0; (at = label.find("<tr", at)) != std::string::npos; ++at) {
      ++cells;
    }
    double widest = 0;
    for (std::size_t at = 0; (at = label.find("<td", at)) != std::string::npos;) {
      const std::size_t from = label.find('>', at) + 1;
      const std::size_t to = label.find("</td>", from);
      widest =
          std::max(widest, TextWidth(Shown("<" + label.substr(from, to - from) + ">"), points));
      at = to;
    }
    return Around(*node.Position, widest + 0.2, static_cast<double>(cells) * (high + 0.1));
  }
  const std::string text = label.starts_with('<') ? Shown(label) : label;
  const double wide = TextWidth(text, points);
  if (shape == "plaintext" || shape == "plain" || shape == "none") {
    return Around(*node.Position, wide + 2 * kClear, high);
  }
  if (shape == "box") {
    return Around(*node.Position, std::max(0.75, wide + 0.22), std::max(0.5, high + 0.11));
  }
  return Around(*node.Position, std::max(0.75, (wide + 0.22) * std::sqrt(2.0)),
                std::max(0.5, (high + 0.11) * std::sqrt(2.0)));
}

// Where Graphviz ends an arrow at a statement: its ink, but for words
// (plaintext) Graphviz gives a node's least size, 0.75 by 0.5, unless the
// drawing has made their box their text's (width=0, as a fitted word's).
Box ClipOf(const DotStatement& node, const Box& ink) {
  const std::string shape = Attribute(node.Attributes, "shape");
  const bool word = shape == "plaintext" || shape == "plain" || shape == "none";
  if (!word || !Attribute(node.Attributes, "width").empty()) {
    return ink;
  }
  const Point centre = Centre(ink);
  return Around(centre, std::max(0.75, ink.Right - ink.Left), std::max(0.5, ink.Top - ink.Bottom));
}

// The places tried for a word, about where its arrow ends, nearest first:
// beside it before above or below it.
const std::vector<Point>& Tried() {
  static const std::vector<Point> tried = [] {
    std::vector<Point> offsets;
    for (int across = -30; across <= 30; ++across) {
      for (int up = -25; up <= 15; ++up) {
        offsets.push_back({kStep * across, kStep * up});
      }
    }
    const auto cost = [](const Point& at) { return at.X * at.X + 2 * at.Y * at.Y; };
    std::stable_sort(offsets.begin(), offsets.end(),
                     [&](const Point& a, const Point& b) { return cost(a) < cost(b); });
    return offsets;
  }();
  return tried;
}

// The point of a node's outline its port names: "sw" down and left, along
// the line to its box's corner.
Point PortOf(const Box& node, std::string_view port) {
  const Point centre = Centre(node);
  const double across = (node.Right - node.Left) / 2 / std::sqrt(2.0);
  const double up = (node.Top - node.Bottom) / 2 / std::sqrt(2.0);
  const double side = port.find('w') != std::string_view::npos   ? -1
                      : port.find('e') != std::string_view::npos ? 1
                                                                 : 0;
  const double level = port.find('s') != std::string_view::npos   ? -1
                       : port.find('n') != std::string_view::npos ? 1
                                                                  : 0;
  return {centre.X + side * across, centre.Y + level * up};
}

}  // namespace

WordFitter::WordFitter(const DotModel& model) {
  std::map<std::string, Point, std::less<>> at;
  left_ = std::numeric_limits<double>::max();
  top_ = std::numeric_limits<double>::lowest();
  bottom_ = std::numeric_limits<double>::max();
  for (const DotStatement& statement : model.Statements) {
    if (statement.Type != DotStatement::Kind::kNode) {
      continue;
    }
    if (const std::optional<Box> box = Extent(statement)) {
      drawn_.push_back(*box);
      at.emplace(statement.Name, Centre(*box));
      left_ = std::min(left_, box->Left);
      top_ = std::max(top_, box->Top);
      bottom_ = std::min(bottom_, box->Bottom);
    }
  }
  const auto node = [](const std::string& end) { return end.substr(0, end.find(':')); };
  for (const DotStatement& statement : model.Statements) {
    if (statement.Type == DotStatement::Kind::kEdge) {
      const auto from = at.find(node(statement.Name));
      const auto to = at.find(node(statement.Head));
      if (from != at.end() && to != at.end()) {
        lines_.push_back({from->second, to->second});
      }
    }
  }
  if (drawn_.empty()) {
    left_ = top_ = bottom_ = 0;
  }
}

bool WordFitter::Fits(const Box& word, Point end, const Box& target, const Box& clip,
                      bool toPort) const {
  // Graphviz sizes text a little otherwise: kept a hair inside.
  if (word.Left < left_ + kInside || word.Top > top_ - kInside) {
    return false;
  }
  const Box kept = Grown(word, kClear);
  const Point from = Centre(word);
  // Grazing a node's box at its corner crosses no ink.
  const auto inner = [](const Box& box) { return Grown(box, -0.03); };
  const auto isTarget = [&](const Box& box) {
    return box.Left == target.Left && box.Bottom == target.Bottom && box.Right == target.Right &&
           box.Top == target.Top;
  };
  for (const Box& box : drawn_) {
    // The arrow ends in its own node's box, and crosses no other.
    if (Overlap(kept, box) || (!isTarget(box) && Crosses(from, end, inner(box)))) {
      return false;
    }
  }
  for (const Segment& line : lines_) {
    if (Crosses(line.From, line.To, kept)) {
      return false;
    }
  }
  if (toPort) {
    // The arrow comes to the port from outside its node.
    const Box core =
        Grown(target, -std::min(target.Right - target.Left, target.Top - target.Bottom) / 4);
    if (Crosses(from, end, core)) {
      return false;
    }
    const Box tip{end.X, end.Y, end.X, end.Y};
    return Apart(word, tip) >= kShaft;
  }
  return Apart(word, clip) >= kShaft;
}

void WordFitter::Take(const Box& word, Point from, Point to) {
  drawn_.push_back(word);
  lines_.push_back({from, to});
}

Point WordFitter::Fit(std::string_view text, const DotStatement& target, std::string_view port) {
  const std::optional<Box> node = Extent(target);
  if (!node.has_value()) {
    return Loose(text, 0);
  }
  const double wide = TextWidth(text, kFontSize) + 2 * kMargin;
  const double high = kFontSize * kLine * kPoint;
  const bool toPort = !port.empty();
  const Point end = toPort ? PortOf(*node, port) : Centre(*node);
  for (const Point& offset : Tried()) {
    const Box word = Around({end.X + offset.X, end.Y + offset.Y}, wide, high);
    if (Fits(word, end, *node, ClipOf(target, *node), toPort)) {
      Take(word, Centre(word), end);
      return Centre(word);
    }
  }
  return Loose(text, 0);
}

Point WordFitter::Loose(std::string_view text, double markWidth) {
  const double wide = TextWidth(text, kFontSize) + 2 * kMargin;
  const double high = kFontSize * kLine * kPoint;
  double lowest = bottom_;
  for (const Box& box : drawn_) {
    lowest = std::min(lowest, box.Bottom);
  }
  const Box word{left_ + kInside, lowest - kLooseGap - high, left_ + kInside + wide,
                 lowest - kLooseGap};
  mark_ = {word.Right + kMarkGap + markWidth / 2, Centre(word).Y};
  drawn_.push_back(markWidth > 0 ? Box{word.Left, word.Bottom, mark_.X + markWidth / 2, word.Top}
                                 : word);
  return Centre(word);
}

}  // namespace ds::draw
