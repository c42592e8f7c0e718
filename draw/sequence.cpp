#include "draw/sequence.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "draw/dot_writer.h"
#include "draw/inks.h"

namespace ds::draw {
namespace {

// A new node's or slot's mark.
std::string NewMark() {
  return std::string(" color=\"") + kNewInk + "\" fontcolor=\"" + kNewInk + "\" penwidth=2";
}
// A change's mark on a link or a field's cell.
std::string ChangedMark() { return std::string(" color=\"") + kChangedInk + "\" penwidth=2"; }
std::string Ghost() {
  return std::string("shape=box style=\"dashed,rounded\" color=\"") + kGhostLine +
         "\" fontcolor=\"" + kMutedInk + "\" ";
}
// A ghost stands a little below its old place when a node has moved into
// that place, so that both stay readable; lower again while it would lie
// over another mark (a null), a few times at most.
constexpr double kGhostDrop = 0.45;
constexpr int kMostGhostDrops = 4;
// The words name this many changes at most, then count the rest.
constexpr std::size_t kMostChangesTold = 12;

// Adds a mark's attributes after the statement's own, which they override.
void Mark(DotStatement& statement, std::string_view mark) {
  statement.Attributes += statement.Attributes.empty() ? mark.substr(1) : mark;
}

bool IsAddress(const std::string& identity) { return !identity.empty() && identity[0] == '@'; }

// "n3" of "n3:next:e"; the port is what follows.
std::string_view NodeOf(std::string_view end) { return end.substr(0, end.find(':')); }
std::string_view PortOf(std::string_view end) {
  const std::size_t colon = end.find(':');
  return colon == std::string_view::npos ? std::string_view() : end.substr(colon);
}

std::string Renamed(const std::map<std::string, std::string, std::less<>>& renames,
                    std::string_view end) {
  const auto found = renames.find(NodeOf(end));
  return found == renames.end() ? std::string(end) : found->second + std::string(PortOf(end));
}

// What the marks compare: each node by name, and each link by its tail and
// field (or its place among its tail's arrows) with where it ends.
struct Facts {
  std::map<std::string, const DotStatement*, std::less<>> Nodes;  // by name
  std::map<std::string, const DotStatement*> Identities;          // by identity
  std::map<std::string, std::string> Links;                       // key -> the end's words
  std::vector<std::string> LinkKeys;                              // one for each edge, in order

  explicit Facts(const DotModel& model) {
    std::map<std::string, int, std::less<>> arrows;
    for (const DotStatement& statement : model.Statements) {
      if (statement.Type == DotStatement::Kind::kNode) {
        Nodes.emplace(statement.Name, &statement);
        if (!statement.Facts.Identity.empty()) {
          Identities.emplace(statement.Facts.Identity, &statement);
        }
      }
    }
    // The link that the line before ends round a corner on, which a
    // continued line from that corner carries on: a link drawn round
    // corners ends where its last line does, so that it is compared by the
    // node it reaches, never by a corner's words.
    std::string rounding;  // empty when the line before ends on no corner
    std::string corner;
    for (const DotStatement& statement : model.Statements) {
      if (statement.Type == DotStatement::Kind::kEdge && statement.Field == kContinued) {
        LinkKeys.emplace_back();
        if (!rounding.empty() && statement.Name == corner) {
          Links[rounding] = End(statement.Head);
          corner = statement.Head;
        } else {
          rounding.clear();
        }
      } else if (statement.Type == DotStatement::Kind::kEdge) {
        const std::string tail(NodeOf(statement.Name));
        // An undirected edge is known by its ends, an arrow by where it leaves.
        const std::string key =
            model.Kind == "graph"
                ? tail + "--" + std::string(NodeOf(statement.Head))
                : tail + "." +
                      (statement.Field.empty() ? "#" + std::to_string(arrows[tail]++)
                                               : statement.Field);
        Links[key] = End(statement.Head);
        LinkKeys.push_back(key);
        rounding = IsCorner(statement.Head) ? key : std::string();
        corner = statement.Head;
      }
    }
  }

  // Whether `end` is a corner of a line: a node of no identity, named
  // without a port.
  bool IsCorner(const std::string& end) const {
    const auto found = Nodes.find(end);
    return found != Nodes.end() && found->second->Facts.Identity.empty();
  }

