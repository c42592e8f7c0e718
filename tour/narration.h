#ifndef DS_TOUR_NARRATION_H_
#define DS_TOUR_NARRATION_H_

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "draw/overlay.h"
#include "draw/picture.h"
#include "stepping/recorder.h"
#include "stepping/stepped.h"
#include "view/step_namer.h"
#include "view/views.h"

// How a scenario tells what it does. Each step is written once, as the code it
// runs, and the narration shows that same code:
//
//   Comment("Two slots are taken from the free chain.");   // Two slots are ...
//   DS_STEP(Insert(&list, 6));                            // Insert(&list, 6);
//   DS_SHOW(Count(&list));                                // Count(&list);
//                                                         //   -> 5
//
// A step whose lesson is inside its call is marked to be stepped inside: a
// recording for a page runs the call's stepped copy (stepping/stepped.h) and
// keeps every line it ran; the terminal runs the library's own call, and
// prints the same as for DS_STEP.
//
//   DS_STEP_INSIDE(Delete(&list, 5));                     // Delete(&list, 5);
//   DS_STEP_INSIDE_OF(list, Insert, 2);                   // list.Insert(2);
//   DS_SHOW_INSIDE(Dequeue(&queue));                      // Dequeue(&queue);
//
// Whoever writes the run down (the terminal, or a recording for a page) is
// the current TourWriter. A scenario names the structures it wants drawn with
// a Watch that lives as long as the structure.

namespace ds::tour {

class Watched;

// Writes a tour down as it runs: its comments, the code of each step and
// what the step gave back, in the order they happen, and the structures to
// draw.
class TourWriter {
 public:
  virtual ~TourWriter() = default;

  // "// text": what the next steps show.
  virtual void Comment(std::string_view text) = 0;
  // A title line that the program itself prints, word for word.
  virtual void Heading(std::string_view text) = 0;
  // The code of the step about to run.
  virtual void Begin(std::string_view code) = 0;
  // What the step just run gave back, written as a literal.
  virtual void Returned(std::string_view literal) = 0;
  // An empty line between the parts of a run.
  virtual void Pause() = 0;
  // A structure to draw after each step, from now until Stop.
  virtual void Start(const Watched& watched) = 0;
  virtual void Stop(const Watched& watched) = 0;
  // Runs `stepped`, the stepped copy of the step's call, keeping the lines
  // it runs, and gives true; a writer that keeps no lines runs nothing and
  // gives false, and the step makes the library's own call.
  virtual bool StepInside(const std::function<void()>& /*stepped*/) { return false; }
};

// The terminal: comments, code and results on std::cout as lines. A quiet one
// prints only headings and pauses, for runs that print exactly what a program
// of their own prints.
class TerminalTourWriter : public TourWriter {
 public:
  explicit TerminalTourWriter(bool quiet) : quiet_(quiet) {}

  void Comment(std::string_view text) override;
  void Heading(std::string_view text) override;
  void Begin(std::string_view code) override;
  void Returned(std::string_view literal) override;
  void Pause() override;
  void Start(const Watched&) override {}
  void Stop(const Watched&) override {}

 private:
  bool quiet_;
};

// The writer every narration call goes to; a loud TerminalTourWriter unless a
// TourWriterScope says otherwise.
TourWriter& CurrentTourWriter();

// While it lives, `writer` is the current writer.
class TourWriterScope {
 public:
  explicit TourWriterScope(TourWriter& writer);
  ~TourWriterScope();
  TourWriterScope(const TourWriterScope&) = delete;
  TourWriterScope& operator=(const TourWriterScope&) = delete;

 private:
  TourWriter* previous_;
};

void Comment(std::string_view text);
void Heading(std::string_view text);
void Pause();
void BeginStep(std::string_view code);

// A value as the code would write it: 5, true, 'c' (or '\0' and other
// escapes), "abc", as the playground and the pictures write it too.
std::string Literal(int value);
std::string Literal(bool value);
std::string Literal(char value);
std::string Literal(const std::string& value);

// Tells what a step gave back and hands the value on.
template <typename Value>
Value Shown(Value value) {
  CurrentTourWriter().Returned(Literal(value));
  return value;
}

// Runs a step marked to be stepped inside: `stepped`, the stepped copy of
// the call, when the writer keeps its lines, else `plain`, the library's
// own; gives what the call gave.
template <typename Plain, typename Stepped>
auto StepInside(std::string_view code, Plain plain, Stepped stepped) {
  BeginStep(code);
  if constexpr (std::is_void_v<decltype(plain())>) {
    if (!CurrentTourWriter().StepInside(stepped)) {
      plain();
    }
  } else {
    std::optional<decltype(plain())> result;
    if (!CurrentTourWriter().StepInside([&] { result.emplace(stepped()); })) {
      result.emplace(plain());
    }
    return *std::move(result);
  }
}

// A structure that a recording draws after every step, while the Watch
// lives. Declare it right after the structure, so that it ends first:
//
//   CursorList list{};
//   const Watch watchList("list", list, draw::Draw);
class Watched {
 public:
  std::string_view Name() const { return name_; }
  virtual draw::Picture Draw() const = 0;
  // What names, in a step of a stepped call, the addresses shown that the
  // structure holds, through its view (view/names.h); it keeps what it walks
  // for as long as it lives, the call's recording.
  virtual view::StepNamer::LookUp Names() const = 0;
  // The structure as a stepped call finds it, before the overlay's words
  // and arrows are added (draw/overlay.h); a structure whose drawing takes
  // no overlay is drawn as between steps.
  virtual draw::Picture DrawUnder(const draw::Overlay& overlay) const = 0;

