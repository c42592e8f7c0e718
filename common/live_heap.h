#ifndef DS_COMMON_LIVE_HEAP_H_
#define DS_COMMON_LIVE_HEAP_H_

#include <functional>

// The heap a program holds at one moment, in blocks and in bytes, so that a
// learner can watch an Insert take a block and a Delete give it back, and see
// at the end of a run that everything was freed.
//
// Counting belongs to the programs, never to the libraries: a program that
// shows the figure links `ds::live_heap_counter`, which replaces the global
// operator new and delete and defines LiveHeap(). Code in a library that shows
// the figure takes it from whoever calls it.

namespace ds {

struct HeapFigure {
  long long Blocks = 0;
  long long Bytes = 0;

  friend bool operator==(const HeapFigure&, const HeapFigure&) = default;
  friend HeapFigure operator+(HeapFigure a, HeapFigure b) {
    return {a.Blocks + b.Blocks, a.Bytes + b.Bytes};
  }
  friend HeapFigure operator-(HeapFigure a, HeapFigure b) {
    return {a.Blocks - b.Blocks, a.Bytes - b.Bytes};
  }
};

// Where code in a library takes the live heap from: the program that shows
// the figure passes LiveHeap (or a figure of its own); an empty source counts
// nothing.
using HeapSource = std::function<HeapFigure()>;

// The blocks and bytes allocated by operator new (and new[]) and not yet
// deleted. Defined only in programs that link `ds::live_heap_counter`.
HeapFigure LiveHeap();

}  // namespace ds

#endif  // DS_COMMON_LIVE_HEAP_H_
