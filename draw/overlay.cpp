#include "draw/overlay.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <map>
#include <optional>
#include <string_view>
#include <utility>

#include "draw/dot_writer.h"
#include "draw/inks.h"
#include "draw/sequence.h"
#include "draw/word_room.h"

namespace ds::draw {
namespace {

// A variable's word stands below and left of the node it points at; the
// next variable on the same node a little lower in a tree, beside the first
// in a row.
constexpr double kBelow = 1.0;
constexpr double kLeft = 0.3;
constexpr double kStacked = 0.3;
constexpr double kLoose = 1.2;   // left of the leftmost node, for a word on no node
constexpr double kBeside = 0.9;  // a null or ghost right of its word
constexpr double kAside = 1.1;   // a word left of a node not in a row
// In a row, a word on no node stands below the row from its left edge on,
// and its null or ghost a gap right of it: the picture grows to the right
// and downwards only, so that the row's nodes hold still whatever the
// variables hold.
constexpr double kGap = 0.35;
// Nothing else may stand this near a word's place, across and up or down.
constexpr double kClearAcross = 0.6;
constexpr double kClearDown = 0.25;
constexpr double kApart = 0.1;  // between two words side by side
// A row's pointers stand under its nodes less deep than this; a word stands
// this much deeper than they do.
constexpr double kPointerDepth = 1.5;
constexpr double kPointerClear = 0.35;
constexpr double kLineClear = 0.15;  // between a word's middle and a line

// "n3" of "n3:next:c".
std::string_view NodeOf(std::string_view end) { return end.substr(0, end.find(':')); }

double HalfWidth(std::string_view text) { return WordWidth(text) / 2; }

// A fitted picture's words: a box about their text, wide enough that a
// browser's face, wider than the Helvetica Graphviz measures, stays inside
// the picture; and the marks beside a loose word as wide as Graphviz draws
// them.
constexpr const char* kTight = " margin=\"0.12,0.02\" width=0 height=0";
constexpr double kNullWidth = 0.75;
constexpr double kGhostWidth = 0.75;

// Whether two types are the same as compared, "Node*" as "const Node *",
// "Node*&" as "Node *&": made into no string, since it is asked of every
// pointer at every step of a long call.
bool SamePlain(std::string_view a, std::string_view b) {
  constexpr std::string_view kConst = "const ";
  for (std::string_view* type : {&a, &b}) {
    if (type->starts_with(kConst)) {
      type->remove_prefix(kConst.size());
    }
  }
  std::size_t i = 0;
  std::size_t j = 0;
  for (;; ++i, ++j) {
    while (i < a.size() && a[i] == ' ') {
      ++i;
    }
    while (j < b.size() && b[j] == ' ') {
      ++j;
    }
    if (i == a.size() || j == b.size()) {
      return i == a.size() && j == b.size();
    }
    if (a[i] != b[j]) {
      return false;
    }
  }
}

// The frames' variables are named for the picture: the innermost's as they
// are, each outer frame's with its number from the outermost.
std::string Named(std::string_view name, std::size_t frame, std::size_t frames) {
  std::string named(name);
  return frame + 1 == frames ? named : named + "#" + std::to_string(frame + 1);
}

}  // namespace

bool Overlay::IsFreed(std::uintptr_t address) const {
  return std::find(Freed.begin(), Freed.end(), address) != Freed.end();
}

std::vector<std::uintptr_t> Overlay::Starts(std::string_view type) const {
  std::vector<std::uintptr_t> starts;
  for (const Pointer& pointer : Pointers) {
    // Most steps hold no node alive apart from the structure's: asked first.
    if (!pointer.Null && std::find(Alive.begin(), Alive.end(), pointer.Address) != Alive.end() &&
        !IsFreed(pointer.Address) && SamePlain(pointer.Type, type)) {
      starts.push_back(pointer.Address);
    }
  }
  return starts;
}

Overlay OverlayOf(const stepping::Step& step) {
  Overlay overlay;
  const std::size_t frames = step.Frames.size();
  for (std::size_t frame = 0; frame < frames; ++frame) {
    for (const stepping::Variable& variable : step.Frames[frame].Variables) {
      if (variable.IsReference) {
        if (const std::string* referent = step.NameOf(variable.Refers)) {
          overlay.References.push_back(
              {Named(variable.Name, frame, frames), variable.Refers, *referent});
        }
      } else if (variable.IsPointer) {
        overlay.Pointers.push_back({Named(variable.Name, frame, frames), std::string(variable.Type),
                                    variable.Pointer, variable.Pointer == 0});
      }
    }
  }
  overlay.Freed = step.Freed;
  overlay.Alive = step.Made;
  return overlay;
}

std::uintptr_t AddressOfIdentity(const std::string& identity) {
  std::uintptr_t address = 0;
  if (identity.size() > 1 && identity[0] == '@') {
    std::from_chars(identity.data() + 1, identity.data() + identity.size(), address, 16);
  }
  return address;
}

std::vector<std::uintptr_t> AddressesDrawn(const Picture& picture) {
  std::vector<std::uintptr_t> addresses;
  for (const DotStatement& statement : picture.Model.Statements) {
    if (const std::uintptr_t address = AddressOfIdentity(statement.Facts.Identity)) {
      addresses.push_back(address);
    }
  }
  return addresses;
}

namespace {

// The picture's nodes that draw a node of the structure, by address.
std::map<std::uintptr_t, const DotStatement*> NodesByAddress(const DotModel& model) {
  std::map<std::uintptr_t, const DotStatement*> nodes;
  for (const DotStatement& statement : model.Statements) {
    if (statement.Type == DotStatement::Kind::kNode) {
      if (const std::uintptr_t address = AddressOfIdentity(statement.Facts.Identity)) {
        nodes.emplace(address, &statement);
      }
    }
  }
  return nodes;
}

const DotStatement* FindNode(const DotModel& model, const std::string& name) {
  for (const DotStatement& statement : model.Statements) {
    if (statement.Type == DotStatement::Kind::kNode && statement.Name == name) {
      return &statement;
    }
  }
  return nullptr;
}

// An element of the structure's array ("Data[2]") is drawn as its slot,
// captioned "slot 2"; null when `element` names none.
const DotStatement* SlotOf(const DotModel& model, const std::string& element) {
  const std::size_t open = element.rfind('[');
  if (open == std::string::npos || !element.ends_with(']')) {
    return nullptr;
  }
  const std::string caption = "slot " + element.substr(open + 1, element.size() - open - 2);
  for (const DotStatement& statement : model.Statements) {
    if (statement.Type == DotStatement::Kind::kNode && statement.Facts.Caption == caption) {
      return &statement;
    }
  }
  return nullptr;
}

// The node that owns the field a reference refers to ("\"e\".Left" is a
// field of the node captioned "e"; of several alike, the nearest below the
// field's address), and the field's name; a slot, for an element of the
// structure's array ("Data[2]", "Data[2].Next"); or no owner, for a link of
// the structure itself ("Root"), whose word the picture may draw ("pRoot").
std::pair<const DotStatement*, std::string> OwnerOf(const DotModel& model,
                                                    const Overlay::Reference& reference) {
  const std::size_t dot = reference.Referent.rfind('.');
  const std::string caption = reference.Referent.substr(0, dot);
  const std::string field = dot == std::string::npos ? "" : reference.Referent.substr(dot + 1);
  if (const DotStatement* slot = SlotOf(model, caption)) {
    return {slot, field};
  }
  if (dot == std::string::npos) {
    return {FindNode(model, "p" + reference.Referent), ""};
  }
  const DotStatement* owner = nullptr;
  std::uintptr_t ownerAddress = 0;
  for (const DotStatement& statement : model.Statements) {
    const std::uintptr_t address = AddressOfIdentity(statement.Facts.Identity);
    if (statement.Type == DotStatement::Kind::kNode && address != 0 &&
        address <= reference.Refers && address >= ownerAddress &&
        statement.Facts.Caption == caption) {
      owner = &statement;
      ownerAddress = address;
    }
  }
  return {owner, field};
}

// The ghost a run of pictures left of the node at `address`, or null.
const DotStatement* GhostIn(const DotModel& model, std::uintptr_t address) {
  const std::string ghost = GhostOf(IdentityOfAddress(address));
  for (const DotStatement& statement : model.Statements) {
    if (statement.Type == DotStatement::Kind::kNode && statement.Facts.Content == ghost) {
      return &statement;
    }
  }
  return nullptr;
}

// Adds the overlay's statements after the picture's own, and says where
// each variable stands in words. The picture's own statements stay as they
// are while it works, so the nodes found in them stay found.
class Painter {
 public:
  Painter(const DotModel& model, const Overlay& overlay, const Overlay* before)
      : model_(model), overlay_(overlay), before_(before), nodes_(NodesByAddress(model)) {
    if (model.Words.has_value()) {
      fitter_.emplace(model);
    }
    for (const DotStatement& statement : model.Statements) {
      if (statement.Position.has_value()) {
        left_ = std::min(left_, statement.Position->X);
        bottom_ = std::min(bottom_, statement.Position->Y);
        places_.emplace(statement.Name, *statement.Position);
      }
    }
  }

