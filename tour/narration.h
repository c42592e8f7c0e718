#ifndef DS_TOUR_NARRATION_H_
#define DS_TOUR_NARRATION_H_

#include <string>
#include <string_view>

#include "draw/picture.h"

// How a scenario tells what it does. Each step is written once, as the code it
// runs, and the narration shows that same code:
//
//   Comment("Two slots are taken from the free chain.");   // Two slots are ...
//   DS_STEP(Insert(&list, 6));                            // Insert(&list, 6);
//   DS_SHOW(Count(&list));                                // Count(&list);
//                                                         //   -> 5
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

// A structure that a recording draws after every step, while the Watch
// lives. Declare it right after the structure, so that it ends first:
//
//   CursorList list{};
//   const Watch watchList("list", list, draw::Draw);
class Watched {
 public:
  std::string_view Name() const { return name_; }
  virtual draw::Picture Draw() const = 0;

 protected:
  explicit Watched(std::string_view name) : name_(name) {}
  ~Watched() = default;
  Watched(const Watched&) = delete;
  Watched& operator=(const Watched&) = delete;

 private:
  std::string_view name_;
};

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

#endif  // DS_TOUR_NARRATION_H_
