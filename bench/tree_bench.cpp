// The search tree beside std::set<std::string>: Insert with random keys of 8
// and of 16 letters and with sorted keys, the iterative search, a full walk
// with the iterator against set iteration, and Count against size().

#include <set>

#include "bench/bench_support.h"
#include "tree/search_tree.h"
#include "tree/tree_iterator.h"

namespace ds::bench {
namespace {

// Both behind the same calls. A walk gives the total length of the keys it
// read, so that every key is looked at; a walk the iterator cut short gives -1.
class TreeForm {
 public:
  void Insert(const std::string& key) { tree_.Insert(tree_.Root, key); }
  bool Search(const std::string& key) const { return tree_.SearchIterative(key); }
  int Count() const { return tree_.Count(tree_.Root); }
  long long Walk() {
    TreeIterator iterator(&tree_);
    long long length = 0;
    for (iterator.Reset(); !iterator.IsEnd(); iterator.Advance()) {
      length += static_cast<long long>(iterator.Read().size());
    }
    return iterator.Overflowed ? -1 : length;
  }

 private:
  SearchTree tree_;
};

class StdSet {
 public:
  void Insert(const std::string& key) { set_.insert(key); }
  bool Search(const std::string& key) const { return set_.find(key) != set_.end(); }
  std::size_t Count() const { return set_.size(); }
  long long Walk() const {
    long long length = 0;
    for (const std::string& key : set_) {
      length += static_cast<long long>(key.size());
    }
    return length;
  }

 private:
  std::set<std::string> set_;
};

int Size(const benchmark::State& state) { return static_cast<int>(state.range(0)); }

// The keys of one benchmark: n of them, of `Length` letters, random or sorted.
template <int Length, bool Sorted>
const std::vector<std::string>& InsertKeys(const benchmark::State& state) {
  return Sorted ? SortedKeys(Size(state), Length) : RandomKeys(Size(state), Length);
}

// n keys inserted into an empty tree, which is then destroyed: an Insert and
// its share of the teardown per operation.
template <class Tree, int Length, bool Sorted>
void TreeInsert(benchmark::State& state) {
  const std::vector<std::string>& keys = InsertKeys<Length, Sorted>(state);
  TidyHeap();
  {
    const long long before = Heap().Bytes;
    Tree tree;
    for (const std::string& key : keys) {
      tree.Insert(key);
    }
    ReportBytes(state, Heap().Bytes - before + static_cast<long long>(sizeof tree), Size(state));
  }
  const HeapFigures start = LoopStart();
  for (auto _ : state) {
    Tree tree;
    for (const std::string& key : keys) {
      tree.Insert(key);
    }
    benchmark::ClobberMemory();
  }
  CountOperations(state, Size(state), start);
}

// One search for a key the tree holds.
template <class Tree, bool Sorted>
void TreeSearch(benchmark::State& state) {
  const Tree& tree = Built<Tree>(InsertKeys<8, Sorted>(state));
  const std::vector<std::string>& keys = SearchOrder(Size(state), 8);
  std::size_t next = 0;
  const HeapFigures start = LoopStart();
  for (auto _ : state) {
    benchmark::DoNotOptimize(tree.Search(keys[next]));
    next = next + 1 == keys.size() ? 0 : next + 1;
  }
  CountOperations(state, 1, start);
}

// A walk in ascending order over keys of 16 letters, one operation per key.
template <class Tree>
void TreeWalk(benchmark::State& state) {
  Tree& tree = Built<Tree>(RandomKeys(Size(state), 16));
  if (tree.Walk() < 0) {
    state.SkipWithError("the tree is too high for the iterator's stack");
    return;
  }
  const HeapFigures start = LoopStart();
  for (auto _ : state) {
    benchmark::DoNotOptimize(tree.Walk());
  }
  CountOperations(state, Size(state), start);
}

// One Count, which visits every node, against size(), which is kept.
template <class Tree>
void TreeCount(benchmark::State& state) {
  const Tree& tree = Built<Tree>(RandomKeys(Size(state), 8));
  const HeapFigures start = LoopStart();
  for (auto _ : state) {
    benchmark::DoNotOptimize(tree.Count());
  }
  CountOperations(state, 1, start);
}

[[maybe_unused]] const bool registered = [] {
  const auto sizes = {1000, 10000, 100000, 1000000};
  const auto insert_sizes = {1000, 10000, 100000};
  // A tree of sorted keys is a chain: every operation walks it.
  const auto chain_sizes = {100, 1000, 10000};

  Register("tree_insert_8", "std::set<std::string>", TreeInsert<StdSet, 8, false>, insert_sizes);
  Register("tree_insert_8", "SearchTree", TreeInsert<TreeForm, 8, false>, insert_sizes);

  Register("tree_insert_16", "std::set<std::string>", TreeInsert<StdSet, 16, false>, insert_sizes);
  Register("tree_insert_16", "SearchTree", TreeInsert<TreeForm, 16, false>, insert_sizes);

  Register("tree_insert_sorted", "std::set<std::string>", TreeInsert<StdSet, 8, true>, chain_sizes);
  Register("tree_insert_sorted", "SearchTree", TreeInsert<TreeForm, 8, true>, chain_sizes);

  Register("tree_search", "std::set<std::string>", TreeSearch<StdSet, false>, sizes);
  Register("tree_search", "SearchTree", TreeSearch<TreeForm, false>, sizes);

  Register("tree_search_sorted", "std::set<std::string>", TreeSearch<StdSet, true>, chain_sizes);
  Register("tree_search_sorted", "SearchTree", TreeSearch<TreeForm, true>, chain_sizes);

  Register("tree_walk", "std::set<std::string>", TreeWalk<StdSet>, sizes);
  Register("tree_walk", "TreeIterator", TreeWalk<TreeForm>, sizes);

  Register("tree_count", "std::set<std::string>::size", TreeCount<StdSet>, sizes);
  Register("tree_count", "SearchTree", TreeCount<TreeForm>, sizes);
  return true;
}();

}  // namespace
}  // namespace ds::bench
