// Every picture of every step says what memory holds: random scripts of
// every structure, in each of its forms, stepped call by call, each step's
// picture read against the nodes and the call's variables as they stand
// while the call is under way, and its terminal drawing against the picture.

#include <gtest/gtest.h>
#include <rapidcheck.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <iostream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "containers/linked/linked_queue.h"
#include "containers/linked/linked_stack.h"
#include "containers/linked/node.h"
#include "draw/dot_writer.h"
#include "draw/overlay.h"
#include "draw/sequence.h"
#include "play/session.h"
#include "tree/search_tree.h"

namespace ds::play {
namespace {

using draw::DotStatement;
using stepping::AddressOf;

// A link field of a node: its name in the pictures and where it lies in
// the node.
struct Link {
  std::string_view Field;
  std::uintptr_t Offset = 0;
};

template <typename NodeType>
Link LinkOf(std::string_view field, NodeType* NodeType::*member) {
  const NodeType node{};
  return {field, AddressOf(&(node.*member)) - AddressOf(&node)};
}

// How the nodes of a linked structure lie in memory, for reading their
// links as the pictures draw them. A structure of arrays has no row: its
// pictures are read for their variables and their terminal drawing only.
struct Layout {
  std::string_view Structure;
  std::string_view NodePointer;  // the type of a pointer to one, as the code spells it
  std::vector<Link> Links;
};

const std::vector<Layout>& Layouts() {
  static const std::vector<Layout> kLayouts{
      {"linked-list", "Node*", {LinkOf("Next", &Node::Next), LinkOf("Prev", &Node::Prev)}},
      {"sentinel-list", "Node*", {LinkOf("Next", &Node::Next), LinkOf("Prev", &Node::Prev)}},
      {"linked-queue", "QueueNode*", {LinkOf("Next", &QueueNode::Next)}},
      {"linked-stack", "StackNode*", {LinkOf("Next", &StackNode::Next)}},
      {"search-tree",
       "TreeNode*",
       {LinkOf("Left", &TreeNode::Left), LinkOf("Right", &TreeNode::Right)}},
  };
  return kLayouts;
}

const Layout* LayoutOf(std::string_view structure) {
  for (const Layout& layout : Layouts()) {
    if (layout.Structure == structure) {
      return &layout;
    }
  }
  return nullptr;
}

// The link a live node holds in memory, read as the program reads it.
std::uintptr_t ReadLink(std::uintptr_t node, const Link& link) {
  const void* value = nullptr;
  // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast,performance-no-int-to-ptr)
  std::memcpy(&value, reinterpret_cast<const void*>(node + link.Offset), sizeof value);
  return AddressOf(value);
}

// "Node*" as "const Node *".
std::string Plain(std::string_view type) {
  if (type.starts_with("const ")) {
    type.remove_prefix(6);
  }
  std::string plain;
  std::copy_if(type.begin(), type.end(), std::back_inserter(plain),
               [](char c) { return c != ' '; });
  return plain;
}

std::string_view NodeOf(std::string_view end) { return end.substr(0, end.find(':')); }

// A step's picture as a graph: its nodes by name, and where each edge ends
// once the corners a link is drawn round are passed.
class Drawn {
 public:
  explicit Drawn(const draw::DotModel& model) {
    for (const DotStatement& statement : model.Statements) {
      if (statement.Type == DotStatement::Kind::kNode) {
        nodes_.emplace(statement.Name, &statement);
        if (const std::uintptr_t address = Address(statement)) {
          named_.emplace(address, statement.Name);
        }
      } else if (statement.Type == DotStatement::Kind::kEdge) {
        edges_.push_back(&statement);
        if (statement.Field == draw::kContinued) {
          continued_.emplace(std::string(NodeOf(statement.Name)), &statement);
        }
      }
    }
  }

  // The address of the live node `node` draws, or 0 (a mark, a ghost, a word).
  static std::uintptr_t Address(const DotStatement& node) {
    return draw::AddressOfIdentity(node.Facts.Identity);
  }