  void Paint(const Overlay::Pointer& pointer) {
    if (pointer.Null) {
      const std::string name = Word(pointer.Name, nullptr, "", kNullWidth);
      const std::string null = name + "Null";
      AddNode(null, std::string("shape=plaintext label=\"null\" fontcolor=\"") + kMutedInk +
                        "\" fontsize=10");
      PlaceBeside(name, "null");
      AddEdge(name, null, Ink(pointer));
      words_.push_back(pointer.Name + " null");
    } else if (const auto target = nodes_.find(pointer.Address); target != nodes_.end()) {
      AddEdge(Word(pointer.Name, target->second), target->second->Name, Ink(pointer));
      words_.push_back(pointer.Name + " on " + target->second->Facts.Caption +
                       (IsHeldApart(*target->second) ? " (held apart)" : ""));
    } else if (overlay_.IsFreed(pointer.Address)) {
      // The ghost the run left where the node stood, or one of its own.
      const DotStatement* ghost = GhostIn(model_, pointer.Address);
      const std::string name = Word(pointer.Name, ghost, "", ghost == nullptr ? kGhostWidth : 0);
      AddEdge(name, ghost != nullptr ? ghost->Name : Ghost(pointer.Address, name),
              std::string("style=dashed color=\"") + kDanglingInk + "\"");
      marks_ |= kMarkDangling;
      words_.push_back(pointer.Name + " dangling");
    }
    // Otherwise it holds something the picture does not draw as a node: the
    // step's words tell it.
  }

