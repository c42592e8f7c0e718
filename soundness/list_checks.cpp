// The checks of the three lists with a cursor: the cursor list, the linked
// list in both forms, and the sentinel list. Each step is applied to the
// structures and to a ListModel; after it, every result must have agreed and
// every link must be where the model says.

#include <algorithm>
#include <deque>
#include <optional>
#include <set>
#include <sstream>
#include <string>

#include "containers/array/cursor_list.h"
#include "containers/linked/linked_list.h"
#include "containers/linked/sentinel_list.h"
#include "soundness/list_model.h"
#include "soundness/steps.h"
#include "testing/capture.h"
#include "testing/record_form.h"

namespace ds::soundness {
namespace {

using testing::RecordForm;
using testing::StderrOf;
using testing::StdoutOf;

std::string Describe(const ListStep& step) {
  std::ostringstream text;
  text << step;
  return text.str();
}

// ----- The cursor list -----

// The model adds where each value lives: slots_[i] holds Values()[i], and the
// free chain hands out its front and takes freed slots back at its front.
struct CursorModel {
  ListModel list;
  std::vector<int> slots;
  std::deque<int> freeSlots{0, 1, 2, 3, 4};
  int cursorSlot = -1;  // the slot Current names, also after its value went
};

bool CursorChainsHold(const CursorList& record, const CursorModel& model, Checker& check) {
  check.ExpectEqual(record.Head, model.slots.empty() ? -1 : model.slots.front(), "Head");
  check.ExpectEqual(record.Free, model.freeSlots.empty() ? -1 : model.freeSlots.front(), "Free");
  std::set<int> seen;
  int previous = -1;
  int slot = record.Head;
  // A slot is read only once it has proved to be the one the model names: a
  // broken link may hold any index, inside the array or not.
  for (std::size_t i = 0; i < model.slots.size() && !check.Failed(); ++i) {
    if (!check.ExpectEqual(slot, model.slots[i], "slot on the list chain")) {
      return false;
    }
    check.ExpectEqual(record.Data[slot].Value, model.list.Values()[i], "value on the list chain");
    check.ExpectEqual(record.Data[slot].Prev, previous, "Prev on the list chain");
    seen.insert(slot);
    previous = slot;
    slot = record.Data[slot].Next;
  }
  check.ExpectEqual(slot, -1, "end of the list chain");
  slot = record.Free;
  for (std::size_t i = 0; i < model.freeSlots.size() && !check.Failed(); ++i) {
    if (!check.ExpectEqual(slot, model.freeSlots[i], "slot on the free chain")) {
      return false;
    }
    check.Expect(seen.insert(slot).second, "a slot on both chains");
    slot = record.Data[slot].Next;
  }
  check.ExpectEqual(slot, -1, "end of the free chain");
  check.ExpectEqual(seen.size(), std::size_t{5}, "slots on the two chains");
  if (model.list.CursorValid()) {
    const int expected = model.list.AtEnd() ? -1 : model.slots[model.list.Position()];
    check.ExpectEqual(record.Current, expected, "Current");
  } else {
    check.ExpectEqual(record.Current, model.cursorSlot, "Current after its slot was freed");
  }
  return !check.Failed();
}

std::string ExpectedCollectorLine(const CursorModel& model) {
  std::string line = "Garbage collector: ";
  for (const int slot : model.freeSlots) {
    line += std::to_string(slot) + ", ";
  }
  return line;
}

void ApplyToCursorList(const ListStep& step, CursorList& record, CursorModel& model,
                       Checker& check) {
  switch (step.op) {
    case ListOp::kInsert: {
      const bool full = model.freeSlots.empty();
      const std::string errors = StderrOf([&] { Insert(&record, step.value); });
      check.ExpectEqual(errors, full ? "List is full\n" : "", "standard error");
      if (!full) {
        model.list.Insert(step.value);
        model.slots.insert(model.slots.begin(), model.freeSlots.front());
        model.freeSlots.pop_front();
      }
      return;
    }
    case ListOp::kDelete:
      Delete(&record, step.value);
      if (const auto index = model.list.Delete(step.value)) {
        const auto position = static_cast<std::ptrdiff_t>(*index);
        model.freeSlots.push_front(model.slots[*index]);
        model.slots.erase(model.slots.begin() + position);
      }
      return;
    case ListOp::kSearch:
      check.ExpectEqual(Search(&record, step.value), model.list.Search(step.value), "Search");
      return;
    case ListOp::kCount:
      check.ExpectEqual(Count(&record), static_cast<int>(model.list.Size()), "Count");
      return;
    case ListOp::kIsEmpty:
      check.ExpectEqual(IsEmpty(&record), model.list.Size() == 0, "IsEmpty");
      return;
    case ListOp::kReset:
      Reset(&record);
      model.list.Reset();
      return;
    case ListOp::kReadAdvance:
      if (!model.list.CursorValid()) {
        return;
      }
      check.ExpectEqual(IsEnd(&record), model.list.AtEnd(), "IsEnd");
      if (!model.list.AtEnd()) {
        check.ExpectEqual(Read(&record), model.list.Read(), "Read");
        Advance(&record);
        model.list.Advance();
      }
      return;
    case ListOp::kClear:
      Clear(&record);
      model.list.Clear();
      model.slots.clear();
      model.freeSlots = {0, 1, 2, 3, 4};
      return;
    case ListOp::kReport: {
      const std::string report = StdoutOf([&] { Report(&record); });
      check.Expect(report.find("\n" + ExpectedCollectorLine(model) + "\n") != std::string::npos,
                   "the report's free chain: " + report);
      return;
    }
  }
}

// ----- The linked list, both forms -----

// Walks a doubly linked chain from `first` up to `end` (null for a list,
// the sentinel for a ring), checking values and Prev links against the model.
// Gives the last node (`end` for an empty chain) and the node under the
// cursor (`end` when the cursor is at the end), or nothing when the chain is
// shorter or longer than the model.
struct ChainWalk {
  const Node* last;
  const Node* atCursor;
};

std::optional<ChainWalk> WalkChain(const Node* first, const Node* end, const ListModel& model,
                                   Checker& check) {
  ChainWalk walk{end, end};
  const Node* node = first;
  for (std::size_t i = 0; i < model.Size() && !check.Failed(); ++i) {
    if (!check.Expect(node != end && node != nullptr, "the chain ends before the model does")) {
      return std::nullopt;
    }
    check.ExpectEqual(node->Value, model.Values()[i], "value");
    check.Expect(node->Prev == walk.last, "Prev is not the node before");
    if (i == model.Position()) {
      walk.atCursor = node;
    }
    walk.last = node;
    node = node->Next;
  }
  if (!check.Expect(node == end, "the chain goes on after the model ends")) {
    return std::nullopt;
  }
  return walk;
}

template <typename Form>
void NullEndedLinksHold(const Form& form, const ListModel& model, Checker& check) {
  const auto walk = WalkChain(form.Head, nullptr, model, check);
  if (walk && model.CursorValid()) {
    check.Expect(form.Current == walk->atCursor, "Current is not at the model's position");
  }
}

// Applies the step to every form; `forms` is called with a function to run
// on each of them.
template <typename Forms, typename Links>
void ApplyToLists(const ListStep& step, Forms&& forms, ListModel& model, Checker& check,
                  Links&& linksHold) {
  switch (step.op) {
    case ListOp::kInsert:
      forms([&](auto& form) { form.Insert(step.value); });
      model.Insert(step.value);
      break;
    case ListOp::kDelete:
      forms([&](auto& form) { form.Delete(step.value); });
      model.Delete(step.value);
      break;
    case ListOp::kSearch:
      forms([&](auto& form) {
        check.ExpectEqual(form.Search(step.value), model.Search(step.value), "Search");
      });
      break;
    case ListOp::kCount:
      forms([&](auto& form) {
        check.ExpectEqual(form.Count(), static_cast<int>(model.Size()), "Count");
      });
      break;
    case ListOp::kIsEmpty:
      forms([&](auto& form) { check.ExpectEqual(form.IsEmpty(), model.Size() == 0, "IsEmpty"); });
      break;
    case ListOp::kReset:
      forms([&](auto& form) { form.Reset(); });
      model.Reset();
      break;
    case ListOp::kReadAdvance:
      if (!model.CursorValid()) {
        break;
      }
      forms([&](auto& form) {
        check.ExpectEqual(form.IsEnd(), model.AtEnd(), "IsEnd");
        if (!model.AtEnd()) {
          check.ExpectEqual(form.Read(), model.Read(), "Read");
        }
        if (!check.Failed()) {
          form.Advance();
        }
      });
      // Only the sentinel list may advance from the end: on to the front.
      model.AtEnd() ? model.WrapToFront() : model.Advance();
      break;
    case ListOp::kClear:
      forms([&](auto& form) { form.Clear(); });
      model.Clear();
      break;
    case ListOp::kReport:
      break;  // compared by the caller, which knows the forms
  }
  forms([&](auto& form) { linksHold(form); });
}

// ----- The sentinel list -----

void RingHolds(const SentinelList& list, const ListModel& model, Checker& check) {
  const auto walk = WalkChain(list.Nil->Next, list.Nil, model, check);
  if (!walk) {
    return;
  }
  check.Expect(list.Nil->Prev == walk->last, "Nil's Prev is not the last node");
  if (model.CursorValid()) {
    check.Expect(list.Current == walk->atCursor, "Current is not at the model's position");
  }
}

}  // namespace

Verdict CheckCursorList(std::span<const ListStep> steps) {
  return CheckCursorList(steps, [](CursorList&) {});
}

Verdict CheckCursorList(std::span<const ListStep> steps,
                        const std::function<void(CursorList&)>& damage) {
  Checker check;
  CursorList record{};
  Init(&record);
  CursorModel model;
  CursorChainsHold(record, model, check);
  for (std::size_t i = 0; i < steps.size() && !check.Failed(); ++i) {
    check.AtStep(i, Describe(steps[i]));
    const int cursorBefore = record.Current;
    ApplyToCursorList(steps[i], record, model, check);
    if (!model.list.CursorValid() && steps[i].op == ListOp::kDelete) {
      model.cursorSlot = cursorBefore;
    }
    damage(record);
    CursorChainsHold(record, model, check);
  }
  return check.Result();
}

Verdict CheckLinkedList(std::span<const ListStep> steps) {
  Checker check;
  LinkedList object;
  RecordForm<LinkedListRec> record;
  ListModel model;
  const auto forms = [&](auto&& action) {
    action(object);
    action(record);
  };
  const auto linksHold = [&](const auto& form) { NullEndedLinksHold(form, model, check); };
  for (std::size_t i = 0; i < steps.size() && !check.Failed(); ++i) {
    check.AtStep(i, Describe(steps[i]));
    if (steps[i].op == ListOp::kReadAdvance && model.CursorValid() && model.AtEnd()) {
      continue;  // Read and Advance at the end are outside the contract here
    }
    ApplyToLists(steps[i], forms, model, check, linksHold);
    if (steps[i].op == ListOp::kReport && model.CursorValid()) {
      // A Current left on a freed node may share its address with a new one
      // in one form and not in the other, so only a defined cursor compares.
      const std::string classReport = StdoutOf([&] { object.Report(); });
      const std::string recordReport = StdoutOf([&] { record.Report(); });
      check.ExpectEqual(WithAddressesNumbered(classReport), WithAddressesNumbered(recordReport),
                        "the two forms' reports");
    }
  }
  return check.Result();
}

Verdict CheckSentinelList(std::span<const ListStep> steps) {
  Checker check;
  SentinelList sentinel;
  ListModel model;
  const auto forms = [&](auto&& action) { action(sentinel); };
  const auto linksHold = [&](const SentinelList& list) { RingHolds(list, model, check); };
  for (std::size_t i = 0; i < steps.size() && !check.Failed(); ++i) {
    check.AtStep(i, Describe(steps[i]));
    if (steps[i].op == ListOp::kReadAdvance && model.CursorValid() && model.AtEnd() &&
        model.Size() == 0) {
      // On an empty list Advance at Nil stays on Nil.
      sentinel.Advance();
      check.Expect(sentinel.Current == sentinel.Nil, "Advance on an empty ring");
      continue;
    }
    ApplyToLists(steps[i], forms, model, check, linksHold);
    if (steps[i].op == ListOp::kReport) {
      const std::string report = StdoutOf([&] { sentinel.Report(); });
      const auto lines = static_cast<std::size_t>(std::count(report.begin(), report.end(), '\n'));
      check.ExpectEqual(lines, model.Size() + 7, "lines in the report");
    }
  }
  return check.Result();
}

}  // namespace ds::soundness
