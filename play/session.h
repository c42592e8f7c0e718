#ifndef DS_PLAY_SESSION_H_
#define DS_PLAY_SESSION_H_

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "draw/picture.h"
#include "draw/sequence.h"
#include "draw/text_canvas.h"
#include "play/lexer.h"
#include "play/playground.h"
#include "play/step_text.h"
#include "play/transcript.h"
#include "play/transcript_writer.h"
#include "stepping/recorder.h"
#include "view/step_pictures.h"

// The playground's command layer: a session plays one structure in one form.
// It takes one typed line at a time, parses it, runs it on the structure and
// gives the transcript of what happened: the C++ line it ran in the chosen
// form, what it gave back, what the structure printed, an explanation before
// any call outside the structure's contract (and, instead of a call that
// would read freed memory, an explanation of the dangling pointer), a
// drawing when asked for, and the heap the structure holds. Front ends only
// read lines, and a stepped call's steps as the session shows them (StepOf).
//
//   ds::play::Options options;
//   options.Structure = "linked-list";
//   ds::play::Session session(options);
//   std::cout << Text(session.Start());
//   std::cout << Text(session.Run("insert 5"));  // list.Insert(5); ...
//   std::cout << Text(session.Finish());
//
// A session needs no more stack than the program's default, except for the
// search tree, whose operations recurse once per level: its inserts are
// refused beyond Options::TreeHeight levels, and the caller runs the session
// on a stack deep enough for that many (the terminal front end gives it a
// thread of kSessionStackBytes).

namespace ds::play {

// Every structure that can be played, in the order help lists them.
std::span<const StructureInfo> Structures();
const StructureInfo* FindStructure(std::string_view name);
// Their names in that order, as an error lists them: "cursor-list, queue, ...".
std::string StructureNames();

// The tallest tree a session lets an insert make, and the stack that a
// session with such a tree needs.
inline constexpr int kTreeHeightLimit = 10000;
inline constexpr std::size_t kSessionStackBytes = std::size_t{512} << 20;

inline constexpr int kMostCapacity = 100000;
inline constexpr int kMostVertices = 1000;

struct Options {
  std::string Structure;
  std::optional<Form> ChosenForm;  // none: the class, where there is one
  std::optional<int> Capacity;     // the array classes only
  std::optional<int> VertexCount;  // the graph only, and required there
  bool Draw = false;               // a drawing after every operation
  draw::Charset Charset = draw::Charset::kUnicode;
  draw::Ink Ink = draw::Ink::kMarked;  // kFaint only for a terminal that shows colour
  int TreeHeight = kTreeHeightLimit;
  HeapSource Heap;  // the program's live heap; none: no heap lines
  // The lines of each step of a stepped call in the transcript. A front end
  // that shows the steps a few at a time leaves them out, and asks
  // Session::StepOf for those it shows.
  bool WriteSteps = true;
  // Called at each step of a stepped call while the call is under way, once
  // the step's picture (StepPicture(index)) is made: whoever checks that a
  // picture says what memory holds reads the memory there, as it stands.
  std::function<void(const stepping::Step& step, std::size_t index)> AtStep;
};

// Why these options cannot start a session, in one line; empty when they can.
std::string CheckOptions(const Options& options);

class Session {
 public:
  // The options pass CheckOptions.
  explicit Session(Options options);
  // Tears the structure down if Finish has not.
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // The declaration and initialisation of the structure.
  Step Start();

  // One typed line: an operation, draw, help or quit. An empty line or a
  // comment (# ...) gives an empty step; a line that cannot be run gives a
  // step with Error set and changes nothing. Memory that runs out is said
  // in the transcript, as far as the call got; where even that cannot be
  // said, std::bad_alloc reaches the caller, with the structure whole and
  // the heap figure true.
  Step Run(std::string_view line);

  // Tears the structure down and shows the heap back where it started.
  Step Finish();

  bool Ended() const { return ended_; }
  std::string_view StructureName() const { return options_.Structure; }
  Form ChosenForm() const;

  // The structure as it is now, as a DOT picture with its words; only while
  // the session has not ended. The pictures of a session are a run
  // (draw/sequence.h): each marks what changed since the last one asked
  // for; asking again before the next line gives the same picture.
  draw::Picture Picture() const;

  // The pictures of the last stepped call, one for each step it recorded,
  // kept until the next line is run (none before the first stepped call, or
  // after a line that stepped nothing). Each is the structure as that step
  // found it, with the call's pointers and references drawn over it
  // (draw/overlay.h); they are a run of their own (draw/sequence.h), each
  // marking what the line before it changed. StepPicture(index), for an
  // index below StepCount(), gives the same bytes however often and in
  // whatever order it is asked.
  std::size_t StepCount() const { return stepPictures_.Count(); }

  // Step `index` (< StepCount()) of the last stepped call as every front
  // end shows it, made when asked: the same whether Options::WriteSteps
  // wrote its lines into the transcript or not; with Calls::kFolded, the
  // calls of a deep recursion folded as the page shows them first. Its
  // drawing only with Options::Draw.
  ShownStep StepOf(std::size_t index, Calls calls = Calls::kEvery) const;
  // The lines the transcript gives that step (StepLines).
  std::vector<Line> StepLinesOf(std::size_t index, Calls calls = Calls::kEvery) const;
  draw::Picture StepPicture(std::size_t index) const { return stepPictures_.At(index); }

  // The steps of the last stepped call, each with the names of the
  // addresses it shows, kept like its pictures until the next line is run.
  const stepping::StepList& Steps() const { return steps_; }

  // The structure's playground: its commands, and its view, through which
  // its state is read (Played().View().Follow, Contents); only while the
  // session has not ended.
  const Playground& Played() const { return *playground_; }

  // The heap the structure holds, as the last heap line gave it.
  HeapFigure Held() const { return transcript_.Held(); }

  // The commands of this structure, one line each, and the general ones.
  std::string Help() const;

  // This structure's commands on one line: "insert N, delete N, ...".
  std::string Synopsis() const;

 private:
  Step Finished(Step step);
  Step RunLine(std::string_view line);
  void AddDrawing();
  Step RunStepped(const std::vector<Word>& words);
  void AddStepDrawing(std::size_t index, ShownStep& step) const;

  Options options_;
  TranscriptWriter transcript_;
  std::unique_ptr<Playground> playground_;
  bool ended_ = false;
  int lines_ = 0;             // lines run, so that a picture is drawn once a line
  stepping::StepList steps_;  // of the last stepped call, until the next line runs
  view::StepPictures stepPictures_;
  std::vector<draw::Drawing> stepDrawings_;  // with Options::Draw, the terminal's at each step
  mutable draw::Sequence pictures_;
  mutable std::optional<draw::Picture> shown_;
  mutable int shownAfter_ = -1;
};

}  // namespace ds::play

#endif  // DS_PLAY_SESSION_H_
