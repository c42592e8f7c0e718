// The stacks beside std::stack<char>: n characters pushed, then n popped.

#include <stack>

#include "bench/bench_support.h"
#include "containers/array/array_stack.h"
#include "containers/linked/linked_stack.h"

namespace ds::bench {
namespace {

// Each form behind the same calls, constructed for n characters.
class StaticStackForm {
 public:
  explicit StaticStackForm(int /*n*/) { Init(&stack_); }
  void Push(char value) { ds::Push(&stack_, value); }
  char Pop() { return ds::Pop(&stack_); }

 private:
  StaticStack stack_{};
};

class ArrayStackForm {
 public:
  explicit ArrayStackForm(int n) : stack_(n) {}
  void Push(char value) { stack_.Push(value); }
  char Pop() { return stack_.Pop(); }

 private:
  ArrayStack stack_;
};

class LinkedStackRecForm {
 public:
  explicit LinkedStackRecForm(int /*n*/) { Init(&stack_); }
  ~LinkedStackRecForm() { Clear(&stack_); }
  LinkedStackRecForm(const LinkedStackRecForm&) = delete;
  LinkedStackRecForm& operator=(const LinkedStackRecForm&) = delete;

  void Push(char value) { ds::Push(&stack_, value); }
  char Pop() { return ds::Pop(&stack_); }

 private:
  LinkedStackRec stack_;
};

class LinkedStackForm {
 public:
  explicit LinkedStackForm(int /*n*/) {}
  void Push(char value) { stack_.Push(value); }
  char Pop() { return stack_.Pop(); }

 private:
  LinkedStack stack_;
};

class StdStack {
 public:
  explicit StdStack(int /*n*/) {}
  void Push(char value) { stack_.push(value); }
  char Pop() {
    const char value = stack_.top();
    stack_.pop();
    return value;
  }

 private:
  std::stack<char> stack_;
};

// The characters pushed: letters, n of them.
std::vector<char> Letters(int n) {
  std::vector<char> letters;
  for (int value : Shuffled(n, 1)) {
    letters.push_back(static_cast<char>('a' + value % 26));
  }
  return letters;
}

// n pushes, then n pops: one Push and one Pop per operation. noexcept, as
// the queues' benchmarks are (bench/queue_bench.cpp says why): a character
// stored through Data could otherwise be taken for Top or Size.
template <class Stack>
void StackPushPop(benchmark::State& state) noexcept {
  const int n = static_cast<int>(state.range(0));
  const std::vector<char> letters = Letters(n);
  TidyHeap();
  {
    const long long before = Heap().Bytes;
    Stack stack(n);
    for (char letter : letters) {
      stack.Push(letter);
    }
    ReportBytes(state, Heap().Bytes - before + static_cast<long long>(sizeof stack), n);
  }
  Stack stack(n);
  const HeapFigures start = LoopStart();
  for (auto _ : state) {
    for (char letter : letters) {
      stack.Push(letter);
    }
    int sum = 0;
    for (int i = 0; i < n; ++i) {
      sum += stack.Pop();
    }
    benchmark::DoNotOptimize(sum);
  }
  CountOperations(state, n, start);
}

[[maybe_unused]] const bool registered = [] {
  const auto sizes = {100, 10000, 1000000};
  Register("stack_push_pop", "std::stack<char>", StackPushPop<StdStack>, sizes);
  Register("stack_push_pop", "StaticStack", StackPushPop<StaticStackForm>, {100});
  Register("stack_push_pop", "ArrayStack", StackPushPop<ArrayStackForm>, sizes);
  Register("stack_push_pop", "LinkedStackRec", StackPushPop<LinkedStackRecForm>, sizes);
  Register("stack_push_pop", "LinkedStack", StackPushPop<LinkedStackForm>, sizes);
  return true;
}();

}  // namespace
}  // namespace ds::bench
