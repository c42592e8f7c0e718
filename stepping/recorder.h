#ifndef DS_STEPPING_RECORDER_H_
#define DS_STEPPING_RECORDER_H_

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <new>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "common/live_heap.h"

// The step recorder: the stepped copies of the structures' operations (made
// at build time by generate_stepped.py) call At before each line they run,
// with the variables in scope. While a Recording lives, each such call adds
// a Step: where it is, and every frame of the stepped calls under way with
// its variables' values.
//
// A pointer is kept as the address it holds and never read through: whether
// it still points at a node of the structure is for whoever draws it to
// decide, from the structure's own links. A reference is shown as the
// address of what it refers to, with that variable's value.
//
//   stepping::Recording recording;
//   stepped::Delete(&list, 5);
//   const StepList steps = recording.Take();  // one Step per line run

namespace ds::stepping {

// An address as a number, kept without ever being read through. (Not
// std::bit_cast, which Emscripten's library lacks.)
inline std::uintptr_t AddressOf(const void* pointer) {
  // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): the number, not the pointee
  return reinterpret_cast<std::uintptr_t>(pointer);
}

// How many steps a recording keeps; the call goes on after that without
// stopping.
inline constexpr std::size_t kStepLimit = 2000;

// A variable's name and type are the stepped copy's own literals, which
// outlive every step.
struct Variable {
  std::string_view Name;
  std::string_view Type;  // as the source spells it: "Node*", "TreeNode*&"
  std::string Value;      // a number, character, truth value or string as C++ writes it
  bool IsPointer = false;
  std::uintptr_t Pointer = 0;  // the address a pointer holds
  bool IsReference = false;
  std::uintptr_t Refers = 0;  // the address of the variable a reference refers to

  friend bool operator==(const Variable&, const Variable&) = default;
};

// One call under way: its function, the line it is at, its parameters and
// the locals in scope there.
struct FrameState {
  std::string_view File;      // "containers/linked/linked_list.cpp"
  std::string_view Function;  // "Delete", "LinkedList::Delete"
  int Line = 0;
  std::vector<Variable> Variables;

  // The variable called `name`, or null.
  const Variable* Find(std::string_view name) const;
};

// What an address is in the structure at one step: "5", "Head",
// "\"m\".Left". Given by whoever watches the recording.
struct Name {
  std::uintptr_t Address = 0;
  std::string Text;
};

// The moment before a line runs: every stepped call under way, the
// outermost first; the last is the one about to run the line.
struct Step {
  std::vector<FrameState> Frames;
  // Whether the memory beside the calls' own locals (the structure's nodes
  // and fields, what was made or freed) may differ from the step before:
  // false when every line run since wrote only locals, so that whatever was
  // read of the structure at the step before still holds. True at the first
  // step of a recording.
  bool Changed = true;
  std::vector<std::uintptr_t> Freed;  // the addresses this call has freed so far
  // The addresses this call has made and not freed so far: every field set,
  // by its initialiser or cleared by MadeCleared, so a picture may read them.
  std::vector<std::uintptr_t> Made;
  std::vector<Name> Names;

  const FrameState& Here() const { return Frames.back(); }
  bool IsFreed(std::uintptr_t address) const;
  // The addresses the variables hold or refer to: those worth a name.
  std::vector<std::uintptr_t> AddressesShown() const;
  // The name of `address`, or null.
  const std::string* NameOf(std::uintptr_t address) const;
};

// Names, by the name the step before gave it, each address `step` shows
// and has not named, unless the call has freed it: a node unlinked from the
// structure, which its links no longer reach, is still the node the learner
// saw a line before. `before` are the names of the step before, which
// carried theirs on the same way.
void NameAsBefore(Step& step, const std::vector<Name>& before);

struct StepList {
  std::vector<Step> Steps;
  bool RanOn = false;  // the limit was reached: the rest ran without stopping
  // Memory ran out while a step was being taken: that step and those after
  // it were not kept, and the call ran on without stopping.
  bool MemoryRanOut = false;
};

// A variable of a stepped call, as At sees it: where it lives and how to
// read it when a step is taken.
class Probe {
 public:
  template <typename T>
  static Probe Value(const char* name, const char* type, const T& variable) {
    return Probe(name, type, &variable, &Read<T>, false);
  }
  template <typename T>
  static Probe Reference(const char* name, const char* type, const T& referent) {
    return Probe(name, type, &referent, &Read<T>, true);
  }

  // The variable's state now: only the variable itself is read.
  Variable Show() const;

 private:
  using Reader = void (*)(const void* at, Variable& into);

  Probe(const char* name, const char* type, const void* at, Reader reader, bool reference)
      : name_(name), type_(type), at_(at), reader_(reader), reference_(reference) {}

  template <typename T>
  static void Read(const void* at, Variable& into) {
    const T& value = *static_cast<const T*>(at);
    if constexpr (std::is_pointer_v<T>) {
      into.IsPointer = true;
      into.Pointer = AddressOf(value);
    } else if constexpr (std::is_same_v<T, bool>) {
      into.Value = value ? "true" : "false";
    } else if constexpr (std::is_same_v<T, char>) {
      into.Value = CharText(value);
    } else if constexpr (std::is_integral_v<T>) {
      into.Value = std::to_string(value);
    } else if constexpr (std::is_same_v<T, std::string>) {
      into.Value = StringText(value);
    }
    // An object (a CursorItem, a structure) has no one value: its address
    // shows which it is.
  }

