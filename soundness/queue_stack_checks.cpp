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

namespace ds::soundness {
namespace {

using testing::StdoutOf;

template <typename Step>
std::string Describe(const Step& step) {
  std::ostringstream text;
  text << step;
  return text.str();
}

constexpr int kUnbounded = 0;

// ----- Queues -----

struct StaticQueueForm {
  StaticQueue queue{};
  StaticQueueForm() { Init(&queue); }
  int Capacity() const { return 5; }
  const int* Slots() const { return queue.Data; }
  int Head() const { return queue.Head; }
  int Tail() const { return queue.Tail; }
  void Enqueue(int value) { ds::Enqueue(&queue, value); }
  int Dequeue() { return ds::Dequeue(&queue); }
  int Front() { return ds::Front(&queue); }
  bool IsEmpty() { return ds::IsEmpty(&queue); }
  bool IsFull() { return ds::IsFull(&queue); }
  void Clear() { ds::Clear(&queue); }
  void Report() { ds::Report(&queue); }
};

struct ArrayQueueForm {
  ArrayQueue queue;
  ArrayQueueForm() = default;
  explicit ArrayQueueForm(int capacity) : queue(capacity) {}
  int Capacity() const { return queue.Size; }
  const int* Slots() const { return queue.Data; }
  int Head() const { return queue.Head; }
  int Tail() const { return queue.Tail; }
  void Enqueue(int value) { queue.Enqueue(value); }
  int Dequeue() { return queue.Dequeue(); }
  int Front() { return queue.Front(); }
  bool IsEmpty() { return queue.IsEmpty(); }
  bool IsFull() { return queue.IsFull(); }
  void Clear() { queue.Clear(); }
  void Report() { queue.Report(); }
};

struct LinkedQueueClass {
  LinkedQueue queue;
  const QueueNode* Head() const { return queue.Head; }
  const QueueNode* Tail() const { return queue.Tail; }
  void Enqueue(int value) { queue.Enqueue(value); }
  int Dequeue() { return queue.Dequeue(); }
  int Front() { return queue.Front(); }
  bool IsEmpty() { return queue.IsEmpty(); }
  void Clear() { queue.Clear(); }
  void Report() { queue.Report(); }
};

struct LinkedQueueRecord {
  LinkedQueueRec queue{};
  LinkedQueueRecord() { ds::Init(&queue); }
  ~LinkedQueueRecord() { ds::Clear(&queue); }
  LinkedQueueRecord(const LinkedQueueRecord&) = delete;
  LinkedQueueRecord& operator=(const LinkedQueueRecord&) = delete;
  const QueueNode* Head() const { return queue.Head; }
  const QueueNode* Tail() const { return queue.Tail; }
  void Enqueue(int value) { ds::Enqueue(&queue, value); }
  int Dequeue() { return ds::Dequeue(&queue); }
  int Front() { return ds::Front(&queue); }
  bool IsEmpty() { return ds::IsEmpty(&queue); }
  void Clear() { ds::Clear(&queue); }
  void Report() { ds::Report(&queue); }
};

// The values from Head up to Tail, going round from the last slot to the first.
template <typename Form>
void RingHolds(const Form& form, const std::deque<int>& model, Checker& check) {
  const int n = form.Capacity();
  if (!check.Expect(0 <= form.Head() && form.Head() < n && 0 <= form.Tail() && form.Tail() < n,
                    "Head or Tail outside the array")) {
    return;
  }
  check.ExpectEqual((form.Tail() - form.Head() + n) % n, static_cast<int>(model.size()),
                    "the number of values between Head and Tail");
  for (std::size_t i = 0; i < model.size() && !check.Failed(); ++i) {
    const auto slot = (static_cast<std::size_t>(form.Head()) + i) % static_cast<std::size_t>(n);
    check.ExpectEqual(form.Slots()[slot], model[i], "value in the ring");
  }
}

template <typename Form>
void ChainHolds(const Form& form, const std::deque<int>& model, Checker& check) {
  const QueueNode* node = form.Head();
  const QueueNode* last = nullptr;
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
    check.Expect(form.Tail() == last, "Tail is not the last node");
  }
}

// Applies the step to every form of one queue; `capacity` is kUnbounded for
// the linked queues. Steps outside the contract are skipped.
template <typename Forms>
void ApplyToQueues(const QueueStep& step, Forms&& forms, std::deque<int>& model, int capacity,
                   Checker& check) {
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
      forms([&](auto& form) {
        if constexpr (requires { form.IsFull(); }) {
          check.ExpectEqual(form.IsFull(), full, "IsFull");
        }
      });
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

struct StaticStackForm {
  StaticStack stack{};
  StaticStackForm() { Init(&stack); }
  const char* Slots() const { return stack.Data; }
  int Top() const { return stack.Top; }
  void Push(char value) { ds::Push(&stack, value); }
  char Pop() { return ds::Pop(&stack); }
  char Peek() { return ds::Peek(&stack); }
  bool IsEmpty() { return ds::IsEmpty(&stack); }
  bool IsFull() { return ds::IsFull(&stack); }
  void Clear() { ds::Clear(&stack); }
};

struct ArrayStackForm {
  ArrayStack stack;
  ArrayStackForm() = default;
  explicit ArrayStackForm(int capacity) : stack(capacity) {}
  const char* Slots() const { return stack.Data; }
  int Top() const { return stack.Top; }
  void Push(char value) { stack.Push(value); }
  char Pop() { return stack.Pop(); }
  char Peek() { return stack.Peek(); }
  bool IsEmpty() { return stack.IsEmpty(); }
  bool IsFull() { return stack.IsFull(); }
  void Clear() { stack.Clear(); }
};

struct LinkedStackClass {
  LinkedStack stack;
  const StackNode* Top() const { return stack.Top; }
  void Push(char value) { stack.Push(value); }
  char Pop() { return stack.Pop(); }
  char Peek() { return stack.Peek(); }
  bool IsEmpty() { return stack.IsEmpty(); }
  void Clear() { stack.Clear(); }
};

struct LinkedStackRecord {
  LinkedStackRec stack{};
  LinkedStackRecord() { ds::Init(&stack); }
  ~LinkedStackRecord() { ds::Clear(&stack); }
  LinkedStackRecord(const LinkedStackRecord&) = delete;
  LinkedStackRecord& operator=(const LinkedStackRecord&) = delete;
  const StackNode* Top() const { return stack.Top; }
  void Push(char value) { ds::Push(&stack, value); }
  char Pop() { return ds::Pop(&stack); }
  char Peek() { return ds::Peek(&stack); }
  bool IsEmpty() { return ds::IsEmpty(&stack); }
  void Clear() { ds::Clear(&stack); }
};

template <typename Form>
void ArrayHolds(const Form& form, const std::vector<char>& model, Checker& check) {
  if (!check.ExpectEqual(form.Top(), static_cast<int>(model.size()), "Top")) {
    return;
  }
  for (std::size_t i = 0; i < model.size() && !check.Failed(); ++i) {
    check.Expect(form.Slots()[i] == model[i], "a stored character differs");
  }
}

template <typename Form>
void NodesHold(const Form& form, const std::vector<char>& model, Checker& check) {
  const StackNode* node = form.Top();
  for (auto value = model.rbegin(); value != model.rend() && !check.Failed(); ++value) {
    if (!check.Expect(node != nullptr, "the stack ends before the model does")) {
      return;
    }
    check.Expect(node->Value == *value, "a stacked character differs");
    node = node->Next;
  }
  check.Expect(node == nullptr, "the stack goes on after the model ends");
}

template <typename Forms>
void ApplyToStacks(const StackStep& step, Forms&& forms, std::vector<char>& model, int capacity,
                   Checker& check) {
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
      forms([&](auto& form) {
        if constexpr (requires { form.IsFull(); }) {
          check.ExpectEqual(form.IsFull(), full, "IsFull");
        }
      });
      return;
    case StackOp::kClear:
      forms([&](auto& form) { form.Clear(); });
      model.clear();
      return;
  }
}

int EffectiveCapacity(int asked, int fallback) { return asked > 0 ? asked : fallback; }

}  // namespace

