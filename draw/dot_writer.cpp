#include "draw/dot_writer.h"

#include "text/markup.h"

namespace ds::draw {

DotWriter::DotWriter(std::string_view kind, std::string_view graphAttributes)
    : connector_(kind == "graph" ? " -- " : " -> ") {
  // A named graph: Graphviz would number an anonymous one by how many it had
  // read before, and the same state would not always give the same SVG.
  out_ << kind << " picture {\n";
  out_ << "  graph [" << graphAttributes << "];\n";
  out_ << "  node [fontname=\"Helvetica\" fontsize=12];\n";
  out_ << "  edge [fontname=\"Helvetica\" fontsize=10];\n";
}

void DotWriter::Node(std::string_view name, std::string_view attributes) {
  out_ << "  " << name << " [" << attributes << "];\n";
}

void DotWriter::Edge(std::string_view from, std::string_view to, std::string_view attributes) {
  out_ << "  " << from << connector_ << to;
  if (!attributes.empty()) {
    out_ << " [" << attributes << "]";
  }
  out_ << ";\n";
}

void DotWriter::Statement(std::string_view statement) { out_ << "  " << statement << "\n"; }

void DotWriter::Pointer(std::string_view label, std::string_view target) {
  const std::string name = "p" + std::string(label);
  Node(name, "shape=plaintext label=<" + text::EscapeMarkup(label) + "> fontcolor=\"#1f4e8c\"");
  Edge(name, target, "color=\"#1f4e8c\"");
}

void DotWriter::DanglingPointer(std::string_view label) {
  const std::string name = "p" + std::string(label);
  Node(name, "shape=plaintext label=<" + text::EscapeMarkup(label) + "> fontcolor=\"#b00020\"");
  Node(name + "Dangling", "shape=plaintext label=\"dangling\" fontcolor=\"#b00020\"");
  Edge(name, name + "Dangling", "color=\"#b00020\" style=dashed");
}

std::string DotWriter::Null() {
  std::string name = "null" + std::to_string(++nulls_);
  Node(name, "shape=plaintext label=\"null\" fontcolor=\"#777777\" fontsize=10");
  return name;
}

std::string DotWriter::NullMark() {
  std::string name = "null" + std::to_string(++nulls_);
  Node(name, "shape=point width=0.06 color=\"#777777\"");
  return name;
}

std::string DotWriter::Text() const { return out_.str() + "}\n"; }

}  // namespace ds::draw
