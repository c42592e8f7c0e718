#include "stepping/recorder.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "text/literal.h"

namespace ds::stepping {
namespace {

// The recorder's state: the recording under way and the innermost stepped
// call. The stepped copies run on one thread at a time.
struct Under {
  Recording* recording = nullptr;
  Frame* innermost = nullptr;
};

Under& Now() {
  static Under under;
  return under;
}

}  // namespace

const Variable* FrameState::Find(std::string_view name) const {
  for (const Variable& variable : Variables) {
    if (variable.Name == name) {
      return &variable;
    }
  }
  return nullptr;
}

// Values are written as the code lines and pictures write them; a long key
// is cut as the pictures cut it, so that a frame costs what it shows
// whatever the key's length.
std::string Probe::CharText(char value) { return text::CharLiteral(value); }

std::string Probe::StringText(const std::string& value) { return text::ShortLiteral(value); }

Variable Probe::Show() const {
  Variable variable;
  variable.Name = name_;
  variable.Type = type_;
  if (reference_) {
    variable.IsReference = true;
    variable.Refers = AddressOf(at_);
  }
  reader_(at_, variable);
  return variable;
}

Frame::Frame(const char* file, const char* function)
    : file_(file), function_(function), caller_(Now().innermost) {
  Now().innermost = this;
}

Frame::~Frame() {
  Now().innermost = caller_;
  if (Recording* recording = Now().recording) {
    recording->Counted([&] { std::vector<Probe>().swap(probes_); });
    // The caller's line goes on after the call: it may write what the call
    // gave back (node->Left = Insert(...)).
    if (caller_ == nullptr || caller_->lineWrites_) {
      recording->wrote_ = true;
    }
  }
}

FrameState Frame::Show() const {
  FrameState state{file_, function_, line_, {}};
  state.Variables.reserve(probes_.size());
  for (const Probe& probe : probes_) {
    state.Variables.push_back(probe.Show());
  }
  return state;
}

void At(Frame& frame, int line, std::initializer_list<Probe> probes, unsigned writes) {
  frame.lineWrites_ = (writes & kLineWrites) != 0;
  Recording* recording = Now().recording;
  if (recording == nullptr || recording->Stopped()) {
    return;
  }
  if ((writes & kWroteBefore) != 0) {
    recording->wrote_ = true;
  }
  recording->Counted([&] {
    frame.line_ = line;
    frame.probes_.assign(probes.begin(), probes.end());
    recording->Add(frame);
  });
  recording->wrote_ = frame.lineWrites_;
}

// Once the recording has stopped no step will read what was made or freed.
void NoteMade(const void* made) {
  Recording* recording = Now().recording;
  if (recording != nullptr && !recording->Stopped()) {
    recording->wrote_ = true;
    recording->Counted([&] {
      std::erase(recording->freed_, AddressOf(made));
      recording->made_.push_back(AddressOf(made));
    });
  }
}

void NoteFreeing(const void* freeing) {
  Recording* recording = Now().recording;
  if (recording != nullptr && !recording->Stopped() && freeing != nullptr) {
    recording->wrote_ = true;
    recording->Counted([&] {
      recording->freed_.push_back(AddressOf(freeing));
      std::erase(recording->made_, AddressOf(freeing));
    });
  }
}

bool Step::IsFreed(std::uintptr_t address) const {
  return std::find(Freed.begin(), Freed.end(), address) != Freed.end();
}

std::vector<std::uintptr_t> Step::AddressesShown() const {
  std::vector<std::uintptr_t> shown;
  for (const auto& frame : Frames) {
    for (const auto& variable : frame.Variables) {
      if (variable.IsPointer && variable.Pointer != 0) {
        shown.push_back(variable.Pointer);
      }
      if (variable.IsReference) {
        shown.push_back(variable.Refers);
      }
    }
  }
  return shown;
}

const std::string* Step::NameOf(std::uintptr_t address) const {
  for (const Name& name : Names) {
    if (name.Address == address) {
      return &name.Text;
    }
  }
  return nullptr;
}

// Linear in the names and the addresses: a recursion deep enough shows
// hundreds of each at every step.
void NameAsBefore(Step& step, const std::vector<Name>& before) {
  std::unordered_set<std::uintptr_t> named;
  for (const Name& name : step.Names) {
    named.insert(name.Address);
  }
  std::unordered_map<std::uintptr_t, const Name*> earlier;
  for (const Name& name : before) {
    earlier.try_emplace(name.Address, &name);
  }
  for (const std::uintptr_t address : step.AddressesShown()) {
    if (named.contains(address) || step.IsFreed(address)) {
      continue;
    }
    if (const auto found = earlier.find(address); found != earlier.end()) {
      step.Names.push_back(*found->second);
      named.insert(address);
    }
  }
}

Recording::Recording(std::size_t limit, HeapSource heap, Observer observe)
    : limit_(limit), heap_(std::move(heap)), observe_(std::move(observe)), outer_(Now().recording) {
  Now().recording = this;
}

Recording::~Recording() {
  Take();
  Now().recording = outer_;
}

StepList Recording::Take() {
  Counted([&] {
    std::vector<std::uintptr_t>().swap(freed_);
    std::vector<std::uintptr_t>().swap(made_);
  });
  StepList taken = std::move(steps_);
  steps_ = StepList{};
  wrote_ = true;
  return taken;
}

void Recording::Add(const Frame& innermost) {
  if (steps_.Steps.size() == limit_) {
    steps_.RanOn = true;
    return;
  }
  Step step;
  for (const Frame* frame = &innermost; frame != nullptr; frame = frame->caller_) {
    step.Frames.push_back(frame->Show());
  }
  std::reverse(step.Frames.begin(), step.Frames.end());
  step.Changed = wrote_;
  // Most steps of a long call have made and freed nothing.
  if (!freed_.empty()) {
    step.Freed = freed_;
  }
  if (!made_.empty()) {
    step.Made = made_;
  }
  if (observe_) {
    observe_(step);
  }
  steps_.Steps.push_back(std::move(step));
}

}  // namespace ds::stepping