Verdict CheckCircularQueues(int capacity, std::span<const QueueStep> steps) {
  Checker check;
  StaticQueueForm record;
  ArrayQueueForm defaultObject;
  ArrayQueueForm sized(capacity);
  std::deque<int> pairModel;
  std::deque<int> sizedModel;
  const int sizedCapacity = EffectiveCapacity(capacity, 5);
  check.ExpectEqual(defaultObject.Capacity(), 5, "default capacity");
  check.ExpectEqual(sized.Capacity(), sizedCapacity, "capacity");
  const auto pair = [&](auto&& action) {
    action(record);
    action(defaultObject);
  };
  const auto single = [&](auto&& action) { action(sized); };
  for (std::size_t i = 0; i < steps.size() && !check.Failed(); ++i) {
    check.AtStep(i, Describe(steps[i]));
    ApplyToQueues(steps[i], pair, pairModel, 5, check);
    ApplyToQueues(steps[i], single, sizedModel, sizedCapacity, check);
    if (steps[i].op == QueueOp::kReport) {
      // Both pair members start value-initialised and take the same steps, so
      // even their stale slots agree.
      check.ExpectEqual(StdoutOf([&] { record.Report(); }),
                        StdoutOf([&] { defaultObject.Report(); }), "the two forms' reports");
      const std::string report = StdoutOf([&] { sized.Report(); });
      const std::string header = "Queue report\n--------------------------\nHead: " +
                                 std::to_string(sized.Head()) +
                                 "\nTail: " + std::to_string(sized.Tail()) + "\n";
      check.ExpectEqual(report.substr(0, header.size()), header, "the report's header");
    }
    RingHolds(record, pairModel, check);
    RingHolds(defaultObject, pairModel, check);
    RingHolds(sized, sizedModel, check);
  }
  return check.Result();
}