  void Paint(const Overlay::Reference& reference) {
    const auto [owner, field] = OwnerOf(model_, reference);
    const std::string said = reference.Name + " = " + reference.Referent;
    // Where a fitted picture's field leaves its node, the arrow ends: the
    // word names the field, the arrow needs no label.
    const std::string port = fitter_.has_value() ? PortOf(field) : "";
    const std::string name = Word(said, owner, port);
    words_.push_back(said);
    if (owner != nullptr) {
      std::string attributes = std::string("style=dashed color=\"") + kVariableInk + "\"";
      if (!field.empty() && !fitter_.has_value()) {
        attributes +=
            std::string(" label=<") + LabelMarkup(field) + "> fontcolor=\"" + kVariableInk + "\"";
      }
      AddEdge(name, port.empty() ? owner->Name : owner->Name + ":" + port, attributes);
    }
  }

  // The statements added, in order.
  std::vector<DotStatement> Added() && { return std::move(added_); }
  // The marks they draw (draw/picture.h).
  unsigned Marks() const { return marks_; }

  std::string Words() const {
    std::string words;
    for (const std::string& word : words_) {
      words += (words.empty() ? "" : ", ") + word;
    }
    return words;
  }

 private:
  // The variable's word, a fresh node "v1", "v2", ..., placed by `target`
  // (at its port `port`), or with a mark `markWidth` wide beside it.
  std::string Word(const std::string& text, const DotStatement* target,
                   const std::string& port = "", double markWidth = 0) {
    std::string name = "v" + std::to_string(++words_made_);
    texts_.emplace(name, text);
    // A fitted word's box is about its text, which its arrow leaves; its
    // label is quoted, which Graphviz centres, where it starts an HTML-like
    // label at its left and a wider face runs out to the right.
    const std::string label =
        fitter_.has_value() ? "label=" + QuotedLabel(text) : "label=<" + LabelMarkup(text) + ">";
    AddNode(name, "shape=plaintext " + label + " fontcolor=\"" + kVariableInk + "\"" +
                      (fitter_.has_value() ? kTight : ""));
    if (fitter_.has_value()) {
      Fit(text, target, port, markWidth);
    } else {
      Place(target);
    }
    return name;
  }

  // Places the word added last where it fits (draw/word_room.h).
  void Fit(const std::string& text, const DotStatement* target, const std::string& port,
           double markWidth) {
    const bool placed = target != nullptr && target->Position.has_value();
    added_.back().Position =
        placed ? fitter_->Fit(text, *target, port) : fitter_->Loose(text, markWidth);
    if (!placed) {
      beside_[added_.back().Name] = fitter_->MarkBeside();
    }
  }

  // Whether a fitted picture draws `node` held apart from its structure.
  bool IsHeldApart(const DotStatement& node) const {
    if (!model_.Words.has_value()) {
      return false;
    }
    const std::vector<std::string>& apart = model_.Words->HeldApart;
    return std::find(apart.begin(), apart.end(), node.Facts.Identity) != apart.end();
  }

