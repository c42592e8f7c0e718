// Fuzzes the playground's command layer as a learner meets it: any bytes
// typed as a session, through the same calls every front end makes.
//
//   byte 0      the structure and its form, one of every pair there is
//   byte 1      the options: bit 0 draws after every step, bit 1 draws in
//               ASCII, bits 2-3 the capacity, bits 4-5 the vertex count,
//               bits 6-7 the tree's height limit
//   the rest    the typed lines, split at each newline
//
// Every line is run and the structure's picture taken after it, and every
// pointer an exercise may ask about read, alone and along each link, with
// the contents, until the session ends (a quit) or the lines do; then the session is finished. A
// crash, a sanitizer report or a leak is a finding.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "draw/text_canvas.h"
#include "play/session.h"
#include "view/structure_view.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size);

namespace {

// Every structure in every form it comes in, the record first.
std::vector<std::pair<std::string_view, ds::play::Form>> StructuresAndForms() {
  std::vector<std::pair<std::string_view, ds::play::Form>> pairs;
  for (const auto& info : ds::play::Structures()) {
    if (info.HasRecord) pairs.emplace_back(info.Name, ds::play::Form::kRecord);
    if (info.HasClass) pairs.emplace_back(info.Name, ds::play::Form::kClass);
  }
  return pairs;
}

// Sizes small enough that a session of a few kilobytes fills and empties
// them, the edges included: a capacity of 1, a graph of no vertex.
constexpr std::array<std::optional<int>, 4> kCapacities{std::nullopt, 1, 2, 3};
constexpr std::array<int, 4> kVertexCounts{5, 0, 1, 12};
constexpr std::array<int, 4> kTreeHeights{8, 1, 2, 4};

std::optional<ds::play::Options> OptionsFrom(std::uint8_t chosen, std::uint8_t bits) {
  static const auto pairs = StructuresAndForms();
  const auto& [name, form] = pairs[chosen % pairs.size()];
  const ds::play::StructureInfo& info = *ds::play::FindStructure(name);
  ds::play::Options options;
  options.Structure = std::string(name);
  options.ChosenForm = form;
  options.Draw = (bits & 1U) != 0;
  options.Charset = (bits & 2U) != 0 ? ds::draw::Charset::kAscii : ds::draw::Charset::kUnicode;
  // The top bit of `chosen` picks no structure of its own: it picks the ink.
  options.Ink = (chosen & 0x80U) != 0 ? ds::draw::Ink::kFaint : ds::draw::Ink::kMarked;
  if (info.TakesCapacity && form == ds::play::Form::kClass) {
    options.Capacity = kCapacities[(bits >> 2U) & 3U];
  }
  if (info.TakesVertexCount) options.VertexCount = kVertexCounts[(bits >> 4U) & 3U];
  options.TreeHeight = kTreeHeights[(bits >> 6U) & 3U];
  if (!ds::play::CheckOptions(options).empty()) return std::nullopt;
  return options;
}

// Reads what an exercise may ask: each pointer where it stands and one and
// two links on, and the contents. None of it may read freed memory.
void ReadPointers(const ds::play::Session& session) {
  const ds::view::StructureView& viewed = session.Played().View();
  for (const auto pointer : viewed.PointerNames()) {
    static_cast<void>(viewed.Follow(pointer, {}));
    for (const auto link : viewed.LinkNames()) {
      const std::vector<std::string> links(2, std::string(link));
      static_cast<void>(viewed.Follow(pointer, std::span(links).first(1)));
      static_cast<void>(viewed.Follow(pointer, links));
    }
  }
  static_cast<void>(viewed.Contents());
}

// Folds the step's drawing as a narrow terminal would, 12 cells or 30.
void FoldDrawing(const ds::play::Step& step, int width) {
  std::vector<std::string> drawing;
  for (const auto& line : step.Lines) {
    if (line.Kind == ds::play::LineKind::kDrawing) drawing.push_back(line.Text);
  }
  static_cast<void>(ds::draw::FoldLines(drawing, width, ds::draw::Charset::kUnicode));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  if (size < 2) return 0;
  std::optional<ds::play::Options> options = OptionsFrom(bytes[0], bytes[1]);
  if (!options) return 0;
  const int narrow = (bytes[0] & 0x40U) != 0 ? 12 : 30;
  ds::play::Session session(std::move(*options));
  session.Start();
  static_cast<void>(session.Picture());
  std::string_view typed(reinterpret_cast<const char*>(bytes + 2), size - 2);
  while (!typed.empty() && !session.Ended()) {
    const std::size_t end = typed.find('\n');
    FoldDrawing(session.Run(typed.substr(0, end)), narrow);
    if (!session.Ended()) {
      static_cast<void>(session.Picture());
      ReadPointers(session);
    }
    typed.remove_prefix(end == std::string_view::npos ? typed.size() : end + 1);
  }
  if (!session.Ended()) session.Finish();
  return 0;
}
