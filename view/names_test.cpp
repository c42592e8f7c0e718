// Naming what a step's variables point at: the record, the structure's own
// pointers, its nodes and their fields, for lists caught half way through a
// change; and a whole call named step by step.

#include "view/names.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "containers/linked/linked_list.h"
#include "containers/linked/linked_queue.h"
#include "view/linked_list_view.h"
#include "view/linked_queue_view.h"
#include "view/step_namer.h"

namespace ds::view {
namespace {

using stepping::AddressOf;

// Three nodes, 1, 2 and 3, linked as each case says, and a list record.
struct Nodes {
  Node One{1, nullptr, nullptr};
  Node Two{2, nullptr, nullptr};
  Node Three{3, nullptr, nullptr};
  LinkedListRec List{};
};

// The name each shown address gets, in order, "-" for none.
template <typename Structure>
std::string NamesOf(const Structure& structure, const Shown& shown,
                    const std::vector<std::uintptr_t>& freed = {}) {
  stepping::Step step;
  step.Freed = freed;
  Names<Structure>()(step, shown, structure, "list");
  std::string names;
  for (const std::uintptr_t address : shown) {
    const std::string* name = step.NameOf(address);
    names += (names.empty() ? "" : "; ") + (name == nullptr ? std::string("-") : *name);
  }
  return names;
}

TEST(NamesTest, AListIsNamedAlongNextAsFarAsItsLinksReach) {
  struct Case {
    const char* What;
    void (*Link)(Nodes&);
    std::vector<std::uintptr_t> (*Shown)(const Nodes&);
    std::vector<std::uintptr_t> (*Freed)(const Nodes&);
    const char* Expected;
  };
  const auto none = [](const Nodes&) { return std::vector<std::uintptr_t>{}; };
  const Case cases[] = {
      {"the record shares its address with Head: the record's name wins",
       [](Nodes& n) { n.List.Head = &n.One; },
       [](const Nodes& n) {
         return Shown{AddressOf(&n.List), AddressOf(&n.List.Current), AddressOf(&n.One),
                      AddressOf(&n.One.Next), AddressOf(&n.One.Prev)};
       },
       none, "list; Current; node 1; 1.Next; 1.Prev"},
      {"a node only a Prev reaches, as a new node is before Head is set, is no node of the "
       "list yet",
       [](Nodes& n) {
         n.List.Head = &n.One;
         n.One.Prev = &n.Two;
       },
       [](const Nodes& n) {
         return Shown{AddressOf(&n.Two), AddressOf(&n.Two.Next)};
       },
       none, "-; -"},
      {"a cycle along Next is walked once round",
       [](Nodes& n) {
         n.List.Head = &n.One;
         n.One.Next = &n.Two;
         n.Two.Next = &n.One;
       },
       [](const Nodes& n) {
         return Shown{AddressOf(&n.Two), AddressOf(&n.Two.Next), AddressOf(&n.Three)};
       },
       none, "node 2; 2.Next; -"},
      {"a freed node is not read: the walk stops at it",
       [](Nodes& n) {
         n.List.Head = &n.One;
         n.One.Next = &n.Two;
         n.Two.Next = &n.Three;
       },
       [](const Nodes& n) {
         return Shown{AddressOf(&n.One), AddressOf(&n.Two), AddressOf(&n.Two.Next),
                      AddressOf(&n.Three)};
       },
       [](const Nodes& n) { return std::vector<std::uintptr_t>{AddressOf(&n.Two)}; },
       "node 1; -; -; -"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.What);
    Nodes nodes;
    test.Link(nodes);
    EXPECT_EQ(NamesOf(nodes.List, test.Shown(nodes), test.Freed(nodes)), test.Expected);
  }
}

// A class's object is no variable of its copies: its first member, Head,
// is named as itself.
TEST(NamesTest, AClassIsNotNamedButARecordIs) {
  LinkedList list;
  list.Insert(4);
  EXPECT_EQ(NamesOf(list, {AddressOf(&list.Head), AddressOf(list.Head)}), "Head; node 4");
  LinkedQueueRec queue{};
  Init(&queue);
  Enqueue(&queue, 7);
  EXPECT_EQ(NamesOf(queue, {AddressOf(&queue), AddressOf(&queue.Tail), AddressOf(queue.Head),
                            AddressOf(&queue.Head->Next)}),
            "list; Tail; node 7; 7.Next");
  Clear(&queue);
}

// A step after a change that shows no address asks the views nothing; the
// next step that asks must still tell them of the change, or a view would
// name from the walk it kept from before it.
TEST(StepNamerTest, AViewIsToldOfAChangeMadeAtAStepThatAskedItNothing) {
  std::vector<bool> told;
  StepNamer namer([&](stepping::Step& step, const Shown&) { told.push_back(step.Changed); });
  const auto stepShowing = [](bool changed, std::vector<std::uintptr_t> pointers) {
    stepping::Step step;
    step.Changed = changed;
    stepping::FrameState& frame = step.Frames.emplace_back();
    for (const std::uintptr_t address : pointers) {
      stepping::Variable& variable = frame.Variables.emplace_back();
      variable.Name = "node";
      variable.IsPointer = true;
      variable.Pointer = address;
    }
    return step;
  };
  for (stepping::Step step : {stepShowing(true, {0x1000}), stepShowing(false, {0x1000, 0x2000}),
                              stepShowing(true, {}), stepShowing(false, {0x3000})}) {
    namer.Name(step);
  }
  // The second step asks for 0x2000 alone, as nothing changed since the
  // first; the fourth is told of the third's change.
  EXPECT_EQ(told, (std::vector<bool>{true, false, true}));
}

}  // namespace
}  // namespace ds::view
