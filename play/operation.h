#ifndef DS_PLAY_OPERATION_H_
#define DS_PLAY_OPERATION_H_

#include <concepts>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "play/playground.h"
#include "play/transcript_writer.h"
#include "stepping/stepped.h"
#include "text/literal.h"
#include "view/names.h"

// A structure's playground is a table: one row per operation, holding the
// name a learner types, what it takes, its help line and the call it makes.
// A row is written once and names its call, so a command cannot exist
// without one. One dispatcher, TablePlayground, finds a row by name and runs
// it:
//
//   {"insert", Value{}, "puts N in a new node at the front", DS_CALL(Insert)},
//
// makes `insert 5` write "Insert(&list, 5);" and call Insert(&list, 5) on a
// record, and write "list.Insert(5);" and call list.Insert(5) on a class.
// A call outside the structure's contract is explained by a row's guard, a
// member function of the playground that runs around the call:
//
//   {"pop", None{}, "...", DS_CALL(Pop), Guard<&StackPlay::ExplainEmpty>{}},

namespace ds::play {

// A record is a structure that Init prepares; a class prepares itself.
using view::Record;

// What a command takes after its name, and the C++ arguments it hands its
// call. Each `From` gives a tuple of the values; Source() writes each as the
// code line shows it.
struct None {
  static constexpr Takes kTakes = Takes::kNothing;
  static std::tuple<> From(const Arguments&) { return {}; }
};
struct Value {
  static constexpr Takes kTakes = Takes::kValue;
  static std::tuple<int> From(const Arguments& arguments) { return {arguments.Value}; }
};
struct Key {
  static constexpr Takes kTakes = Takes::kKey;
  static std::tuple<const std::string&> From(const Arguments& arguments) { return {arguments.Key}; }
};
struct Character {
  static constexpr Takes kTakes = Takes::kCharacter;
  static std::tuple<char> From(const Arguments& arguments) { return {arguments.Character}; }
};
struct TwoVertices {
  static constexpr Takes kTakes = Takes::kTwoVertices;
  static std::tuple<int, int> From(const Arguments& arguments) {
    return {arguments.Value, arguments.Second};
  }
};
struct Depth {
  static constexpr Takes kTakes = Takes::kDepth;
  static std::tuple<int> From(const Arguments& arguments) { return {arguments.Value}; }
};

inline std::string Source(int value) { return std::to_string(value); }
inline std::string Source(char value) { return text::CharLiteral(value); }
inline std::string Source(const std::string& value) { return text::StringLiteral(value); }

// The structure's own function called `Name`, in either form; `Invoke` is
// a lambda that calls it on a record or on a class, `Stepped` one that calls
// its stepped copy (stepping/stepped.h) the same way. Made by DS_CALL. (A
// constructor, not an aggregate, so that clang 14 deduces the lambdas.)
template <typename Invoke, typename Stepped>
struct Call {
  constexpr Call(std::string_view name, Invoke calls, Stepped stepped,
                 std::string_view leading = {}, bool plain = false)
      : Name(name), Calls(calls), Steps(stepped), Leading(leading), Plain(plain) {}

  std::string_view Name;
  Invoke Calls;
  Stepped Steps;
  std::string_view Leading;  // an argument written before the typed ones
  bool Plain;                // on no structure: written Name(Leading);
};

// What a stepped copy takes for the structure: the record's address, or the
// object itself (a member function's copy takes its object first).
template <typename Structure>
decltype(auto) SteppedObject(Structure& structure) {
  if constexpr (Record<Structure>) {
    return &structure;
  } else {
    return (structure);
  }
}

// DS_CALL(Insert): the structure's Insert, called as Insert(&list, ...) on a
// record and as list.Insert(...) on a class; stepped, as
// stepped::Insert(&list, ...) and stepped::Insert(list, ...).
#define DS_CALL(Function)                                                              \
  ::ds::play::Call {                                                                   \
#Function,                                                                           \
        [](auto& structure, auto&&... arguments) -> decltype(auto) {                     \
          if constexpr (::ds::play::Record<std::remove_cvref_t<decltype(structure)>>) {  \
            return Function(&structure, std::forward<decltype(arguments)>(arguments)...); \
          } else {                                                                       \
            return structure.Function(std::forward<decltype(arguments)>(arguments)...);  \
          }                                                                              \
        },                                                                               \
        [](auto& structure, auto&&... arguments) -> decltype(auto) {                     \
          return ::ds::stepped::Function(::ds::play::SteppedObject(structure),          \
                                         std::forward<decltype(arguments)>(arguments)...); \
        } \
  }

// DS_CALL_ON_ROOT(Insert): the tree's Insert, called on its root link as
// tree.Insert(tree.Root, ...).
#define DS_CALL_ON_ROOT(Function)                                                      \
  ::ds::play::Call {                                                                   \
#Function,                                                                           \
        [](auto& tree, auto&&... arguments) -> decltype(auto) {                          \
          return tree.Function(tree.Root, std::forward<decltype(arguments)>(arguments)...); \
        },                                                                               \
        [](auto& tree, auto&&... arguments) -> decltype(auto) {                          \
          return ::ds::stepped::Function(tree, tree.Root,                                \
                                         std::forward<decltype(arguments)>(arguments)...); \
        },                                                                               \
        "tree.Root" \
  }

// DS_PLAIN_CALL(PrintArray, (on.Source.get(), 5), "source, 5"): a free
// function on variables the playground holds, which it gives as `on`,
// written as "PrintArray(source, 5);" in either form.
#define DS_PLAIN_CALL(Function, Arguments, Written)                                           \
  ::ds::play::Call {                                                                          \
#Function, [](auto& on) -> decltype(auto) { return ::ds::Function Arguments; },             \
        [](auto& on) -> decltype(auto) { return ::ds::stepped::Function Arguments; }, Written, \
        true \
  }

// Runs a call once, when a guard lets it: a guard sees the state before it,
// calls it or not, and sees the state after it.
class Proceed {
 public:
  template <typename Body>
  Proceed(std::string_view function, Body& body)
      : function_(function), body_(&body), run_([](void* of) { (*static_cast<Body*>(of))(); }) {}

