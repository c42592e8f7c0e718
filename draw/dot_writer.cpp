#include "draw/dot_writer.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <sstream>

#include "draw/inks.h"
#include "stepping/recorder.h"
#include "text/markup.h"

namespace ds::draw {
namespace {

// Positions are written in whole points (inputscale=72), so that the same
// place is always the same text.
long Points(double inches) { return std::lround(inches * 72.0); }

std::string BackslashesDoubled(std::string_view text) {
  std::string doubled;
  for (const char c : text) {
    doubled += c;
    if (c == '\\') {
      doubled += c;
    }
  }
  return doubled;
}

}  // namespace

std::string LabelMarkup(std::string_view text) {
  return text::EscapeMarkup(BackslashesDoubled(text));
}

std::string QuotedLabel(std::string_view text) {
  std::string quoted = "\"";
  for (const char c : BackslashesDoubled(text)) {
    if (c == '"') {
      quoted += '\\';
    }
    quoted += c;
  }
  return quoted + "\"";
}

bool DotModel::Placed() const {
  for (const DotStatement& statement : Statements) {
    if (statement.Position.has_value()) {
      return true;
    }
  }
  return false;
}

std::string DotModel::Text() const {
  std::ostringstream out;
  const std::string connector = Kind == "graph" ? " -- " : " -> ";
  // A named graph: Graphviz would number an anonymous one by how many it had
  // read before, and the same state would not always give the same SVG.
  out << Kind << " picture {\n";
  out << "  graph [" << GraphAttributes;
  if (Placed()) {
    // Every node stands where the drawing put it (pos, in points), so a
    // node stays put from one step to the next: Graphviz's nop2 lays out
    // nothing and draws each edge straight, or as its own pos routes it.
    // Graphviz's router is never asked: it costs a hundred times what the
    // rest of a picture does, and a drawing that places its nodes knows
    // where an edge must bend (or bows it, splines=curved) itself.
    out << " layout=nop2 inputscale=72";
    if (GraphAttributes.find("splines=") == std::string::npos) {
      out << " splines=line";
    }
  }
  out << "];\n";
  out << "  node [fontname=\"Helvetica\" fontsize=12];\n";
  out << "  edge [fontname=\"Helvetica\" fontsize=10];\n";
  for (const DotStatement& statement : Statements) {
    switch (statement.Type) {
      case DotStatement::Kind::kNode:
        out << "  " << statement.Name << " [" << statement.Attributes;
        if (statement.Position.has_value()) {
          out << " pos=\"" << Points(statement.Position->X) << "," << Points(statement.Position->Y)
              << "!\"";
        }
        out << "];\n";
        break;
      case DotStatement::Kind::kEdge:
        out << "  " << statement.Name << connector << statement.Head;
        if (!statement.Attributes.empty()) {
          out << " [" << statement.Attributes << "]";
        }
        out << ";\n";
        break;
      case DotStatement::Kind::kOther:
        out << "  " << statement.Name << "\n";
        break;
    }
  }
  out << "}\n";
  return out.str();
}

DotWriter::DotWriter(std::string_view kind, std::string_view graphAttributes) {
  model_.Kind = kind;
  model_.GraphAttributes = graphAttributes;
}

void DotWriter::Node(std::string_view name, std::string_view attributes, NodeFacts facts) {
  DotStatement node;
  node.Type = DotStatement::Kind::kNode;
  node.Name = name;
  node.Attributes = attributes;
  node.Facts = std::move(facts);
  model_.Statements.push_back(std::move(node));
}

void DotWriter::Place(std::string_view name, double x, double y) {
  for (DotStatement& statement : model_.Statements) {
    if (statement.Type == DotStatement::Kind::kNode && statement.Name == name) {
      statement.Position = Point{x, y};
    }
  }
}

void DotWriter::Edge(std::string_view from, std::string_view to, std::string_view attributes,
                     std::string_view field) {
  DotStatement edge;
  edge.Type = DotStatement::Kind::kEdge;
  edge.Name = from;
  edge.Head = to;
  edge.Attributes = attributes;
  edge.Field = field;
  model_.Statements.push_back(std::move(edge));
}

void DotWriter::Statement(std::string_view statement) {
  DotStatement line;
  line.Name = statement;
  model_.Statements.push_back(std::move(line));
}

void DotWriter::Pointer(std::string_view label, std::string_view target) {
  const std::string name = "p" + std::string(label);
  Node(name,
       "shape=plaintext label=<" + LabelMarkup(label) + std::string("> fontcolor=\"") +
           kPointerInk + "\"",
       {"", std::string(label), ""});
  Edge(name, target, std::string("color=\"") + kPointerInk + "\"");
}

void DotWriter::DanglingPointer(std::string_view label) {
  const std::string name = "p" + std::string(label);
  Node(name,
       "shape=plaintext label=<" + LabelMarkup(label) + std::string("> fontcolor=\"") +
           kDanglingInk + "\"",
       {"", std::string(label), ""});
  Node(name + "Dangling",
       std::string("shape=plaintext label=\"dangling\" fontcolor=\"") + kDanglingInk + "\"",
       {"", "dangling", ""});
  Edge(name, name + "Dangling", std::string("color=\"") + kDanglingInk + "\" style=dashed");
  Uses(kMarkDangling);
}

std::string DotWriter::Null() {
  std::string name = "null" + std::to_string(++nulls_);
  Node(name,
       std::string("shape=plaintext label=\"null\" fontcolor=\"") + kMutedInk + "\" fontsize=10",
       {"", "null", ""});
  return name;
}

std::string DotWriter::NullMark() {
  std::string name = "null" + std::to_string(++nulls_);
  Node(name, std::string("shape=point width=0.06 color=\"") + kMutedInk + "\"", {"", "null", ""});
  return name;
}

std::string DotWriter::FreedMark() {
  std::string name = "gone" + std::to_string(++gone_);
  Node(name,
       std::string("shape=box style=\"dashed,rounded\" color=\"") + kDanglingInk +
           std::string("\" fontcolor=\"") + kDanglingInk +
           "\" "
           "fontsize=10 label=\"freed\"",
       {"", "freed", ""});
  Uses(kMarkDangling);
  return name;
}

std::string DotWriter::UnknownMark() {
  std::string name = "unknown" + std::to_string(++unknown_);
  Node(name, std::string("shape=plaintext label=\"?\" fontcolor=\"") + kMutedInk + "\"",
       {"", "?", ""});
  return name;
}

Picture DotWriter::Finish(std::string alt) const { return {Text(), std::move(alt), model_, {}}; }

namespace {

// Helvetica's widths in thousandths of an em, by character.
double Em(unsigned char c) {
  static constexpr std::pair<std::string_view, int> kWidths[] = {{" !,./:;I[\\]fijlt|", 278},
                                                                 {"\"", 355},
                                                                 {"'", 191},
                                                                 {"()-`r{}", 333},
                                                                 {"*^", 389},
                                                                 {"Jckvxyz?", 500},
                                                                 {"+<=>~", 584},
                                                                 {"FTZ", 611},
                                                                 {"ABEKPSVXY&", 667},
                                                                 {"CDHNRUw", 722},
                                                                 {"GOQ", 778},
                                                                 {"Mm", 833},
                                                                 {"%", 889},
                                                                 {"W", 944},
                                                                 {"@", 1015}};
  for (const auto& [characters, width] : kWidths) {
    if (characters.find(static_cast<char>(c)) != std::string_view::npos) {
      return width;
    }
  }
  return 556;
}

}  // namespace

double TextWidth(std::string_view text, double points) {
  // A browser may draw Helvetica's text in a wider face (DejaVu Sans, a
  // tenth wider): every width is taken that much wider.
  constexpr double kWider = 1.12;
  constexpr double kPoint = 1.0 / 72;  // inches
  double ems = 0;
  for (const char c : text) {
    // A character of several bytes is counted by its first.
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
      ems += Em(static_cast<unsigned char>(c));
    }
  }
  return kWider * ems / 1000 * points * kPoint;
}

double WordWidth(std::string_view text) {
  constexpr double kPicturePoints = 12;
  return TextWidth(text, kPicturePoints);
}

std::string IdentityOf(const void* address) {
  return IdentityOfAddress(stepping::AddressOf(address));
}

std::string IdentityOfAddress(std::uintptr_t address) {
  // The address as a number in hex, which AddressOfIdentity reads back.
  std::array<char, 2 * sizeof(std::uintptr_t) + 1> digits{};
  const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), address, 16);
  return "@" + std::string(digits.data(), written.ptr);
}

}  // namespace ds::draw