  // The port a field's arrow leaves its node by, in a fitted picture.
  std::string PortOf(const std::string& field) const {
    const auto port = model_.Words->FieldPorts.find(field);
    return port == model_.Words->FieldPorts.end() ? "" : port->second;
  }

  // A pointer that holds another address than at the step before is marked
  // as a re-pointed link is.
  std::string Ink(const Overlay::Pointer& pointer) {
    if (before_ != nullptr) {
      for (const Overlay::Pointer& was : before_->Pointers) {
        if (was.Name == pointer.Name && was.Address != pointer.Address) {
          marks_ |= kMarkChanged;
          return std::string("color=\"") + kChangedInk + "\" penwidth=2";
        }
      }
    }
    return std::string("color=\"") + kVariableInk + "\"";
  }

  // One ghost for each freed address pointed at.
  std::string Ghost(std::uintptr_t address, const std::string& beside) {
    const auto known = ghosts_.find(address);
    if (known != ghosts_.end()) {
      return known->second;
    }
    std::string name = "freed" + std::to_string(ghosts_.size() + 1);
    AddNode(name, std::string("shape=box style=\"dashed,rounded\" color=\"") + kDanglingInk +
                      "\" fontcolor=\"" + kDanglingInk + "\" label=\"freed\"");
    PlaceBeside(beside, "freed");
    ghosts_.emplace(address, name);
    return name;
  }

  void AddNode(const std::string& name, const std::string& attributes) {
    DotStatement node;
    node.Type = DotStatement::Kind::kNode;
    node.Name = name;
    node.Attributes = attributes;
    added_.push_back(std::move(node));
  }

  void AddEdge(const std::string& from, const std::string& to, const std::string& attributes) {
    DotStatement edge;
    edge.Type = DotStatement::Kind::kEdge;
    edge.Name = from;
    edge.Head = to;
    edge.Attributes = attributes;
    added_.push_back(std::move(edge));
  }

  // Places the word added last, in a placed picture: in a row as RowPlace
  // says; in a tree left of its node (stacked when several share it), or
  // under and left of everything when it has none.
  void Place(const DotStatement* target) {
    if (!model_.Placed()) {
      return;
    }
    if (Row()) {
      added_.back().Position = RowPlace(target);
      return;
    }
    Point at{left_ - kLoose, bottom_ - kBelow - kStacked * static_cast<double>(loose_++)};
    if (target != nullptr && target->Position.has_value()) {
      const double stacked = kStacked * static_cast<double>(on_[target->Name]++);
      // Left of a tree's node, the row below being its children's.
      at = Point{target->Position->X - kAside, target->Position->Y + kStacked - stacked};
    }
    added_.back().Position = at;
  }

  // In a row: under the word's node, below whatever stands there already;
  // a word on no node below the row, from its left edge on.
  Point RowPlace(const DotStatement* target) {
    const std::string& name = added_.back().Name;
    const double half = HalfWidth(texts_.at(name));
    if (target == nullptr || !target->Position.has_value()) {
      return {left_ + half, bottom_ - kBelow - kStacked * static_cast<double>(loose_++)};
    }
    // A second word on the same node stands right of the first, at its
    // depth, so that neither lies on the other's arrow.
    Point at{target->Position->X - kLeft, target->Position->Y - Below(*target->Position)};
    if (const auto last = lastOn_.find(target->Name); last != lastOn_.end()) {
      const Point beside = *Added(last->second).Position;
      at = {beside.X + HalfWidth(texts_.at(last->second)) + kGap + half, beside.Y};
    }
    lastOn_[target->Name] = name;
    while (Crowded(at, half)) {
      at.Y -= kStacked;
    }
    return at;
  }

  // How far below a node of the row its words stand: kBelow, or further
  // when the structure's own pointers stand lower than kBelow allows for (the
  // cursor list's Free, under its tall slots), so that a word's arrow shows.
  double Below(Point node) const {
    double below = kBelow;
    for (const auto& [name, place] : places_) {
      const double depth = node.Y - place.Y;
      if (name.starts_with('p') && depth > 0 && depth < kPointerDepth) {
        below = std::max(below, depth + kPointerClear);
      }
    }
    return below;
  }

  const DotStatement& Added(const std::string& name) const {
    return *std::find_if(added_.begin(), added_.end(),
                         [&](const DotStatement& statement) { return statement.Name == name; });
  }

