// The checks of the queues and stacks, in arrays and in linked nodes. Each
// step goes to every form and to a standard container; after it, the results
// must have agreed and the storage must hold the model's values where the
// structure's invariant puts them.

#include <deque>
#include <sstream>
#include <string>
#include <vector>

#include "containers/array/array_stack.h"
#include "containers/array/circular_queue.h"
#include "containers/linked/linked_queue.h"
#include "containers/linked/linked_stack.h"
#include "soundness/steps.h"
#include "testing/capture.h"
#include "testing/record_form.h"

namespace ds::soundness {
namespace {

using testing::RecordForm;
using testing::StdoutOf;

// Needs an operator<< for the step type. The text goes to Checker::AtStep before the step is
// applied, so that a failure can be tied to its step.
template <typename Step>
std::string Describe(const Step& step) {
  std::ostringstream text;
  text << step;
  return text.str();
}

// Zero cannot be mistaken for a real capacity: the bounded checks pass 5, 100 or the result of
// EffectiveCapacity, which is above zero.
constexpr int kUnbounded = 0;

// ----- Queues -----

int Capacity(const StaticQueue&) { return kStaticQueueCapacity; }
// Both overloads count slots, not values. The ring keeps one slot empty, so n slots hold at most n
// - 1 values.
int Capacity(const ArrayQueue& queue) { return queue.Size; }

// The values from Head up to Tail, going round from the last slot to the first.
template <typename Form>
void RingHolds(const Form& queue, const std::deque<int>& model, Checker& check) {
  const int n = Capacity(queue);
  // Must come first: the loop below indexes Data from Head, and an index outside the array would
  // make the check itself read out of bounds.
  if (!check.Expect(0 <= queue.Head && queue.Head < n && 0 <= queue.Tail && queue.Tail < n,
                    "Head or Tail outside the array")) {
    return;
  }
  // Adding n keeps the remainder from going negative once Tail has wrapped. With n = 5, Head = 3
  // and Tail = 1 it gives (1 - 3 + 5) % 5 = 3 values. Head equal to Tail gives 0, which is
  // unambiguous because a ring with a free slot never has them meet when full.
  check.ExpectEqual((queue.Tail - queue.Head + n) % n, static_cast<int>(model.size()),
                    "the number of values between Head and Tail");
  for (std::size_t i = 0; i < model.size() && !check.Failed(); ++i) {
    // With Head = 3 and n = 5, the values i = 0, 1, 2 are looked for in slots 3, 4 and 0.
    const auto slot = (static_cast<std::size_t>(queue.Head) + i) % static_cast<std::size_t>(n);
    check.ExpectEqual(queue.Data[slot], model[i], "value in the ring");
  }
}

template <typename Form>
void ChainHolds(const Form& queue, const std::deque<int>& model, Checker& check) {
  const QueueNode* node = queue.Head;
  const QueueNode* last = nullptr;
  // The model's size bounds the walk, so a chain that loops back on itself ends in a failed check
  // and not in an endless loop.
  for (std::size_t i = 0; i < model.size() && !check.Failed(); ++i) {
    if (!check.Expect(node != nullptr, "the chain ends before the model does")) {
      return;
    }
    check.ExpectEqual(node->Value, model[i], "value in the chain");
    last = node;
    node = node->Next;
  }
  check.Expect(node == nullptr, "the chain goes on after the model ends");
  // An empty queue's Tail may hold a freed node's address; it is never followed.
  if (!model.empty()) {
    check.Expect(queue.Tail == last, "Tail is not the last node");
  }
}

// Applies the step to every form of one queue; `capacity` is kUnbounded for
// the linked queues, which have no IsFull. Steps outside the contract are skipped.
template <bool kBounded, typename Forms>
void ApplyToQueues(const QueueStep& step, Forms&& forms, std::deque<int>& model, int capacity,
                   Checker& check) {
  // One less than the slot count, for the slot kept empty: 5 slots are full at 4 values, and a
  // capacity of 1 is full while empty, so no enqueue is ever applied to it.
  const bool full = capacity != kUnbounded && static_cast<int>(model.size()) == capacity - 1;
  switch (step.op) {
    case QueueOp::kEnqueue:
      if (!full) {
        forms([&](auto& form) { form.Enqueue(step.value); });
        model.push_back(step.value);
      }
      return;
    case QueueOp::kDequeue:
      if (!model.empty()) {
        // The model is popped after the forms have run, because each form's result is compared
        // with the same front value.
        forms([&](auto& form) { check.ExpectEqual(form.Dequeue(), model.front(), "Dequeue"); });
        model.pop_front();
      }
      return;
    case QueueOp::kFront:
      if (!model.empty()) {
        forms([&](auto& form) { check.ExpectEqual(form.Front(), model.front(), "Front"); });
      }
      return;
    case QueueOp::kIsEmpty:
      forms([&](auto& form) { check.ExpectEqual(form.IsEmpty(), model.empty(), "IsEmpty"); });
      return;
    case QueueOp::kIsFull:
      // A plain if would still compile the call to IsFull for the linked forms, which lack it.
      // With kBounded false this branch is dropped and the step does nothing.
      if constexpr (kBounded) {
        forms([&](auto& form) { check.ExpectEqual(form.IsFull(), full, "IsFull"); });
      }
      return;
    case QueueOp::kClear:
      forms([&](auto& form) { form.Clear(); });
      model.clear();
      return;
    case QueueOp::kReport:
      return;  // compared by the caller, which knows the forms
  }
}

// ----- Stacks -----

template <typename Form>
void ArrayHolds(const Form& stack, const std::vector<char>& model, Checker& check) {
  // Top is the number of stored characters, and so also the index of the next free slot. On a
  // mismatch the contents are not compared.
  if (!check.ExpectEqual(stack.Top, static_cast<int>(model.size()), "Top")) {
    return;
  }
  for (std::size_t i = 0; i < model.size() && !check.Failed(); ++i) {
    check.Expect(stack.Data[i] == model[i], "a stored character differs");
  }
}

template <typename Form>
void NodesHold(const Form& form, const std::vector<char>& model, Checker& check) {
  // The chain starts at the newest node, so the model is read from its back: after pushing a, b, z
  // the nodes must hold z, b, a.
  const StackNode* node = form.Top;
  for (auto value = model.rbegin(); value != model.rend() && !check.Failed(); ++value) {
    if (!check.Expect(node != nullptr, "the stack ends before the model does")) {
      return;
    }
    check.Expect(node->Value == *value, "a stacked character differs");
    node = node->Next;
  }
  check.Expect(node == nullptr, "the stack goes on after the model ends");
}

template <bool kBounded, typename Forms>
void ApplyToStacks(const StackStep& step, Forms&& forms, std::vector<char>& model, int capacity,
                   Checker& check) {
  // Unlike the ring, an array stack uses all its slots, so full means size equal to capacity, with
  // no slot held back.
  const bool full = capacity != kUnbounded && static_cast<int>(model.size()) == capacity;
  switch (step.op) {
    case StackOp::kPush:
      if (!full) {
        forms([&](auto& form) { form.Push(step.value); });
        model.push_back(step.value);
      }
      return;
    case StackOp::kPop:
      if (!model.empty()) {
        // As with the queues, every form pops and is compared with back() before the model drops
        // that value.
        forms([&](auto& form) { check.Expect(form.Pop() == model.back(), "Pop"); });
        model.pop_back();
      }
      return;
    case StackOp::kPeek:
      if (!model.empty()) {
        forms([&](auto& form) { check.Expect(form.Peek() == model.back(), "Peek"); });
      }
      return;
    case StackOp::kIsEmpty:
      forms([&](auto& form) { check.ExpectEqual(form.IsEmpty(), model.empty(), "IsEmpty"); });
      return;
    case StackOp::kIsFull:
      if constexpr (kBounded) {
        forms([&](auto& form) { check.ExpectEqual(form.IsFull(), full, "IsFull"); });
      }
      return;
    case StackOp::kClear:
      forms([&](auto& form) { form.Clear(); });
      model.clear();
      return;
  }
}

// Gives the capacity a constructor is expected to settle on: with a fallback of 5, asking for 3
// gives 3, while 0 or -2 gives 5.
int EffectiveCapacity(int asked, int fallback) { return asked > 0 ? asked : fallback; }

}  // namespace

Verdict CheckCircularQueues(int capacity, std::span<const QueueStep> steps) {
  Checker check;
  RecordForm<StaticQueue> record;
  ArrayQueue defaultObject;
  ArrayQueue sized(capacity);
  // Two models are needed because the capacities differ. With a capacity of 3 the sized queue is
  // full at 2 values and skips the third enqueue, while the pair of 5 slots takes it.
  std::deque<int> pairModel;
  std::deque<int> sizedModel;
  const int sizedCapacity = EffectiveCapacity(capacity, 5);
  // Checked before any step: if a constructor settled on another size, the loop below does not
  // start, and no step runs against a wrong idea of full.
  check.ExpectEqual(defaultObject.Size, 5, "default capacity");
  check.ExpectEqual(sized.Size, sizedCapacity, "capacity");
  // Hands the action to each form in turn, so that ApplyToQueues can serve one queue or several
  // with the same switch. The action must be generic, as the forms are of different types.
  const auto pair = [&](auto&& action) {
    action(record);
    action(defaultObject);
  };
  const auto single = [&](auto&& action) { action(sized); };
  for (std::size_t i = 0; i < steps.size() && !check.Failed(); ++i) {
    check.AtStep(i, Describe(steps[i]));
    ApplyToQueues<true>(steps[i], pair, pairModel, 5, check);
    ApplyToQueues<true>(steps[i], single, sizedModel, sizedCapacity, check);
    if (steps[i].op == QueueOp::kReport) {
      // Both pair members start value-initialised and take the same steps, so
      // even their stale slots agree.
      check.ExpectEqual(StdoutOf([&] { record.Report(); }),
                        StdoutOf([&] { defaultObject.Report(); }), "the two forms' reports");
      // The sized queue has no twin to compare with, so only the start of its report is checked,
      // against its own Head and Tail. RingHolds below checks those two against the model.
      const std::string report = StdoutOf([&] { sized.Report(); });
      const std::string header =
          "Queue report\n--------------------------\nHead: " + std::to_string(sized.Head) +
          "\nTail: " + std::to_string(sized.Tail) + "\n";
      check.ExpectEqual(report.substr(0, header.size()), header, "the report's header");
    }
    // Runs after skipped and read-only steps too, so an IsEmpty or Front that altered the ring
    // would be caught at that very step.
    RingHolds(record, pairModel, check);
    RingHolds(defaultObject, pairModel, check);
    RingHolds(sized, sizedModel, check);
  }
  return check.Result();
}

Verdict CheckLinkedQueue(std::span<const QueueStep> steps) {
  Checker check;
  LinkedQueue object;
  RecordForm<LinkedQueueRec> record;
  std::deque<int> model;
  const auto forms = [&](auto&& action) {
    action(object);
    action(record);
  };
  for (std::size_t i = 0; i < steps.size() && !check.Failed(); ++i) {
    check.AtStep(i, Describe(steps[i]));
    // The template argument and the capacity must agree: false leaves out IsFull, and kUnbounded
    // keeps full false so that no enqueue is skipped.
    ApplyToQueues<false>(steps[i], forms, model, kUnbounded, check);
    if (steps[i].op == QueueOp::kReport) {
      // Each form allocates its own nodes, so the raw addresses in the two reports differ even
      // when the queues agree. They are compared after WithAddressesNumbered.
      check.ExpectEqual(WithAddressesNumbered(StdoutOf([&] { object.Report(); })),
                        WithAddressesNumbered(StdoutOf([&] { record.Report(); })),
                        "the two forms' reports");
    }
    ChainHolds(object, model, check);
    ChainHolds(record, model, check);
  }
  return check.Result();
}

Verdict CheckArrayStacks(int capacity, std::span<const StackStep> steps) {
  Checker check;
  RecordForm<StaticStack> record;
  ArrayStack defaultObject;
  ArrayStack sized(capacity);
  std::vector<char> pairModel;
  std::vector<char> sizedModel;
  const int sizedCapacity = EffectiveCapacity(capacity, 100);
  const auto pair = [&](auto&& action) {
    action(record);
    action(defaultObject);
  };
  const auto single = [&](auto&& action) { action(sized); };
  for (std::size_t i = 0; i < steps.size() && !check.Failed(); ++i) {
    check.AtStep(i, Describe(steps[i]));
    // The 100 must match the capacity of both members of the pair. It decides when pushes are
    // skipped and what IsFull is expected to return.
    ApplyToStacks<true>(steps[i], pair, pairModel, 100, check);
    ApplyToStacks<true>(steps[i], single, sizedModel, sizedCapacity, check);
    ArrayHolds(record, pairModel, check);
    ArrayHolds(defaultObject, pairModel, check);
    ArrayHolds(sized, sizedModel, check);
  }
  return check.Result();
}

// Both forms take the same step and share one model, which changes once per step. Agreeing with it
// node by node also makes them agree with each other.
Verdict CheckLinkedStack(std::span<const StackStep> steps) {
  Checker check;
  LinkedStack object;
  RecordForm<LinkedStackRec> record;
  std::vector<char> model;
  const auto forms = [&](auto&& action) {
    action(object);
    action(record);
  };
  for (std::size_t i = 0; i < steps.size() && !check.Failed(); ++i) {
    check.AtStep(i, Describe(steps[i]));
    ApplyToStacks<false>(steps[i], forms, model, kUnbounded, check);
    NodesHold(object, model, check);
    NodesHold(record, model, check);
  }
  return check.Result();
}

}  // namespace ds::soundness
