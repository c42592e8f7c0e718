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
#include "view/step_namer.h"
#include "view/step_pictures.h"

namespace ds::tour {
namespace {

// A stepped call of a step, as the structures watched see it: each line's
// variables named through the structures' views, and each structure drawn
// at the first kInsidePictures lines with the variables' pointers over it.
class Inside {
 public:
  explicit Inside(const std::vector<const Watched*>& watched)
      : watched_(watched), namer_(NamesOf(watched)), pictures_(watched.size()) {}

  // A line of the call is about to run.
  void Observe(stepping::Step& step) {
    namer_.Name(step);
    if (!pictures_.empty() && pictures_.front().Count() == kInsidePictures) {
      return;  // the lines after are shown in words only
    }
    for (std::size_t index = 0; index < watched_.size(); ++index) {
      const Watched& structure = *watched_[index];
      // A demonstration's structures are small: each is drawn at every
      // line, and a line that changed nothing in it shares the picture before.
      pictures_[index].Add(
          draw::OverlayOf(step), step.Changed,
          [](const draw::Overlay&, view::PictureState&, bool) { return false; },
          [&structure](const draw::Overlay& overlay) { return structure.DrawUnder(overlay); });
    }
  }

  // Shots()[i]: the structures at the call's line i.
  std::vector<std::vector<Shot>> Shots() const {
    std::vector<std::vector<Shot>> shots(pictures_.empty() ? 0 : pictures_.front().Count());
    for (std::size_t line = 0; line < shots.size(); ++line) {
      for (std::size_t index = 0; index < watched_.size(); ++index) {
        shots[line].push_back({std::string(watched_[index]->Name()), pictures_[index].At(line)});
      }
    }
    return shots;
  }

 private:
  // Each structure's names in turn: the first given to an address stays.
  static view::StepNamer::LookUp NamesOf(const std::vector<const Watched*>& watched) {
    std::vector<view::StepNamer::LookUp> names;
    names.reserve(watched.size());
    for (const Watched* structure : watched) {
      names.push_back(structure->Names());
    }
    return [names = std::move(names)](stepping::Step& step, const view::Shown& shown) {
      for (const view::StepNamer::LookUp& name : names) {
        name(step, shown);
      }
    };
  }

  std::vector<const Watched*> watched_;
  view::StepNamer namer_;
  std::vector<view::StepPictures> pictures_;  // one for each structure watched
};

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
    Keep([&] {
      watched_.push_back(&watched);
      runs_.emplace_back();
    });
  }

  void Stop(const Watched& watched) override {
    const HeapFigure now = Heap();
    Keep([&] {
      Complete(now);
      const auto at = std::find(watched_.begin(), watched_.end(), &watched) - watched_.begin();
      watched_.erase(watched_.begin() + at);
      runs_.erase(runs_.begin() + at);
    });
  }

  // The step's call, stepped: each line it runs is kept with the step, its
  // variables' addresses named by the structures watched. What the
  // recording takes for itself is left out of the heap figures.
  bool StepInside(const std::function<void()>& stepped) override {
    std::optional<Inside> inside;
    std::optional<stepping::Recording> lines;
    Keep([&] {
      inside.emplace(watched_);
      lines.emplace(stepping::kStepLimit, gauge_,
                    [&inside](stepping::Step& step) { inside->Observe(step); });
    });
    stepped();
    stepping::StepList taken = lines->Take();
    overhead_ = overhead_ + lines->Taken();
    Keep([&] {
      std::vector<std::vector<Shot>> shots = inside->Shots();
      recording_.Steps.back().Inside = InsideRun{std::move(taken), std::move(shots)};
      lines.reset();
      inside.reset();
    });
    return true;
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
    for (std::size_t index = 0; index < watched_.size(); ++index) {
      step.Shots.push_back(
          {std::string(watched_[index]->Name()), runs_[index].Next(watched_[index]->Draw())});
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
  // The structures watched, and for each its run of pictures, which names
  // its nodes and marks what each step changed.
  std::vector<const Watched*> watched_;
  std::vector<draw::Sequence> runs_;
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
