/*
 * Puts the end of a link into words and writes one line for each node outside the main drawing.
 * AddNodeLines passes each link it finds through TargetWords and then ArrowTo, so a node is named
 * alike wherever it is mentioned.
 */
#include "draw/text_scene.h"

#include <algorithm>

namespace ds::draw {

std::string TargetWords(const Scene& scene, const Target& target, const ValueWords& value) {
  switch (target.Is) {
    case Target::Kind::kNull:
      return "null";
    case Target::Kind::kFreed:
      return "a freed node";
    case Target::Kind::kNotFollowed:
    case Target::Kind::kDangling:
      return "a node not drawn";
    case Target::Kind::kNode:
      break;
  }
  if (!scene.IsDrawn(target)) {
    return "a node not drawn";
  }
  const SceneNode& node = scene.NodeOf(target);
  // Tested before the index: a held node also lies past Chain and would otherwise read as off the
  // list.
  if (node.HeldApart) {
    return value(node) + " (held apart)";
  }
  return target.Node < scene.Chain ? value(node) : value(node) + " (off the list)";
}

std::string ArrowTo(const std::string& words, Charset charset) {
  const Glyphs& glyphs = GlyphsOf(charset);
  return std::string(" ") + std::string(glyphs.Horizontal) + std::string(glyphs.Horizontal) +
         std::string(glyphs.ArrowRight) + " " + words;
}

void AddNodeLines(std::vector<std::string>& drawing, const Scene& scene, std::size_t from,
                  std::size_t to, std::string_view heading,
                  std::initializer_list<std::string_view> fields, const ValueWords& value,
                  Charset charset) {
  // Capping at Drawn lets a caller pass Nodes.size() as the end; an empty range adds no line.
  for (std::size_t i = from; i < std::min(to, scene.Drawn); ++i) {
    const SceneNode& node = scene.Nodes[i];
    std::string line = std::string(heading) + ": " + value(node);
    for (const std::string_view field : fields) {
      // A field the node lacks is skipped, while a null link is still written, as "Next ──▶ null".
      if (const SceneLink* link = node.Link(field)) {
        line += std::string(", ") + std::string(field) +
                ArrowTo(TargetWords(scene, link->To, value), charset);
      }
    }
    drawing.push_back(std::move(line));
  }
}

}  // namespace ds::draw
