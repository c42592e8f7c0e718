#include "tour/recording.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/output_capture.h"
#include "draw/sequence.h"
#include "tour/narration.h"

namespace ds::tour {
namespace {

// The tour writer that keeps a run. A step is complete when the next narration
// event comes (or a watch ends, or the run ends): only then is everything it
// printed known, and its structures are still alive to be drawn.
//
// Every allocation the recorder makes for itself is measured and left out of
// the heap figures, so they show the run's own blocks only.
class Recorder : public TourWriter {
 public:
  explicit Recorder(HeapSource gauge) : gauge_(std::move(gauge)), capture_(gauge_) {}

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
      capture_.Out.Take();
      capture_.Err.Take();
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
    Keep([&] { watched_.push_back({&watched, draw::Sequence()}); });
  }

  void Stop(const Watched& watched) override {
    const HeapFigure now = Heap();
    Keep([&] {
      Complete(now);
      watched_.erase(std::find_if(watched_.begin(), watched_.end(),
                                  [&](const WatchedRun& run) { return run.Watched == &watched; }));
    });
  }

  // The step's call, stepped: each line it runs is kept with the step, its
  // variables' addresses named by the structures watched. What the
  // recording takes for itself is left out of the heap figures.
  bool StepInside(const std::function<void()>& stepped) override {
    std::optional<InsidePictures> pictures;
    std::optional<stepping::Recording> lines;
    Keep([&] {
      pictures.emplace(watched_.size());
      lines.emplace(stepping::kStepLimit, gauge_,
                    [this, &pictures](stepping::Step& step) { Observe(step, *pictures); });
    });
    stepped();
    stepping::StepList taken = lines->Take();
    overhead_ = overhead_ + lines->Taken();
    Keep([&] {
      recording_.Steps.back().Inside = InsideRun{std::move(taken), std::move(pictures->Shots)};
      lines.reset();
      pictures.reset();
    });
    return true;
  }

  // The pictures of a stepped call: each watched structure's run of its
  // own, which marks what each line changed, and the overlay of the line
  // before, against which a pointer that moved is marked.
  struct InsidePictures {
    explicit InsidePictures(std::size_t watched) : Runs(watched) {}
    std::vector<draw::Sequence> Runs;
    std::optional<draw::Overlay> Before;
    std::vector<std::uintptr_t> Drawn;  // the nodes drawn at the call's steps so far
    std::vector<stepping::Name> Names;  // what the step before named
    std::vector<std::vector<Shot>> Shots;
  };

  // A line of a stepped call is about to run: the watched structures name
  // what its variables point at, and are drawn with them.
  void Observe(stepping::Step& step, InsidePictures& pictures) const {
    for (const WatchedRun& run : watched_) {
      run.Watched->NameInside(step);
    }
    stepping::NameAsBefore(step, pictures.Names);
    pictures.Names = step.Names;
    if (watched_.empty() || pictures.Shots.size() == kInsidePictures) {
      return;
    }
    // A node drawn at an earlier line and not freed since is still there,
    // though the call may have unlinked it.
    draw::Overlay overlay = draw::OverlayOf(step);
    overlay.Alive.insert(overlay.Alive.end(), pictures.Drawn.begin(), pictures.Drawn.end());
    std::vector<Shot>& shots = pictures.Shots.emplace_back();
    for (std::size_t index = 0; index < watched_.size(); ++index) {
      const tour::Watched& watched = *watched_[index].Watched;
      draw::Picture under = watched.DrawUnder(overlay);
      const std::vector<std::uintptr_t> drawn = draw::AddressesDrawn(under);
      pictures.Drawn.insert(pictures.Drawn.end(), drawn.begin(), drawn.end());
      shots.push_back({std::string(watched.Name()),
                       draw::WithOverlay(pictures.Runs[index].Next(std::move(under)), overlay,
                                         pictures.Before ? &*pictures.Before : nullptr)});
    }
    pictures.Before = std::move(overlay);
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

 private:
  // The run's own heap now: less what the recorder keeps and what capturing
  // the run's output takes.
  HeapFigure Heap() const { return gauge_() - start_ - overhead_ - capture_.Taken(); }

  template <typename Action>
  void Keep(Action&& action) {
    const HeapFigure before = gauge_();
    action();
    overhead_ = overhead_ + (gauge_() - before);
  }

  void Complete(HeapFigure heap) {
    if (!pending_) {
      return;
    }
    RecordedStep& step = recording_.Steps.back();
    step.Output = capture_.Out.Take();
    step.Errors = capture_.Err.Take();
    step.Heap = heap;
    for (WatchedRun& run : watched_) {
      step.Shots.push_back(
          {std::string(run.Watched->Name()), run.Pictures.Next(run.Watched->Draw())});
    }
    pending_ = false;
  }

  HeapSource gauge_;
  HeapFigure start_;
  HeapFigure overhead_;
  // Standard output and standard error, from the recorder's start to its end.
  OutputCapture capture_;
  Recording recording_;
  std::string comment_;
  // Each watched structure with its run of pictures, which names its nodes
  // and marks what each step changed.
  struct WatchedRun {
    const tour::Watched* Watched;
    draw::Sequence Pictures;
  };
  std::vector<WatchedRun> watched_;
  bool pending_ = false;
};

}  // namespace

Recording Record(const Demonstration& demonstration, const HeapSource& gauge) {
  Recorder recorder(gauge);
  const TourWriterScope scope(recorder);
  recorder.StartCounting();
  demonstration.Run();
  return recorder.Finish();
}

}  // namespace ds::tour