  const DotStatement* Node(std::string_view name) const {
    const auto found = nodes_.find(std::string(NodeOf(name)));
    return found == nodes_.end() ? nullptr : found->second;
  }
  // The name of the node drawn for the live node at `address`, or empty.
  std::string NameOf(std::uintptr_t address) const {
    const auto found = named_.find(address);
    return found == named_.end() ? "" : found->second;
  }
  const std::map<std::uintptr_t, std::string>& Live() const { return named_; }
  // Whether it draws a link of a live node.
  bool DrawsLinks() const {
    return std::any_of(edges_.begin(), edges_.end(), [&](const DotStatement* edge) {
      const DotStatement* tail = Node(edge->Name);
      return !edge->Field.empty() && edge->Field != draw::kContinued && tail != nullptr &&
             Address(*tail) != 0;
    });
  }

  // Where `edge` ends, round every corner.
  const DotStatement* HeadOf(const DotStatement& edge) const {
    std::string head(NodeOf(edge.Head));
    for (std::size_t corners = 0; corners <= continued_.size(); ++corners) {
      const auto next = continued_.find(head);
      if (next == continued_.end()) {
        break;
      }
      head = NodeOf(next->second->Head);
    }
    return Node(head);
  }

  // The edges from node `from` drawn as the link `field` (a link's, with
  // its field) or, with an empty field, an arrow of a word.
  std::vector<const DotStatement*> From(std::string_view from, std::string_view field) const {
    std::vector<const DotStatement*> found;
    for (const DotStatement* edge : edges_) {
      if (NodeOf(edge->Name) == from && edge->Field == field) {
        found.push_back(edge);
      }
    }
    return found;
  }

  // The word a variable is drawn as: "found", "link = \"m\".Left".
  // A word's label is markup, or quoted where the picture fits its words.
  const DotStatement* Word(const std::string& text) const {
    const std::string markup = "shape=plaintext label=<" + draw::LabelMarkup(text) + ">";
    const std::string quoted = "shape=plaintext label=" + draw::QuotedLabel(text) + " ";
    for (const auto& [name, node] : nodes_) {
      if (name.starts_with('v') &&
          (node->Attributes.starts_with(markup) || node->Attributes.starts_with(quoted))) {
        return node;
      }
    }
    return nullptr;
  }

 private:
  std::map<std::string, const DotStatement*> nodes_;
  std::map<std::uintptr_t, std::string> named_;
  std::vector<const DotStatement*> edges_;
  std::map<std::string, const DotStatement*> continued_;
};

bool IsGhostOf(const DotStatement& node, std::uintptr_t address) {
  return node.Facts.Content == draw::GhostOf(draw::IdentityOfAddress(address));
}

bool SaysFreed(const DotStatement& node, std::uintptr_t address) {
  return IsGhostOf(node, address) || node.Attributes.find("label=\"freed\"") != std::string::npos;
}

// What a link read from memory is drawn as, or why not: the node at its
// address, null, the freed node's ghost, or a mark for a node not drawn.
std::string LinkProblem(const Drawn& drawn, const DotStatement& head, std::uintptr_t value,
                        const stepping::Step& step) {
  const std::uintptr_t drawnAt = Drawn::Address(head);
  const std::string& caption = head.Facts.Caption;
  if (drawnAt != 0) {
    return drawnAt == value ? "" : "drawn to another node";
  }
  if (caption == "null") {
    return value == 0 ? "" : "drawn as null, holding a node";
  }
  if (caption == "freed" || head.Facts.Content.starts_with("ghost of ")) {
    return step.IsFreed(value) && SaysFreed(head, value) ? "" : "drawn as freed";
  }
  if (caption == "?" || caption == "dangling") {
    return value != 0 && drawn.NameOf(value).empty() && !step.IsFreed(value)
               ? ""
               : "drawn as a node not drawn";
  }
  return "drawn to " + head.Name;
}

// The pictures' words for the variables of a step: the innermost call's
// by their names, each outer call's numbered from the outermost.
std::string VariableName(const stepping::Step& step, std::size_t frame,
                         const stepping::Variable& variable) {
  std::string name(variable.Name);
  return frame + 1 == step.Frames.size() ? name : name + "#" + std::to_string(frame + 1);
}

// What the checks at one step found wrong, one line each.
class Checker {
 public:
  Checker(const Layout* layout, const stepping::Step& step, const draw::Picture& picture,
          const std::set<std::uintptr_t>& seen)
      : layout_(layout), step_(step), drawn_(picture.Model), seen_(seen) {
    if (picture.Model.Words.has_value()) {
      fieldPorts_ = picture.Model.Words->FieldPorts;
    }
  }