  static std::string CharText(char value);
  static std::string StringText(const std::string& value);

  const char* name_;
  const char* type_;
  const void* at_;
  Reader reader_;
  bool reference_;
};

// What the code a step is taken before may write beyond the call's own
// locals (a field, a link, a node's fields through a reference, anything a
// function that is not stepped may write), as the stepped copy tells At:
// kLineWrites, the line about to run may; kWroteBefore, code run since the
// step before outside any line (a for's initialiser or increment) may have.
inline constexpr unsigned kWritesNothing = 0;
inline constexpr unsigned kLineWrites = 1;
inline constexpr unsigned kWroteBefore = 2;

// A stepped call under way. The generated copy makes one first thing in its
// body; it stays known to the recorder until the call returns or throws.
class Frame {
 public:
  Frame(const char* file, const char* function);
  ~Frame();
  Frame(const Frame&) = delete;
  Frame& operator=(const Frame&) = delete;

 private:
  friend void At(Frame& frame, int line, std::initializer_list<Probe> probes, unsigned writes);
  friend class Recording;

  FrameState Show() const;

  const char* file_;
  const char* function_;
  int line_ = 0;
  bool lineWrites_ = true;  // the line at line_ may write beyond the locals
  std::vector<Probe> probes_;
  Frame* caller_;
};

// The stepped copy is about to run `line`, with `probes` in scope; `writes`
// says what it may write (kLineWrites, kWroteBefore), anything when not said.
void At(Frame& frame, int line, std::initializer_list<Probe> probes,
        unsigned writes = kLineWrites | kWroteBefore);

// A new-expression of a stepped copy made `made`; a delete-expression is
// about to free `freeing`. Each gives its pointer back unchanged.
void NoteMade(const void* made);
void NoteFreeing(const void* freeing);
template <typename T>
T* Made(T* made) {
  NoteMade(made);
  return made;
}

// The same for a new-expression with no initialiser (`new Node`), which
// leaves a plain node's fields indeterminate until the operation sets them.
// The stepped copy clears them first, so that a picture taken in between
// reads zeros (null links), never garbage. A correct operation never reads a
// field before setting it, so the copy still runs as the original does.
template <typename T>
T* MadeCleared(T* made) {
  static_assert(std::is_trivially_default_constructible_v<T> && std::is_trivially_copyable_v<T>,
                "only a plain node is left uninitialised by new");
  *made = T{};
  NoteMade(made);
  return made;
}
template <typename T>
T* Freeing(T* freeing) {
  NoteFreeing(freeing);
  return freeing;
}

// While it lives, the stepped copies' lines are recorded, up to `limit`
// steps. `observe` sees each step as it is taken, while the call is under
// way: it may name what the structure holds, reading no address in Freed.
// `heap` counts the live heap, so that the heap the recording takes can be
// told apart from the structure's.
//
// Recording never throws into the stepped copy: a std::bad_alloc there
// would cut the structure's operation off half-way. When memory runs out
// while a step is taken (by the recorder or by `observe`), the recording
// stops (StepList::MemoryRanOut) and the call runs on unrecorded.
class Recording {
 public:
  using Observer = std::function<void(Step& step)>;

  explicit Recording(std::size_t limit = kStepLimit, HeapSource heap = {}, Observer observe = {});
  ~Recording();
  Recording(const Recording&) = delete;
  Recording& operator=(const Recording&) = delete;

  // The steps recorded so far; the recording goes on, empty, and forgets
  // the addresses made and freed so far.
  StepList Take();

  // The heap the recording holds or has taken and given back so far.
  HeapFigure Taken() const { return taken_; }

 private:
  friend void At(Frame& frame, int line, std::initializer_list<Probe> probes, unsigned writes);
  friend void NoteMade(const void* made);
  friend void NoteFreeing(const void* freeing);
  friend class Frame;

  void Add(const Frame& innermost);

  // Whether steps are no longer taken.
  bool Stopped() const { return steps_.RanOn || steps_.MemoryRanOut; }

  // Runs `action`, counting the heap it takes as the recording's, also
  // when it runs out of memory half-way; running out stops the recording.
  template <typename Action>
  void Counted(Action action) {
    const HeapFigure before = heap_ ? heap_() : HeapFigure{};
    try {
      action();
    } catch (const std::bad_alloc&) {
      steps_.MemoryRanOut = true;
    }
    if (heap_) {
      taken_ = taken_ + (heap_() - before);
    }
  }

  std::size_t limit_;
  HeapSource heap_;
  Observer observe_;
  HeapFigure taken_;
  std::vector<std::uintptr_t> freed_;
  std::vector<std::uintptr_t> made_;
  bool wrote_ = true;  // the memory may have changed since the last step taken
  StepList steps_;
  Recording* outer_;
};

}  // namespace ds::stepping

#endif  // DS_STEPPING_RECORDER_H_