  // Where an arrow ends, as compared: the node's identity or its words.
  std::string End(std::string_view head) const {
    const auto found = Nodes.find(NodeOf(head));
    if (found == Nodes.end()) {
      return std::string(head);
    }
    const NodeFacts& facts = found->second->Facts;
    return (facts.Identity.empty() ? facts.Caption : facts.Identity) + std::string(PortOf(head));
  }

  std::string Caption(std::string_view end) const {
    const auto found = Nodes.find(NodeOf(end));
    if (found == Nodes.end() || found->second->Facts.Caption.empty()) {
      return std::string(NodeOf(end));
    }
    return found->second->Facts.Caption;
  }

  bool HasNode(std::string_view name) const { return Nodes.contains(name); }
};

std::string LinkWords(const DotModel& model, const Facts& facts, const DotStatement& edge) {
  if (model.Kind == "graph") {
    return "new edge " + facts.Caption(edge.Name) + "-" + facts.Caption(edge.Head);
  }
  return facts.Caption(edge.Name) + (edge.Field.empty() ? "" : "." + edge.Field) + " now " +
         facts.Caption(edge.Head);
}

// "node 5" for a node the heap holds; an array's element, "source[2]",
// names itself.
std::string NodeWord(const NodeFacts& facts) {
  const bool element = facts.Caption.ends_with(']');
  return IsAddress(facts.Identity) && !element ? "node " + facts.Caption : facts.Caption;
}

// Whether some node of `model` stands within `near` inches of `at`.
bool Taken(const DotModel& model, Point at, double near) {
  for (const DotStatement& statement : model.Statements) {
    if (statement.Position.has_value() && std::abs(statement.Position->X - at.X) < near &&
        std::abs(statement.Position->Y - at.Y) < near) {
      return true;
    }
  }
  return false;
}

// Whether a ghost at `at` would lie over something of `model` (a mark, a
// node's edge): its box about a key and the word "freed" wide and a line
// high.
bool Covers(const DotModel& model, Point at) {
  constexpr double kHalfWide = 0.5;
  constexpr double kHalfHigh = 0.3;
  for (const DotStatement& statement : model.Statements) {
    if (statement.Position.has_value() && std::abs(statement.Position->X - at.X) < kHalfWide &&
        std::abs(statement.Position->Y - at.Y) < kHalfHigh) {
      return true;
    }
  }
  return false;
}

// The ghost of a node gone since the last picture: its old caption only,
// where it stood, or a little below when another node stands there now
// (in a row, below whatever stands there).
DotStatement Ghost(const DotStatement& gone, const DotModel& now) {
  DotStatement ghost;
  ghost.Type = DotStatement::Kind::kNode;
  ghost.Name = gone.Name;
  ghost.Attributes = Ghost() + "label=<" + LabelMarkup(gone.Facts.Caption) +
                     " <font point-size=\"9\">freed</font>>";
  ghost.Facts.Content = GhostOf(gone.Facts.Identity);
  if (gone.Position.has_value()) {
    ghost.Position = *gone.Position;
    if (Taken(now, *ghost.Position, kGhostDrop)) {
      ghost.Position->Y -= kGhostDrop;
      for (int drop = 1; drop < kMostGhostDrops && Covers(now, *ghost.Position); ++drop) {
        ghost.Position->Y -= kGhostDrop;
      }
    }
    // Below a row, the pointers' words stand under the nodes: the ghost
    // goes on down past them.
    const bool row = now.GraphAttributes.find("rankdir=LR") != std::string::npos;
    while (row && Taken(now, *ghost.Position, kGhostDrop)) {
      ghost.Position->Y -= kGhostDrop;
    }
  }
  return ghost;
}

// What a node holds now, in words: of contents told in parts ("4, Prev 3,
// Next 1"), the parts that changed ("Prev none").
std::string Changed(const std::string& before, const std::string& after) {
  const auto parts = [](const std::string& content) {
    std::vector<std::string> split;
    for (std::size_t start = 0; start <= content.size();) {
      const std::size_t end = std::min(content.find(", ", start), content.size());
      split.push_back(content.substr(start, end - start));
      start = end + 2;
    }
    return split;
  };
  const std::vector<std::string> was = parts(before);
  const std::vector<std::string> now = parts(after);
  if (was.size() != now.size() || was.front() != now.front()) {
    return after;
  }
  std::string changed;
  for (std::size_t i = 0; i < now.size(); ++i) {
    if (now[i] != was[i]) {
      changed += (changed.empty() ? "" : ", ") + now[i];
    }
  }
  return changed;
}

std::string Told(const std::vector<std::string>& changes) {
  std::string words;
  for (std::size_t i = 0; i < changes.size() && i < kMostChangesTold; ++i) {
    words += (i == 0 ? "" : "; ") + changes[i];
  }
  if (changes.size() > kMostChangesTold) {
    words += "; and " + std::to_string(changes.size() - kMostChangesTold) + " more";
  }
  return words;
}

// A node's change, marked, in words; empty when it did not change.
std::string NodeChange(DotStatement& node, const Facts& before, unsigned& marks) {
  const auto old = before.Identities.find(node.Facts.Identity);
  if (old == before.Identities.end()) {
    Mark(node, NewMark());
    marks |= kMarkNew;
    return "new " + NodeWord(node.Facts);
  }
  if (old->second->Facts.Content != node.Facts.Content) {
    Mark(node, ChangedMark());
    marks |= kMarkChanged;
    return NodeWord(old->second->Facts) + " now " +
           Changed(old->second->Facts.Content, node.Facts.Content);
  }
  return "";
}

// Whether the link `key` ends elsewhere than before, or is a new link of a
// node that was there before.
bool LinkChanged(const std::string& key, const std::string& tail, const Facts& before,
                 const Facts& now) {
  const auto old = before.Links.find(key);
  if (old != before.Links.end()) {
    return old->second != now.Links.at(key);
  }
  const auto node = before.Nodes.find(tail);
  return node != before.Nodes.end() && !node->second->Facts.Identity.empty();
}

// The undirected edges gone since the picture before: told, and drawn as
// grey dashed ghosts between their vertices, which stay.
void GoneEdges(const Facts& before, const Facts& now, std::vector<std::string>& changes,
               std::vector<DotStatement>& ghosts) {
  for (const std::string& key : before.LinkKeys) {
    if (!now.Links.contains(key)) {
      const std::size_t dash = key.find("--");
      changes.push_back("edge " + before.Caption(key.substr(0, dash)) + "-" +
                        before.Caption(key.substr(dash + 2)) + " gone");
      DotStatement gone;
      gone.Type = DotStatement::Kind::kEdge;
      gone.Name = key.substr(0, dash);
      gone.Head = key.substr(dash + 2);
      gone.Attributes = std::string("style=dashed color=\"") + kGhostLine + "\"";
      ghosts.push_back(std::move(gone));
    }
  }
}

// Marks in `model` what changed since `previous`, adds the ghosts, and
// gives the changes in words.
std::vector<std::string> MarkChanges(DotModel& model, const DotModel& previous) {
  const Facts before(previous);
  const Facts now(model);
  std::vector<std::string> changes;
  std::vector<DotStatement> ghosts;
  // Only a node of the heap is freed: a slot that leaves the picture (the
  // stack's slots past Top, shown only near it) is simply no longer drawn.
  for (const DotStatement& gone : previous.Statements) {
    if (gone.Type == DotStatement::Kind::kNode && IsAddress(gone.Facts.Identity) &&
        !now.Identities.contains(gone.Facts.Identity)) {
      changes.push_back(NodeWord(gone.Facts) + " freed");
      ghosts.push_back(Ghost(gone, model));
    }
  }
  std::size_t edge = 0;
  bool lastMarked = false;  // the link that a continued line goes on
  for (DotStatement& statement : model.Statements) {
    if (statement.Type == DotStatement::Kind::kNode && !statement.Facts.Identity.empty()) {
      if (std::string change = NodeChange(statement, before, model.Marks); !change.empty()) {
        changes.push_back(std::move(change));
      }
    } else if (statement.Type == DotStatement::Kind::kEdge) {
      const std::string& key = now.LinkKeys[edge++];
      if (statement.Field != kContinued) {
        lastMarked = LinkChanged(key, std::string(NodeOf(statement.Name)), before, now);
        if (lastMarked) {
          changes.push_back(LinkWords(model, now, statement));
        }
      }
      if (lastMarked) {
        Mark(statement, ChangedMark());
        model.Marks |= kMarkChanged;
      }
    }
  }
  if (model.Kind == "graph") {
    GoneEdges(before, now, changes, ghosts);
  }
  if (!ghosts.empty()) {
    model.Marks |= kMarkGhost;
  }
  model.Statements.insert(model.Statements.end(), ghosts.begin(), ghosts.end());
  return changes;
}

constexpr std::string_view kAlikeName = " <font point-size=\"9\">";
constexpr std::string_view kAlikeEnd = "</font>";

// Each node known by its address whose caption another such node carries
// too gets its name in the run after its label: "e @4" for n4, so that the
// picture tells which of them a pointer holds. Its label is the drawing's
// label=<...>, whose text holds no '>' of its own.
void TellAlikeApart(DotModel& model) {
  std::map<std::string, int> carrying;
  for (const DotStatement& statement : model.Statements) {
    if (statement.Type == DotStatement::Kind::kNode && IsAddress(statement.Facts.Identity)) {
      ++carrying[statement.Facts.Caption];
    }
  }
  constexpr std::string_view kLabel = "label=<";
  for (DotStatement& statement : model.Statements) {
    if (statement.Type != DotStatement::Kind::kNode || !IsAddress(statement.Facts.Identity) ||
        carrying[statement.Facts.Caption] < 2) {
      continue;
    }
    const std::size_t label = statement.Attributes.find(kLabel);
    const std::size_t end = label == std::string::npos
                                ? std::string::npos
                                : statement.Attributes.find('>', label + kLabel.size());
    if (end != std::string::npos) {
      statement.Attributes.insert(
          end, std::string(kAlikeName) + "@" + statement.Name.substr(1) + std::string(kAlikeEnd));
    }
  }
}

}  // namespace

void Sequence::Name(DotModel& model) {
  std::map<std::string, std::string> names;
  std::map<std::string, std::string, std::less<>> renames;
  for (const DotStatement& statement : model.Statements) {
    if (statement.Type != DotStatement::Kind::kNode || !IsAddress(statement.Facts.Identity)) {
      continue;
    }
    const auto kept = names_.find(statement.Facts.Identity);
    std::string name = kept != names_.end() ? kept->second : "n" + std::to_string(++seen_);
    renames.emplace(statement.Name, name);
    names.emplace(statement.Facts.Identity, name);
  }
  for (DotStatement& statement : model.Statements) {
    if (statement.Type == DotStatement::Kind::kNode) {
      statement.Name = Renamed(renames, statement.Name);
    } else if (statement.Type == DotStatement::Kind::kEdge) {
      statement.Name = Renamed(renames, statement.Name);
      statement.Head = Renamed(renames, statement.Head);
    }
  }
  names_ = std::move(names);
  if (model.NamesAlike) {
    TellAlikeApart(model);
  }
}

void RenameAlike(Picture& picture,
                 const std::function<std::string(const std::string& identity)>& name) {
  bool renamed = false;
  for (DotStatement& statement : picture.Model.Statements) {
    if (statement.Type != DotStatement::Kind::kNode || !IsAddress(statement.Facts.Identity)) {
      continue;
    }
    const std::size_t from = statement.Attributes.find(kAlikeName);
    const std::size_t to = from == std::string::npos
                               ? std::string::npos
                               : statement.Attributes.find(kAlikeEnd, from + kAlikeName.size());
    if (to != std::string::npos) {
      const std::size_t start = from + kAlikeName.size();
      statement.Attributes.replace(start, to - start, name(statement.Facts.Identity));
      renamed = true;
    }
  }
  if (renamed) {
    picture.Dot = picture.Model.Text();
  }
}

Picture Sequence::Next(Picture picture) { return Marked(std::move(picture), nullptr); }

Picture Sequence::Next(Picture picture, Picture& unmarked) {
  return Marked(std::move(picture), &unmarked);
}

Picture Sequence::Marked(Picture picture, Picture* unmarked) {
  DotModel& model = picture.Model;
  Name(model);
  if (unmarked != nullptr) {
    *unmarked = picture;
    unmarked->Dot = model.Text();
  }
  if (previous_.has_value()) {
    picture.Changes = Told(MarkChanges(model, *previous_));
    if (!picture.Changes.empty()) {
      picture.Alt += kChangesHeading + picture.Changes;
    }
  }
  previous_ = model;
  picture.Dot = model.Text();
  return picture;
}

}  // namespace ds::draw