  // Whether a word `half` inches either side of `at` would touch a node of
  // the picture, one of the picture's arrows between two placed nodes (such
  // as the line that closes a ring), or a word or mark added before it.
  bool Crowded(Point at, double half) const {
    const auto nearNode = [&](const DotStatement& statement) {
      return statement.Position.has_value() &&
             std::abs(statement.Position->X - at.X) < kClearAcross &&
             std::abs(statement.Position->Y - at.Y) < kClearDown;
    };
    const auto nearWord = [&](const DotStatement& statement) {
      return statement.Position.has_value() &&
             std::abs(statement.Position->X - at.X) <
                 half + HalfWidth(texts_.at(statement.Name)) + kApart &&
             std::abs(statement.Position->Y - at.Y) < kClearDown;
    };
    return std::any_of(model_.Statements.begin(), model_.Statements.end(), nearNode) ||
           std::any_of(added_.begin(), added_.end() - 1, nearWord) || OnALine(at, half);
  }

  // Whether a straight arrow between two placed nodes of the picture runs
  // through a word `half` inches either side of `at`.
  bool OnALine(Point at, double half) const {
    constexpr int kSamples = 32;
    for (const DotStatement& edge : model_.Statements) {
      const auto tail = places_.find(NodeOf(edge.Name));
      const auto head = places_.find(NodeOf(edge.Head));
      if (edge.Type != DotStatement::Kind::kEdge || tail == places_.end() ||
          head == places_.end()) {
        continue;
      }
      for (int i = 0; i <= kSamples; ++i) {
        const double along = static_cast<double>(i) / kSamples;
        const double x = tail->second.X + (head->second.X - tail->second.X) * along;
        const double y = tail->second.Y + (head->second.Y - tail->second.Y) * along;
        if (std::abs(x - at.X) < half && std::abs(y - at.Y) < kLineClear) {
          return true;
        }
      }
    }
    return false;
  }

  bool Row() const { return model_.GraphAttributes.find("rankdir=LR") != std::string::npos; }

  // Places the node added last, which reads `text`, right of the word `beside`.
  void PlaceBeside(const std::string& beside, std::string_view text) {
    if (const auto fitted = beside_.find(beside); fitted != beside_.end()) {
      added_.back().Position = fitted->second;
      texts_.emplace(added_.back().Name, text);
      return;
    }
    for (const DotStatement& word : added_) {
      if (word.Name == beside && word.Position.has_value()) {
        const double across =
            Row() ? HalfWidth(texts_.at(beside)) + kGap + HalfWidth(text) : kBeside;
        added_.back().Position = Point{word.Position->X + across, word.Position->Y};
        texts_.emplace(added_.back().Name, text);
        return;
      }
    }
  }

  const DotModel& model_;
  const Overlay& overlay_;
  const Overlay* before_;
  std::map<std::uintptr_t, const DotStatement*> nodes_;
  std::vector<DotStatement> added_;
  std::map<std::uintptr_t, std::string> ghosts_;
  std::map<std::string, int> on_;                     // words stacked under each node
  std::map<std::string, std::string> texts_;          // each word's and mark's text, by its name
  std::map<std::string, std::string> lastOn_;         // the word added last on each node
  std::map<std::string, Point, std::less<>> places_;  // the picture's placed nodes
  std::optional<WordFitter> fitter_;                  // for a picture whose words are fitted
  std::map<std::string, Point> beside_;  // where the mark of each fitted loose word stands
  std::vector<std::string> words_;
  double left_ = 0;
  double bottom_ = 0;
  int loose_ = 0;
  int words_made_ = 0;
  unsigned marks_ = 0;
};

}  // namespace

Picture WithOverlay(Picture structure, const Overlay& overlay, const Overlay* before) {
  Painter painter(structure.Model, overlay, before);
  for (const Overlay::Pointer& pointer : overlay.Pointers) {
    painter.Paint(pointer);
  }
  for (const Overlay::Reference& reference : overlay.References) {
    painter.Paint(reference);
  }
  const std::string words = painter.Words();
  structure.Model.Marks |= painter.Marks();
  std::vector<DotStatement> added = std::move(painter).Added();
  structure.Model.Statements.insert(structure.Model.Statements.end(),
                                    std::make_move_iterator(added.begin()),
                                    std::make_move_iterator(added.end()));
  if (!words.empty()) {
    const std::size_t changes = structure.Alt.find(kChangesHeading);
    structure.Alt.insert(changes == std::string::npos ? structure.Alt.size() : changes,
                         "; " + words);
  }
  structure.Dot = structure.Model.Text();
  return structure;
}

}  // namespace ds::draw