  void operator()() const { run_(body_); }

  // The name of the structure's function it calls: "Dequeue".
  std::string_view Function() const { return function_; }

 private:
  std::string_view function_;
  void* body_;
  void (*run_)(void*);
};

// A guard: a member function of the playground that explains a call outside
// the contract, and calls it (or, when the call would read freed memory,
// does not).
template <auto kMember>
struct Guard {};

// One row of a table. `Play` is the playground: it gives the structure
// under play as Structure().
template <typename Play>
class Operation {
 public:
  using Runs = void (*)(const Operation& row, Play& play, const Arguments& arguments,
                        TranscriptWriter& transcript);

  // A row whose call is the structure's own function, as DS_CALL names it.
  template <typename Argument, typename Invoke, typename Stepped>
  constexpr Operation(std::string_view name, Argument, std::string_view help,
                      Call<Invoke, Stepped> call)
      : command_{name, Argument::kTakes, help},
        run_(&RunCall<Argument, Invoke, Stepped>),
        function_(call.Name),
        leading_(call.Leading),
        plain_(call.Plain) {}

  // The same, with a guard around the call.
  template <typename Argument, typename Invoke, typename Stepped, auto kGuard>
  constexpr Operation(std::string_view name, Argument, std::string_view help,
                      Call<Invoke, Stepped> call, Guard<kGuard>)
      : command_{name, Argument::kTakes, help},
        run_(&Guarded<Argument, Invoke, Stepped, kGuard>),
        function_(call.Name),
        leading_(call.Leading),
        plain_(call.Plain) {}

  // A row that the playground runs its own way: a member function.
  template <typename Argument>
  constexpr Operation(std::string_view name, Argument, std::string_view help,
                      void (Play::*member)(const Arguments&, TranscriptWriter&))
      : command_{name, Argument::kTakes, help}, member_(member) {}

  const Command& command() const { return command_; }

  // The structure's function the row calls; empty for a row the playground
  // runs its own way.
  std::string_view Function() const { return function_; }

  void Run(Play& play, const Arguments& arguments, TranscriptWriter& transcript) const {
    if (member_ != nullptr) {
      (play.*member_)(arguments, transcript);
    } else {
      run_(*this, play, arguments, transcript);
    }
  }

 private:
  template <typename Argument, typename Invoke, typename Stepped, auto kGuard>
  static void Guarded(const Operation& row, Play& play, const Arguments& arguments,
                      TranscriptWriter& transcript) {
    auto call = [&] { RunCall<Argument, Invoke, Stepped>(row, play, arguments, transcript); };
    (play.*kGuard)(arguments, transcript, Proceed(row.function_, call));
  }

  // Writes the code line of the call in the transcript's form, makes it (its
  // stepped copy, when the transcript is stepping calls), and writes what it
  // gave back.
  template <typename Argument, typename Invoke, typename Stepped>
  static void RunCall(const Operation& row, Play& play, const Arguments& arguments,
                      TranscriptWriter& transcript) {
    auto& structure = play.Structure();
    const auto values = Argument::From(arguments);
    const std::string code = std::apply(
        [&](const auto&... value) {
          if (row.plain_) {
            return std::string(row.function_) + "(" + std::string(row.leading_) + ");";
          }
          if (row.leading_.empty()) {
            return transcript.CallText(row.function_, {Source(value)...});
          }
          return transcript.CallText(row.function_, {std::string(row.leading_), Source(value)...});
        },
        values);
    const auto call = [&]() -> decltype(auto) {
      return std::apply(
          [&](const auto&... value) -> decltype(auto) { return Invoke{}(structure, value...); },
          values);
    };
    const auto stepped = [&]() -> decltype(auto) {
      return std::apply(
          [&](const auto&... value) -> decltype(auto) { return Stepped{}(structure, value...); },
          values);
    };
    if constexpr (std::is_void_v<decltype(call())>) {
      transcript.CallOrStep(code, call, stepped);
    } else {
      transcript.Returned(transcript.CallOrStep(code, call, stepped));
    }
  }

  Command command_;
  Runs run_ = nullptr;
  void (Play::*member_)(const Arguments&, TranscriptWriter&) = nullptr;
  std::string_view function_;
  std::string_view leading_;
  bool plain_ = false;
};

// The dispatcher every structure's playground shares. `Play` lists its rows
// in a static Operations() and gives the structure under play as
// Structure().
template <typename Play>
class TablePlayground : public Playground {
 public:
  std::vector<Command> Commands() const override {
    std::vector<Command> commands;
    for (const auto& row : Play::Operations()) {
      commands.push_back(row.command());
    }
    return commands;
  }

  // Runs every call; a playground that follows what each call does hides
  // this with its own.
  void WatchCall(Proceed call) { call(); }

  // The session runs only the commands it was given by Commands().
  void Run(std::string_view command, const Arguments& arguments,
           TranscriptWriter& transcript) override {
    for (const auto& row : Play::Operations()) {
      if (row.command().Name == command) {
        Play& play = static_cast<Play&>(*this);
        auto run = [&] { row.Run(play, arguments, transcript); };
        play.WatchCall(Proceed(row.Function(), run));
        return;
      }
    }
  }
};

}  // namespace ds::play

#endif  // DS_PLAY_OPERATION_H_
