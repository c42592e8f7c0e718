#ifndef DS_PLAY_TRANSCRIPT_WRITER_H_
#define DS_PLAY_TRANSCRIPT_WRITER_H_

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "common/live_heap.h"
#include "common/output_capture.h"
#include "play/form.h"
#include "play/transcript.h"
#include "stepping/recorder.h"

namespace ds::play {

// Writes the lines of a transcript as the playground runs a structure: the
// code of each call in the chosen form, what the call gave back, what the
// structure printed meanwhile (std::cout and std::cerr are captured for the
// length of the call), notes, and the heap the structure holds.
//
// The heap figure is the sum, over every call, of the live heap after it
// less the live heap before it, less what capturing the output took: so it
// counts the structure's own blocks alone, however much the front end
// allocates between calls.
class TranscriptWriter {
 public:
  TranscriptWriter(Form form, std::string variable, HeapSource heap);

  Form form() const { return form_; }

  // "Insert(&list, 5);" for a record, "list.Insert(5);" for a class.
  std::string CallText(std::string_view operation,
                       std::initializer_list<std::string> arguments = {}) const;

  void Code(std::string line) { Add(LineKind::kCode, std::move(line)); }
  void Note(std::string text) { Add(LineKind::kNote, std::string(kNoteMark) + std::move(text)); }
  void Add(LineKind kind, std::string text) { lines_.push_back({kind, std::move(text)}); }

  void Returned(int value);
  void Returned(bool value);
  void Returned(char value);
  void Returned(const std::string& value);

  // Writes `code`, runs `operation` with its output captured and its heap
  // counted, writes what it printed, and gives what it gave.
  template <typename Operation>
  auto Call(std::string code, Operation&& operation) {
    Code(std::move(code));
    Measured measured(*this);
    return Followed(operation);
  }

  // While stepping is on, the calls run their stepped copies instead, each
  // line recorded with `observe` watching; the heap the recording takes is
  // not the structure's. TakeSteps gives the steps of the last call stepped.
  // Stepping ends with the scope, however the scope ends: `observe` may
  // hold what lives no longer.
  class Stepping {
   public:
    Stepping(TranscriptWriter& transcript, stepping::Recording::Observer observe)
        : transcript_(transcript) {
      transcript_.observe_ = std::move(observe);
      transcript_.stepping_ = true;
    }
    ~Stepping() {
      transcript_.stepping_ = false;
      transcript_.observe_ = nullptr;
    }
    Stepping(const Stepping&) = delete;
    Stepping& operator=(const Stepping&) = delete;

   private:
    TranscriptWriter& transcript_;
  };
  bool IsStepping() const { return stepping_; }
  std::optional<stepping::StepList> TakeSteps() { return std::exchange(steps_, std::nullopt); }

  // The steps are kept however the call ends, so that a call that throws
  // shows the steps it took, and the heap they hold is not the structure's.
  template <typename Operation>
  auto CallStepped(std::string code, Operation&& operation) {
    Code(std::move(code));
    Measured measured(*this);
    stepping::Recording recording(stepping::kStepLimit, heap_, observe_);
    const Kept kept(*this, recording);
    return Followed(operation);
  }

  // Call or, while stepping is on, CallStepped: `operation` and `stepped`
  // make the same call, on the library and on its stepped copy.
  template <typename Operation, typename Stepped>
  auto CallOrStep(std::string code, Operation&& operation, Stepped&& stepped) {
    return IsStepping() ? CallStepped(std::move(code), std::forward<Stepped>(stepped))
                        : Call(std::move(code), std::forward<Operation>(operation));
  }

  // The same without a line of code: a structure made or torn down.
  template <typename Operation>
  void Quietly(Operation&& operation) {
    Measured measured(*this);
    operation();
  }

  // How far the last call made through Call or CallStepped got, so that a
  // failure is told as it is: a call that throws stays kUnderWay.
  enum class Progress { kNotMade, kUnderWay, kRanToEnd };
  Progress LastCall() const { return lastCall_; }
  // Forgets the last call, before a line that may make one.
  void ForgetCall() { lastCall_ = Progress::kNotMade; }

  HeapFigure Held() const { return held_; }
  bool CountsHeap() const { return static_cast<bool>(heap_); }

  // The "live heap" line, when a heap source was given.
  void HeapLine();

  std::vector<Line> TakeLines() { return std::exchange(lines_, {}); }
  // The items the last call printed run together (Step::Listed).
  void List(std::vector<std::string> items) { listed_ = std::move(items); }
  std::vector<std::string> TakeListed() { return std::exchange(listed_, {}); }

 private:
  // Captures std::cout and std::cerr and measures the heap while it lives.
  class Measured {
   public:
    explicit Measured(TranscriptWriter& transcript);
    ~Measured();
    Measured(const Measured&) = delete;
    Measured& operator=(const Measured&) = delete;

   private:
    TranscriptWriter& transcript_;
    HeapFigure before_;
    OutputCapture capture_;
  };

  // Keeps the recording's steps, and the heap they take apart from the
  // structure's, when it goes: before the call is measured.
  class Kept {
   public:
    Kept(TranscriptWriter& transcript, stepping::Recording& recording)
        : transcript_(transcript), recording_(recording) {}
    ~Kept() {
      transcript_.steps_ = recording_.Take();
      transcript_.recorded_ = recording_.Taken();
    }
    Kept(const Kept&) = delete;
    Kept& operator=(const Kept&) = delete;

   private:
    TranscriptWriter& transcript_;
    stepping::Recording& recording_;
  };

  // Runs the call, following how far it gets.
  template <typename Operation>
  auto Followed(Operation& operation) {
    lastCall_ = Progress::kUnderWay;
    if constexpr (std::is_void_v<decltype(operation())>) {
      operation();
      lastCall_ = Progress::kRanToEnd;
    } else {
      auto result = operation();
      lastCall_ = Progress::kRanToEnd;
      return result;
    }
  }

  Form form_;
  std::string variable_;
  HeapSource heap_;
  HeapFigure held_;
  std::vector<std::string> listed_;
  std::vector<Line> lines_;
  bool stepping_ = false;
  stepping::Recording::Observer observe_;
  std::optional<stepping::StepList> steps_;
  HeapFigure recorded_;  // the heap the last recording took, while its call is measured
  Progress lastCall_ = Progress::kNotMade;
};

}  // namespace ds::play

#endif  // DS_PLAY_TRANSCRIPT_WRITER_H_