  std::string Problems() {
    if (layout_ != nullptr) {
      CheckLinks();
    } else if (drawn_.DrawsLinks()) {
      Fail("draws links the test cannot read: give the structure a layout");
    }
    for (std::size_t frame = 0; frame < step_.Frames.size(); ++frame) {
      for (const stepping::Variable& variable : step_.Frames[frame].Variables) {
        const std::string name = VariableName(step_, frame, variable);
        if (variable.IsReference) {
          CheckReference(name, variable);
        } else if (variable.IsPointer) {
          CheckPointer(name, variable);
        }
      }
    }
    return problems_;
  }

 private:
  void Fail(const std::string& problem) { problems_ += problem + "\n"; }

  // Each link drawn is the link memory holds, and each link memory holds
  // between two drawn nodes is drawn.
  void CheckLinks() {
    for (const auto& [address, name] : drawn_.Live()) {
      const std::string caption = drawn_.Node(name)->Facts.Caption;
      if (step_.IsFreed(address)) {
        Fail("node " + caption + " is drawn though the call freed it");
        continue;  // and never read
      }
      for (const Link& link : layout_->Links) {
        const std::uintptr_t value = ReadLink(address, link);
        const std::string what = caption + "." + std::string(link.Field);
        const std::vector<const DotStatement*> edges = drawn_.From(name, link.Field);
        if (edges.size() > 1) {
          Fail(what + " is drawn " + std::to_string(edges.size()) + " times");
        }
        for (const DotStatement* edge : edges) {
          const DotStatement* head = drawn_.HeadOf(*edge);
          if (head == nullptr) {
            Fail(what + " ends on no node");
          } else if (const std::string problem = LinkProblem(drawn_, *head, value, step_);
                     !problem.empty()) {
            Fail(what + " is " + problem);
          }
        }
        if (edges.empty() && !drawn_.NameOf(value).empty() && !step_.IsFreed(value)) {
          Fail(what + " links two drawn nodes and is not drawn");
        }
      }
    }
  }

  // The arrows drawn from the word `text`: none when no such word is drawn.
  std::vector<const DotStatement*> ArrowsOf(const std::string& text) const {
    const DotStatement* word = drawn_.Word(text);
    return word == nullptr ? std::vector<const DotStatement*>{} : drawn_.From(word->Name, "");
  }

  // A pointer's arrow ends on the node it holds, on null, or on the ghost
  // of the node the call freed; a pointer to a node of the structure's
  // kind that is alive and was seen in this call is drawn with its node.
  void CheckPointer(const std::string& name, const stepping::Variable& variable) {
    const std::vector<const DotStatement*> arrows = ArrowsOf(name);
    const std::uintptr_t address = variable.Pointer;
    const std::string node = drawn_.NameOf(address);
    const bool designates = address == 0 || !node.empty() || step_.IsFreed(address);
    if (arrows.size() != (designates ? 1U : 0U)) {
      Fail(name + " has " + std::to_string(arrows.size()) + " arrows");
      return;
    }
    const bool held = layout_ != nullptr && Plain(variable.Type) == layout_->NodePointer &&
                      seen_.contains(address) && !step_.IsFreed(address);
    if (held && node.empty()) {
      Fail(name + " holds a live node that is not drawn");
    }
    if (arrows.empty()) {
      return;
    }
    const DotStatement* head = drawn_.Node(arrows.front()->Head);
    const bool right = head != nullptr &&
                       (address == 0 ? head->Attributes.find("label=\"null\"") != std::string::npos
                        : step_.IsFreed(address) ? SaysFreed(*head, address)
                                                 : head->Name == node);
    if (!right) {
      Fail(name + "'s arrow ends on " + (head == nullptr ? "nothing" : head->Name));
    }
  }

