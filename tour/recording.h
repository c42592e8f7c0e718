#ifndef DS_TOUR_RECORDING_H_
#define DS_TOUR_RECORDING_H_

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "common/live_heap.h"
#include "draw/picture.h"
#include "stepping/recorder.h"
#include "tour/catalog.h"

// A demonstration run once and kept step by step, for a page: what each step
// said, ran and printed, the drawing of every watched structure after it, and
// the live heap.

namespace ds::tour {

struct Shot {
  std::string Name;  // the watched variable: "list"
  draw::Picture Picture;
};

// The lines a step's call ran, for a step stepped inside: each line's step
// (where it was, the calls under way and their variables, with what the
// variables point at named), and the watched structures drawn at it while
// the call was under way.
struct InsideRun {
  stepping::StepList Lines;
  // Shots[i]: the structures at Lines.Steps[i], with the variables' pointers
  // drawn as arrows; the first kInsidePictures lines only.
  std::vector<std::vector<Shot>> Shots;
};

// The most lines of one stepped call drawn: the lines after it are shown
// in words only, so that a long walk does not make a page of pictures.
inline constexpr std::size_t kInsidePictures = 40;

struct RecordedStep {
  std::string Comment;  // the comment lines before the step, each ended by '\n'
  std::string Code;     // "Insert(&list, 6);"
  std::string Result;   // the literal the step gave back, or empty
  std::string Output;   // what it wrote on standard output
  std::string Errors;   // what it wrote on standard error
  std::vector<Shot> Shots;
  // The heap the run holds after the step, counted from the run's start and
  // leaving out the recording's own storage.
  HeapFigure Heap;
  std::optional<InsideRun> Inside;  // for a step stepped inside
};

struct Recording {
  std::vector<RecordedStep> Steps;
  std::string Closing;  // the comment lines after the last step
  HeapFigure End;       // the heap the run still held when it was over
};

// Runs `demonstration` with standard output and standard error captured,
// and gives what it recorded. Nothing reaches the terminal.
// `gauge` gives the live heap as the program counts it.
Recording Record(const Demonstration& demonstration, const HeapSource& gauge);

}  // namespace ds::tour

#endif  // DS_TOUR_RECORDING_H_
