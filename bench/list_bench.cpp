// The linked lists beside std::list<int>: values go in at the front, Delete
// removes the frontmost match, a walk reads every value once.

#include <algorithm>
#include <list>

#include "bench/bench_support.h"
#include "containers/linked/linked_list.h"
#include "containers/linked/sentinel_list.h"

namespace ds::bench {
namespace {

// Each form behind the same few calls, so that one benchmark body runs them
// all. The record is owned here as a class would own it.
class ListRecord {
 public:
  ListRecord() { Init(&list_); }
  ~ListRecord() { Clear(&list_); }
  ListRecord(const ListRecord&) = delete;
  ListRecord& operator=(const ListRecord&) = delete;

  void Insert(int value) { ds::Insert(&list_, value); }
  void Delete(int value) { ds::Delete(&list_, value); }
  bool Search(int value) const { return ds::Search(&list_, value); }
  int Count() const { return ds::Count(&list_); }
  long long Walk() {
    long long sum = 0;
    for (Reset(&list_); !IsEnd(&list_); Advance(&list_)) {
      sum += Read(&list_);
    }
    return sum;
  }

 private:
  LinkedListRec list_;
};

// LinkedList and SentinelList, whose members are the calls themselves.
template <class List>
class ListClass {
 public:
  void Insert(int value) { list_.Insert(value); }
  void Delete(int value) { list_.Delete(value); }
  bool Search(int value) const { return list_.Search(value); }
  int Count() const { return list_.Count(); }
  long long Walk() {
    long long sum = 0;
    for (list_.Reset(); !list_.IsEnd(); list_.Advance()) {
      sum += list_.Read();
    }
    return sum;
  }

 private:
  List list_;
};

class StdList {
 public:
  void Insert(int value) { list_.push_front(value); }
  void Delete(int value) {
    const auto found = std::find(list_.begin(), list_.end(), value);
    if (found != list_.end()) {
      list_.erase(found);
    }
  }
  bool Search(int value) const {
    return std::find(list_.begin(), list_.end(), value) != list_.end();
  }
  std::size_t Count() const { return list_.size(); }
  long long Walk() const {
    long long sum = 0;
    for (int value : list_) {
      sum += value;
    }
    return sum;
  }

 private:
  std::list<int> list_;
};

int Size(const benchmark::State& state) { return static_cast<int>(state.range(0)); }

// n values inserted into an empty list, which is then destroyed: an Insert
// and its share of the Clear per operation.
template <class List>
void ListInsert(benchmark::State& state) {
  const std::vector<int>& values = Shuffled(Size(state), 1);
  TidyHeap();
  {
    const long long before = Heap().Bytes;
    List list;
    for (int value : values) {
      list.Insert(value);
    }
    ReportBytes(state, Heap().Bytes - before + static_cast<long long>(sizeof list), Size(state));
  }
  const HeapFigures start = LoopStart();
  for (auto _ : state) {
    List list;
    for (int value : values) {
      list.Insert(value);
    }
    benchmark::ClobberMemory();
  }
  CountOperations(state, Size(state), start);
}

// One Search for a value the list holds, anywhere in it.
template <class List>
void ListSearch(benchmark::State& state) {
  const List& list = Built<List>(Shuffled(Size(state), 1));
  const std::vector<int>& keys = Shuffled(Size(state), 2);
  std::size_t next = 0;
  const HeapFigures start = LoopStart();
  for (auto _ : state) {
    benchmark::DoNotOptimize(list.Search(keys[next]));
    next = next + 1 == keys.size() ? 0 : next + 1;
  }
  CountOperations(state, 1, start);
}

// One Delete of a value the list holds, and the Insert that puts it back at
// the front, so the list keeps its n values.
template <class List>
void ListDelete(benchmark::State& state) {
  TidyHeap();
  List list;
  for (int value : Shuffled(Size(state), 1)) {
    list.Insert(value);
  }
  const std::vector<int>& keys = Shuffled(Size(state), 2);
  std::size_t next = 0;
  const HeapFigures start = LoopStart();
  for (auto _ : state) {
    list.Delete(keys[next]);
    list.Insert(keys[next]);
    next = next + 1 == keys.size() ? 0 : next + 1;
  }
  CountOperations(state, 1, start);
}

// A walk over every value: one operation per value read.
template <class List>
void ListWalk(benchmark::State& state) {
  List& list = Built<List>(Shuffled(Size(state), 1));
  const HeapFigures start = LoopStart();
  for (auto _ : state) {
    benchmark::DoNotOptimize(list.Walk());
  }
  CountOperations(state, Size(state), start);
}

// One Count, which walks the list, against size(), which is kept.
template <class List>
void ListCount(benchmark::State& state) {
  const List& list = Built<List>(Shuffled(Size(state), 1));
  const HeapFigures start = LoopStart();
  for (auto _ : state) {
    benchmark::DoNotOptimize(list.Count());
  }
  CountOperations(state, 1, start);
}

using LinkedListClass = ListClass<LinkedList>;
using SentinelListClass = ListClass<SentinelList>;

[[maybe_unused]] const bool registered = [] {
  const auto sizes = {1000, 10000, 100000, 1000000};
  const auto delete_sizes = {1000, 10000, 100000};

  Register("list_insert", "std::list<int>", ListInsert<StdList>, sizes);
  Register("list_insert", "LinkedListRec", ListInsert<ListRecord>, sizes);
  Register("list_insert", "LinkedList", ListInsert<LinkedListClass>, sizes);
  Register("list_insert", "SentinelList", ListInsert<SentinelListClass>, sizes);

  Register("list_search", "std::list<int>", ListSearch<StdList>, sizes);
  Register("list_search", "LinkedListRec", ListSearch<ListRecord>, sizes);
  Register("list_search", "LinkedList", ListSearch<LinkedListClass>, sizes);
  Register("list_search", "SentinelList", ListSearch<SentinelListClass>, sizes);

  Register("list_delete", "std::list<int>", ListDelete<StdList>, delete_sizes);
  Register("list_delete", "LinkedListRec", ListDelete<ListRecord>, delete_sizes);
  Register("list_delete", "LinkedList", ListDelete<LinkedListClass>, delete_sizes);
  Register("list_delete", "SentinelList", ListDelete<SentinelListClass>, delete_sizes);

  Register("list_walk", "std::list<int>", ListWalk<StdList>, sizes);
  Register("list_walk", "LinkedListRec", ListWalk<ListRecord>, sizes);
  Register("list_walk", "LinkedList", ListWalk<LinkedListClass>, sizes);
  Register("list_walk", "SentinelList", ListWalk<SentinelListClass>, sizes);

  Register("list_count", "std::list<int>::size", ListCount<StdList>, sizes);
  Register("list_count", "LinkedListRec", ListCount<ListRecord>, sizes);
  Register("list_count", "LinkedList", ListCount<LinkedListClass>, sizes);
  Register("list_count", "SentinelList", ListCount<SentinelListClass>, sizes);
  return true;
}();

}  // namespace
}  // namespace ds::bench
