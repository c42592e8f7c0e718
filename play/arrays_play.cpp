// The array routines: two plain arrays of five ints on the heap, a source
// and a target, handed to free functions by index and by pointer.

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "arrays/array_routines.h"
#include "draw/array_dot.h"
#include "play/operation.h"
#include "view/arrays_view.h"

namespace ds::play {
namespace {

// The element count of both arrays, as the array demonstration has it.
constexpr int kCount = 5;

// The arrays under play. The source is filled as soon as it is made, as the
// demonstration does. The target is value-initialised, every element 0, so
// that printing it, or drawing it half way through a copy, reads only
// values a line has set.
struct TwoArrays {
  std::unique_ptr<int[]> Source{new int[kCount]};
  std::unique_ptr<int[]> Target{new int[kCount]()};
};

class ArraysPlay : public TablePlayground<ArraysPlay> {
 public:
  static std::span<const Operation<ArraysPlay>> Operations() {
    static constexpr Operation<ArraysPlay> kOperations[] = {
        {"fill", None{}, "element i of source becomes 2 * i + 3, by index",
         DS_PLAIN_CALL(FillArray, (on.Source.get(), kCount), "source, 5")},
        {"addtwo", None{}, "adds 2 to every element of source, by index",
         DS_PLAIN_CALL(AddTwo, (on.Source.get(), kCount), "source, 5")},
        {"print", None{}, "prints source's elements, by index",
         DS_PLAIN_CALL(PrintArray, (on.Source.get(), kCount), "source, 5")},
        {"printasarray", None{}, "the same, its parameter written int array[]",
         DS_PLAIN_CALL(PrintArrayAsArray, (on.Source.get(), kCount), "source, 5")},
        {"printwalk", None{}, "the same, walking a pointer to the end",
         DS_PLAIN_CALL(PrintArrayPointerWalk, (on.Source.get(), kCount), "source, 5")},
        {"copy", None{}, "copies source into target, by index",
         DS_PLAIN_CALL(CopyArray, (on.Source.get(), on.Target.get(), kCount), "source, target, 5")},
        {"copywalk", None{}, "the same, walking two pointers to an end computed once",
         DS_PLAIN_CALL(CopyArrayPointerWalk, (on.Source.get(), on.Target.get(), kCount),
                       "source, target, 5")},
        {"copycondensed", None{}, "the same, *q++ = *p++ in one step",
         DS_PLAIN_CALL(CopyArrayCondensed, (on.Source.get(), on.Target.get(), kCount),
                       "source, target, 5")},
        {"printtarget", None{}, "prints target's elements, by index",
         DS_PLAIN_CALL(PrintArray, (on.Target.get(), kCount), "target, 5")},
    };
    return kOperations;
  }

  TwoArrays& Structure() { return *arrays_; }

  void Start(TranscriptWriter& transcript) override {
    transcript.Code("int* source = new int[5];");
    transcript.Code("int* target = new int[5]();  // () sets every element to 0");
    const TwoArrays& arrays = arrays_.Make(transcript);
    named_ = {draw::NamedArray{"source", arrays.Source.get(), kCount},
              draw::NamedArray{"target", arrays.Target.get(), kCount}};
    view_.emplace(named_);
    transcript.Call("FillArray(source, 5);", [&] { FillArray(arrays_->Source.get(), kCount); });
  }

  void Finish(TranscriptWriter& transcript) override {
    transcript.Code("delete[] source;");
    transcript.Code("delete[] target;");
    view_.reset();
    arrays_.Unmake(transcript);
  }

  std::string HelpNote() const override {
    return "source and target hold 5 ints each. A pointer that has walked past the last\n"
           "element stands at source[5], one past the end, which it never reads.\n";
  }

  const view::StructureView& View() const override { return *view_; }

 private:
  Held<TwoArrays> arrays_;
  // The arrays as their view reads them, each by its variable's name.
  std::array<draw::NamedArray, 2> named_{};
  std::optional<view::ArraysView> view_;
};

}  // namespace

extern constexpr StructureInfo kArraysPlay{
    "arrays",
    "two arrays of five ints, handed to functions by index and by pointer",
    "source",
    true,
    false,
    false,
    false,
    [](Form, const Sizes&) -> std::unique_ptr<Playground> {
      return std::make_unique<ArraysPlay>();
    }};

}  // namespace ds::play