 protected:
  explicit Watched(std::string_view name) : name_(name) {}
  ~Watched() = default;
  Watched(const Watched&) = delete;
  Watched& operator=(const Watched&) = delete;

 private:
  std::string_view name_;
};

// `structure` drawn by its drawing's DrawUnder (found beside draw::Overlay),
// or by `draw` when it has none.
template <typename Structure>
draw::Picture DrawnUnder(const Structure& structure, const draw::Overlay& overlay,
                         draw::Picture (*draw)(const Structure&)) {
  if constexpr (requires { DrawUnder(structure, overlay); }) {
    return DrawUnder(structure, overlay);
  } else {
    return draw(structure);
  }
}

template <typename Structure>
// NOLINTNEXTLINE(cppcoreguidelines-special-member-functions): Watched deletes the copies.
class Watch final : public Watched {
 public:
  Watch(std::string_view name, const Structure& structure, draw::Picture (*draw)(const Structure&))
      : Watched(name), structure_(structure), draw_(draw) {
    CurrentTourWriter().Start(*this);
  }
  ~Watch() { CurrentTourWriter().Stop(*this); }

  draw::Picture Draw() const override { return draw_(structure_); }
  view::StepNamer::LookUp Names() const override {
    return
        [this, names = view::Names<Structure>()](stepping::Step& step, const view::Shown& shown) {
          names(step, shown, structure_, Name());
        };
  }
  draw::Picture DrawUnder(const draw::Overlay& overlay) const override {
    return DrawnUnder(structure_, overlay, draw_);
  }

 private:
  const Structure& structure_;
  draw::Picture (*draw_)(const Structure&);
};

}  // namespace ds::tour

// One step: its code, as written, then its effect.
#define DS_STEP(...) static_cast<void>((::ds::tour::BeginStep(#__VA_ARGS__ ";"), __VA_ARGS__))

// One step whose value is shown, "  -> value", and handed on.
#define DS_SHOW(...) ::ds::tour::Shown((::ds::tour::BeginStep(#__VA_ARGS__ ";"), __VA_ARGS__))

// One step that declares a variable; the variable stays in scope after it.
#define DS_DECLARE(...)                    \
  ::ds::tour::BeginStep(#__VA_ARGS__ ";"); \
  __VA_ARGS__

// One step of a record's function, stepped inside when the writer keeps the
// lines: DS_STEP_INSIDE(Delete(&list, 5)).
#define DS_STEP_INSIDE(...)                                              \
  static_cast<void>(::ds::tour::StepInside(                              \
      #__VA_ARGS__ ";", [&]() -> decltype(auto) { return __VA_ARGS__; }, \
      [&]() -> decltype(auto) { return ::ds::stepped::__VA_ARGS__; }))

// The same, its value shown: DS_SHOW_INSIDE(Dequeue(&queue)).
#define DS_SHOW_INSIDE(...)                                              \
  ::ds::tour::Shown(::ds::tour::StepInside(                              \
      #__VA_ARGS__ ";", [&]() -> decltype(auto) { return __VA_ARGS__; }, \
      [&]() -> decltype(auto) { return ::ds::stepped::__VA_ARGS__; }))

// One step of a class's member function, stepped inside when the writer
// keeps the lines: DS_STEP_INSIDE_OF(tree, Insert, tree.Root, "d") runs
// tree.Insert(tree.Root, "d"), or its stepped copy, which takes the object
// first.
#define DS_STEP_INSIDE_OF(object, Function, ...)                           \
  static_cast<void>(::ds::tour::StepInside(                                \
      #object "." #Function "(" #__VA_ARGS__ ");",                         \
      [&]() -> decltype(auto) { return object.Function(__VA_ARGS__); },    \
      [&]() -> decltype(auto) {                                            \
        return ::ds::stepped::Function(object __VA_OPT__(, ) __VA_ARGS__); \
      }))

#endif  // DS_TOUR_NARRATION_H_