Verdict CheckLinkedQueue(std::span<const QueueStep> steps) {
  Checker check;
  LinkedQueueClass object;
  LinkedQueueRecord record;
  std::deque<int> model;
  const auto forms = [&](auto&& action) {
    action(object);
    action(record);
  };
  for (std::size_t i = 0; i < steps.size() && !check.Failed(); ++i) {
    check.AtStep(i, Describe(steps[i]));
    ApplyToQueues(steps[i], forms, model, kUnbounded, check);
    if (steps[i].op == QueueOp::kReport) {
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
  StaticStackForm record;
  ArrayStackForm defaultObject;
  ArrayStackForm sized(capacity);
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
    ApplyToStacks(steps[i], pair, pairModel, 100, check);
    ApplyToStacks(steps[i], single, sizedModel, sizedCapacity, check);
    ArrayHolds(record, pairModel, check);
    ArrayHolds(defaultObject, pairModel, check);
    ArrayHolds(sized, sizedModel, check);
  }
  return check.Result();
}

Verdict CheckLinkedStack(std::span<const StackStep> steps) {
  Checker check;
  LinkedStackClass object;
  LinkedStackRecord record;
  std::vector<char> model;
  const auto forms = [&](auto&& action) {
    action(object);
    action(record);
  };
  for (std::size_t i = 0; i < steps.size() && !check.Failed(); ++i) {
    check.AtStep(i, Describe(steps[i]));
    ApplyToStacks(steps[i], forms, model, kUnbounded, check);
    NodesHold(object, model, check);
    NodesHold(record, model, check);
  }
  return check.Result();
}

}  // namespace ds::soundness