  // A reference named as a node's field ("\"m\".Left") ends on that node,
  // whose field lies at the address the reference refers to, marked with
  // the field's name; one named as a pointer the picture draws ("Head"),
  // on that pointer's word.
  void CheckReference(const std::string& name, const stepping::Variable& variable) {
    const std::string* referent = step_.NameOf(variable.Refers);
    if (referent == nullptr) {
      return;  // it refers to what the structure does not name: the words leave it
    }
    const std::string text = name + " = " + *referent;
    const std::vector<const DotStatement*> arrows = ArrowsOf(text);
    const std::size_t dot = referent->rfind('.');
    if (dot == std::string::npos) {
      if (drawn_.Node("p" + *referent) != nullptr &&
          (arrows.size() != 1 || NodeOf(arrows.front()->Head) != "p" + *referent)) {
        Fail(text + " does not end on the pointer's word");
      }
      return;
    }
    if (layout_ == nullptr) {
      return;
    }
    const std::string field = referent->substr(dot + 1);
    for (const auto& [address, node] : drawn_.Live()) {
      for (const Link& link : layout_->Links) {
        if (link.Field == field && address + link.Offset == variable.Refers) {
          // On the node, named by the field's label, or on the port where
          // the field's link leaves it, where the picture has such ports.
          const auto port = fieldPorts_.find(field);
          const bool right =
              arrows.size() == 1 && NodeOf(arrows.front()->Head) == node &&
              (port != fieldPorts_.end()
                   ? arrows.front()->Head == node + ":" + port->second
                   : arrows.front()->Attributes.find("label=<" + field + ">") != std::string::npos);
          if (!right) {
            Fail(text + " does not end on its node's " + field);
          }
          return;
        }
      }
    }
    Fail(text + " refers to no field of a drawn node");
  }

