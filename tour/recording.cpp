#include "tour/recording.h"

#include <algorithm>
#include <cstddef>
#include <iostream>
#include <streambuf>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tour/narration.h"

namespace ds::tour {
namespace {

HeapFigure Minus(HeapFigure a, HeapFigure b) { return {a.Blocks - b.Blocks, a.Bytes - b.Bytes}; }

HeapFigure Plus(HeapFigure a, HeapFigure b) { return {a.Blocks + b.Blocks, a.Bytes + b.Bytes}; }

// A stream buffer that keeps what is written in a string reserved up front,
// so that a step's printing allocates nothing the heap count would show.
class CaptureBuffer : public std::streambuf {
 public:
  static constexpr std::size_t kReserved = 1 << 16;

  CaptureBuffer() { text_.reserve(kReserved); }

  // What was written since the last Take.
  std::string Take() {
    std::string taken = text_;
    text_.clear();
    return taken;
  }

 protected:
  int_type overflow(int_type c) override {
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
      text_.push_back(traits_type::to_char_type(c));
    }
    return traits_type::not_eof(c);
  }

  std::streamsize xsputn(const char* s, std::streamsize count) override {
    text_.append(s, static_cast<std::size_t>(count));
    return count;
  }

 private:
  std::string text_;
};

// While it lives, `stream` writes into `buffer`.
class Redirect {
 public:
  Redirect(std::ostream& stream, std::streambuf& buffer)
      : stream_(stream), original_(stream.rdbuf(&buffer)) {}
  ~Redirect() { stream_.rdbuf(original_); }
  Redirect(const Redirect&) = delete;
  Redirect& operator=(const Redirect&) = delete;

 private:
  std::ostream& stream_;
  std::streambuf* original_;
};

// The narrator that keeps a run. A step is complete when the next narration
// event comes (or a watch ends, or the run ends): only then is everything it
// printed known, and its structures are still alive to be drawn.
//
// Every allocation the recorder makes for itself is measured and left out of
// the heap figures, so they show the run's own blocks only.
class Recorder : public Narrator {
 public:
  explicit Recorder(HeapGauge gauge) : gauge_(gauge) {}

  void StartCounting() { start_ = gauge_(); }

  void Comment(std::string_view text) override {
    const HeapFigure now = Heap();
    Keep([&] {
      Complete(now);
      comment_.append(text).push_back('\n');
    });
  }

  void Heading(std::string_view text) override { Comment(text); }

  void Begin(std::string_view code) override {
    const HeapFigure now = Heap();
    Keep([&] {
      Complete(now);
      RecordedStep& step = recording_.Steps.emplace_back();
      step.Comment = std::exchange(comment_, std::string());
      step.Code = code;
      out_.Take();
      err_.Take();
      pending_ = true;
    });
  }

  void Returned(std::string_view literal) override {
    Keep([&] {
      if (pending_) {
        recording_.Steps.back().Result = literal;
      }
    });
  }

  void Pause() override {
    const HeapFigure now = Heap();
    Keep([&] { Complete(now); });
  }

  void Start(const Watched& watched) override {
    Keep([&] { watched_.push_back(&watched); });
  }

  void Stop(const Watched& watched) override {
    const HeapFigure now = Heap();
    Keep([&] {
      Complete(now);
      watched_.erase(std::find(watched_.begin(), watched_.end(), &watched));
    });
  }

  // The run is over: every structure it made has gone.
  Recording Finish() {
    const HeapFigure now = Heap();
    Keep([&] {
      Complete(now);
      recording_.Closing = std::exchange(comment_, std::string());
      recording_.End = now;
    });
    return std::move(recording_);
  }

  std::streambuf& Out() { return out_; }
  std::streambuf& Err() { return err_; }

 private:
  // The run's own heap now.
  HeapFigure Heap() const { return Minus(Minus(gauge_(), start_), overhead_); }

  template <typename Action>
  void Keep(Action&& action) {
    const HeapFigure before = gauge_();
    action();
    overhead_ = Plus(overhead_, Minus(gauge_(), before));
  }

  void Complete(HeapFigure heap) {
    if (!pending_) {
      return;
    }
    RecordedStep& step = recording_.Steps.back();
    step.Output = out_.Take();
    step.Errors = err_.Take();
    step.Heap = heap;
    for (const Watched* watched : watched_) {
      step.Shots.push_back({std::string(watched->Name()), watched->Draw()});
    }
    pending_ = false;
  }

  HeapGauge gauge_;
  HeapFigure start_;
  HeapFigure overhead_;
  CaptureBuffer out_;
  CaptureBuffer err_;
  Recording recording_;
  std::string comment_;
  std::vector<const Watched*> watched_;
  bool pending_ = false;
};

}  // namespace

Recording Record(const Demonstration& demonstration, HeapGauge gauge) {
  Recorder recorder(gauge);
  {
    const Redirect out(std::cout, recorder.Out());
    const Redirect err(std::cerr, recorder.Err());
    const NarratorScope scope(recorder);
    recorder.StartCounting();
    demonstration.Run();
    return recorder.Finish();
  }
}

}  // namespace ds::tour
