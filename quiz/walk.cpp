#include "quiz/walk.h"

#include <utility>

namespace ds::quiz {
namespace {

// Whether line `at` of a stepped call's lines belongs to its steps (and the
// note of any it ran on without recording), which a question on a local
// leaves out: its verdict explains the one line that matters, read from the
// steps as data. (The walk's session writes no lines for the steps.)
bool InSteps(const play::Step& step, std::size_t at, bool ranOn) {
  return !step.Stepped.empty() && at >= step.Stepped.front() &&
         at < step.Stepped.back() + (ranOn ? 1 : 0);
}

}  // namespace

play::Line CommentLine(std::string_view text) {
  return {play::LineKind::kHelp, "# " + std::string(text)};
}

play::Options ExerciseOptions(const Exercise& exercise, const play::Options& front) {
  play::Options options = exercise.Options;
  options.Draw = front.Draw;
  options.Charset = front.Charset;
  options.Heap = front.Heap;
  options.TreeHeight = front.TreeHeight;
  options.WriteSteps = false;  // never shown
  return options;
}

Walk::Walk(const Exercise& exercise, const play::Options& options, play::StopAsked stop)
    : exercise_(exercise), session_(ExerciseOptions(exercise, options)), stop_(std::move(stop)) {}

std::vector<play::Line> Walk::Start() {
  std::vector<play::Line> lines;
  for (const auto& text : exercise_.Intro) {
    lines.push_back(CommentLine(text));
  }
  for (auto& line : session_.Start().Lines) {
    lines.push_back(std::move(line));
  }
  return lines;
}

Shown Walk::Next() {
  Shown shown;
  const auto add = [&](std::vector<play::Line> lines) {
    for (auto& line : lines) {
      shown.Lines.push_back(std::move(line));
    }
  };
  asking_ = nullptr;
  for (; next_ < exercise_.Entries.size(); ++next_) {
    const Entry& entry = exercise_.Entries[next_];
    if (entry.Comment) {
      shown.Lines.push_back(CommentLine(entry.Text));
    } else if (stop_ && stop_()) {
      shown.Stopped = entry.Line;
      next_ = exercise_.Entries.size();
      break;
    } else if (!entry.Asked) {
      add(session_.Run(entry.Text).Lines);
    } else {
      // The question's call shows its code before the question; what it
      // gave back, printed and left shows with the verdict.
      step_ = entry.Asked->Call.empty() ? play::Step{} : session_.Run(entry.Asked->Call);
      const bool ranOn = session_.Steps().RanOn;
      for (std::size_t at = 0; at < step_.Lines.size(); ++at) {
        if (step_.Lines[at].Kind == play::LineKind::kCode && !InSteps(step_, at, ranOn)) {
          shown.Lines.push_back(step_.Lines[at]);
        }
      }
      shown.Asking = true;
      shown.Prompt = Prompt(*entry.Asked, play::FindStructure(session_.StructureName())->Variable);
      shown.Line = entry.Line;
      asking_ = &entry;
      ++next_;
      return shown;
    }
  }
  add(session_.Finish().Lines);
  return shown;
}

Verdict Walk::Answer(std::string_view given) {
  Verdict verdict;
  if (asking_ == nullptr) {
    return verdict;
  }
  verdict.Truth = exercise_.Key[answers_.size()];
  verdict.Right = Same(given, verdict.Truth, asking_->Asked->Kind);
  answers_.emplace_back(given);
  const Question& question = *asking_->Asked;
  if (!verdict.Right && question.Kind == Asks::kLocal) {
    verdict.Lines = ReadLocal(question, session_.Steps()).Lines;
  }
  const bool ranOn = session_.Steps().RanOn;
  for (std::size_t at = 0; at < step_.Lines.size(); ++at) {
    play::Line& line = step_.Lines[at];
    if (line.Kind != play::LineKind::kCode && !InSteps(step_, at, ranOn)) {
      verdict.Lines.push_back(std::move(line));
    }
  }
  if (!verdict.Right) {
    verdict.Drawing = session_.Run("draw").Lines;
  }
  asking_ = nullptr;
  return verdict;
}

}  // namespace ds::quiz