  const Layout* layout_;
  const stepping::Step& step_;
  Drawn drawn_;
  const std::set<std::uintptr_t>& seen_;
  std::map<std::string, std::string> fieldPorts_;  // field -> the port its link leaves by
  std::string problems_;
};

// The words of a terminal drawing, the pointers' line left out: what the
// nodes drawn in it read.
std::multiset<std::string> TerminalWords(const std::vector<std::string>& drawing) {
  std::multiset<std::string> words;
  for (const std::string& line : drawing) {
    if (line.starts_with("pointers: ")) {
      continue;
    }
    std::string word;
    for (const char c : line + " ") {
      if (std::isalnum(static_cast<unsigned char>(c)) != 0) {
        word += c;
      } else if (!word.empty()) {
        words.insert(word);
        word.clear();
      }
    }
  }
  return words;
}

// Whether `line` is a box's top or bottom edge in ASCII: "+---+   +---+".
bool IsEdge(const std::string& line) {
  return line.find("+-") != std::string::npos && line.find_first_not_of("+- ") == std::string::npos;
}

// The words a line of the terminal's drawing holds, each with the column it
// starts at, those joined by ", " kept together: "Head, Current".
std::vector<std::pair<std::size_t, std::string>> Groups(const std::string& line) {
  std::vector<std::pair<std::size_t, std::string>> groups;
  for (std::size_t at = line.find_first_not_of(' '); at != std::string::npos;) {
    std::size_t end = line.find(' ', at);
    while (end != std::string::npos && end > 0 && line[end - 1] == ',') {
      end = line.find(' ', end + 1);
    }
    groups.emplace_back(at, line.substr(at, end == std::string::npos ? end : end - at));
    at = end == std::string::npos ? end : line.find_first_not_of(' ', end);
  }
  return groups;
}

// Where the structure's own pointers stand in the terminal's drawing of a
// chain of boxes, by name: the label of the box whose arrow a name stands
// under, or what its own arrow points at ("null", "dangling"). Empty for a
// drawing that is no chain.
std::map<std::string, std::string> TerminalPointers(const std::vector<std::string>& drawing) {
  std::map<std::string, std::string> pointers;
  std::size_t row = 1;
  while (row + 1 < drawing.size() && !(IsEdge(drawing[row - 1]) && IsEdge(drawing[row + 1]))) {
    ++row;
  }
  if (row + 1 >= drawing.size()) {
    return pointers;
  }
  std::vector<std::size_t> bars;  // each box between two of them
  for (std::size_t at = 0; at < drawing[row].size(); ++at) {
    if (drawing[row][at] == '|') {
      bars.push_back(at);
    }
  }
  const auto boxAt = [&](std::size_t column) -> std::string {
    for (std::size_t i = 0; i + 1 < bars.size(); i += 2) {
      if (bars[i] < column && column < bars[i + 1]) {
        const std::string label = drawing[row].substr(bars[i] + 1, bars[i + 1] - bars[i] - 1);
        return label.substr(1, label.size() - 2);
      }
    }
    return "no box";
  };
  for (std::size_t line = row + 3; line < drawing.size(); ++line) {
    const std::string& text = drawing[line];
    if (const std::size_t arrow = text.find(" --> "); arrow != std::string::npos) {
      const std::string to = text.substr(arrow + 5);
      pointers.try_emplace(text.substr(0, arrow), to.ends_with("(dangling)") ? "dangling" : to);
      continue;
    }
    if (drawing[row + 2].find('^') == std::string::npos ||
        text.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ, ") !=
            std::string::npos) {
      break;
    }
    for (const auto& [start, group] : Groups(text)) {
      // A name stands centred under its arrow, as far left as the line allows.
      std::string box = "no arrow";
      const std::string& arrows = drawing[row + 2];
      for (std::size_t column = 0; column < arrows.size(); ++column) {
        const std::size_t half = (group.size() - 1) / 2;
        if (arrows[column] == '^' && start == (column > half ? column - half : 0)) {
          box = boxAt(column);
        }
      }
      for (std::size_t from = 0; from < group.size();) {
        const std::size_t comma = group.find(", ", from);
        pointers.try_emplace(group.substr(from, comma - from), box);
        from = comma == std::string::npos ? comma : comma + 2;
      }
    }
  }
  return pointers;
}

// Where the picture's own pointers stand, by name, as TerminalPointers
// gives them.
std::map<std::string, std::string> PicturePointers(const draw::DotModel& model) {
  const Drawn drawn(model);
  std::map<std::string, std::string> pointers;
  for (const DotStatement& word : model.Statements) {
    if (word.Type != DotStatement::Kind::kNode || word.Name != "p" + word.Facts.Caption) {
      continue;
    }
    for (const DotStatement* arrow : drawn.From(word.Name, "")) {
      if (const DotStatement* head = drawn.Node(arrow->Head)) {
        pointers.emplace(word.Facts.Caption, head->Facts.Caption);
      }
    }
  }
  return pointers;
}

// The terminal's drawing of step `index` says what its picture says: each
// live node of a linked structure drawn in the one is drawn in the other
// (a value drawn on n nodes is written at least n times), and the changed
// words are the picture's.
std::string TerminalProblems(const Session& session, const Layout* layout, std::size_t index,
                             const draw::Picture& picture) {
  const ShownStep shown = session.StepOf(index);
  std::string problems;
  std::multiset<std::string> words = TerminalWords(shown.Drawing);
  for (const DotStatement& node : picture.Model.Statements) {
    if (layout == nullptr || node.Type != DotStatement::Kind::kNode || Drawn::Address(node) == 0) {
      continue;
    }
    // A key or character unquoted: "\"m\"" is m, 'a' is a.
    std::string caption = node.Facts.Caption;
    if (caption.size() > 1 && (caption.front() == '"' || caption.front() == '\'')) {
      caption = caption.substr(1, caption.size() - 2);
    }
    if (const auto word = words.find(caption); word != words.end()) {
      words.erase(word);
    } else {
      problems += "node " + node.Facts.Caption + " is missing from the terminal's drawing\n";
    }
  }
  const std::map<std::string, std::string> drawnPointers = PicturePointers(picture.Model);
  for (const auto& [name, where] : TerminalPointers(shown.Drawing)) {
    const auto drawn = drawnPointers.find(name);
    if (layout == nullptr) {
      break;  // a table of slots, whose indices are not read here
    }
    if (drawn != drawnPointers.end() && drawn->second != where) {
      problems += name + " is on " + drawn->second + " in the picture, on " + where +
                  " in the terminal's drawing\n";
    }
  }
  std::string changed;
  for (const Line& line : StepLines(shown)) {
    if (line.Text.starts_with(kChangesMark)) {
      changed += line.Text.substr(kChangesMark.size());
    }
  }
  if (changed != picture.Changes) {
    problems += "the terminal says changed: " + changed + ", the picture " + picture.Changes + "\n";
  }
  return problems;
}

// A command of the structure with an argument drawn for it: few values and
// keys, so that deletes and searches find what the inserts put in.
struct Call {
  std::size_t Command = 0;
  int Argument = 0;
};

std::string LineOf(const Command& command, int argument) {
  const std::string name = "step " + std::string(command.Name);
  const int small = argument % 6;
  switch (command.Argument) {
    case Takes::kNothing:
      return name;
    case Takes::kValue:
    case Takes::kDepth:
      return name + " " + std::to_string(small);
    case Takes::kKey:
    case Takes::kCharacter:
      return name + " " + std::string(1, static_cast<char>('a' + small));
    case Takes::kTwoVertices:
      return name + " " + std::to_string(small % 3 + 1) + " " +
             std::to_string(argument / 6 % 3 + 1);
  }
  return name;
}

struct Covered {
  std::size_t Scripts = 0;
  std::size_t Steps = 0;
};

// A session of `info` in `form` that draws, as the terminal shows it.
Options OptionsFor(const StructureInfo& info, Form form) {
  Options options;
  options.Structure = std::string(info.Name);
  options.ChosenForm = form;
  options.Draw = true;
  options.Charset = draw::Charset::kAscii;
  if (info.TakesVertexCount) {
    options.VertexCount = 3;
  }
  return options;
}

// Runs `lines` on a new session of `info` in `form`, and says what any
// step's picture or drawing gets wrong.
std::string Problems(const StructureInfo& info, Form form, const std::vector<std::string>& lines,
                     Covered& run) {
  const Layout* layout = LayoutOf(info.Name);
  Options options = OptionsFor(info, form);
  std::string problems;
  std::string line;
  std::set<std::uintptr_t> seen;        // the live nodes drawn at some step of the call
  std::vector<draw::Picture> pictures;  // of each step of the call, as it was made
  const Session* watched = nullptr;
  options.AtStep = [&](const stepping::Step& step, std::size_t index) {
    ++run.Steps;
    seen.insert(step.Made.begin(), step.Made.end());
    const draw::Picture& picture = pictures.emplace_back(watched->StepPicture(index));
    if (const std::string found = Checker(layout, step, picture, seen).Problems(); !found.empty()) {
      problems += line + ", step " + std::to_string(index + 1) + ":\n" + found + picture.Dot;
    }
    const Drawn drawn(picture.Model);
    for (const auto& [address, name] : drawn.Live()) {
      seen.insert(address);
    }
    for (const std::uintptr_t freed : step.Freed) {
      seen.erase(freed);
    }
  };
  Session session(options);
  watched = &session;
  session.Start();
  std::string script;  // the lines run before this one
  for (const std::string& next : lines) {
    script += line.empty() ? "" : line + "\n";
    line = next;
    seen.clear();
    pictures.clear();
    session.Run(line);
    if (pictures.size() != session.StepCount()) {
      return std::string(info.Name) + ", after\n" + script + line + ": " +
             std::to_string(session.StepCount()) + " steps, " + std::to_string(pictures.size()) +
             " watched\n";
    }
    for (std::size_t index = 0; index < session.StepCount(); ++index) {
      if (const std::string found = TerminalProblems(session, layout, index, pictures[index]);
          !found.empty()) {
        problems += line + ", step " + std::to_string(index + 1) + ":\n" + found;
      }
    }
    if (!problems.empty()) {
      return std::string(info.Name) + ", after\n" + script + problems;
    }
  }
  ++run.Scripts;
  return problems;
}

TEST(PictureMemoryTest, EveryStepOfEveryScriptIsDrawnAsMemoryHoldsIt) {
  for (const StructureInfo& info : Structures()) {
    for (const Form form : {Form::kRecord, Form::kClass}) {
      if ((form == Form::kRecord && !info.HasRecord) || (form == Form::kClass && !info.HasClass)) {
        continue;
      }
      const std::vector<Command> commands = Session(OptionsFor(info, form)).Played().Commands();
      Covered run;
      const bool passed = rc::check(std::string(info.Name), [&] {
        const auto calls = *rc::gen::container<std::vector<Call>>(rc::gen::build<Call>(
            rc::gen::set(&Call::Command, rc::gen::inRange<std::size_t>(0, commands.size())),
            rc::gen::set(&Call::Argument, rc::gen::inRange(0, 36))));
        std::vector<std::string> lines;
        for (const Call& call : calls) {
          lines.push_back(LineOf(commands[call.Command], call.Argument));
        }
        if (const std::string problems = Problems(info, form, lines, run); !problems.empty()) {
          RC_FAIL(problems);
        }
      });
      EXPECT_TRUE(passed) << info.Name;
      std::cout << info.Name << (form == Form::kRecord ? " (record)" : " (class)") << ": "
                << run.Scripts << " scripts, " << run.Steps << " steps\n";
    }
  }
}

// Scripts at which a step's picture or drawing once said what memory did
// not hold.
TEST(PictureMemoryTest, TheScriptsThatOnceFoundAFaultAreDrawnAsMemoryHoldsThem) {
  struct Case {
    const char* Structure;
    Form In;
    std::vector<std::string> Lines;
  };
  const Case cases[] = {
      // While Clear frees the list node by node, the next node's Prev still
      // holds the node just freed: drawn to a freed mark, not to a node
      // the picture leaves out.
      {"linked-list", Form::kClass, {"insert 0", "insert 0", "step clear"}},
      // Nil.Next still holds the node Clear freed first: the rest of the
      // ring, held by `next`, is drawn apart in the terminal as in the DOT.
      {"sentinel-list", Form::kClass, {"insert 1", "insert 0", "insert 0", "step clear"}},
      // A node made and not yet linked in is drawn in the terminal too.
      {"linked-stack", Form::kRecord, {"push a", "step push b"}},
      {"sentinel-list", Form::kClass, {"step insert 1"}},
      {"linked-queue", Form::kClass, {"step enqueue 1"}},
  };
  for (const Case& c : cases) {
    Covered run;
    EXPECT_EQ(Problems(*FindStructure(c.Structure), c.In, c.Lines, run), "") << c.Structure;
  }
}

}  // namespace
}  // namespace ds::play
