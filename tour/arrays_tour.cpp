#include <memory>

#include "arrays/array_routines.h"
#include "common/array_length.h"
#include "draw/array_dot.h"
#include "tour/narration.h"
#include "tour/scenarios.h"

namespace ds::tour {

// The array routines as the program's own demonstration runs them, step by
// step. It is quiet on the terminal, which shows only the Czech titles and
// the element lines; a page shows its comments, code and pictures.
void ArraysTour() {
  Comment("Two arrays of five ints on the heap: a source and a target.");
  DS_DECLARE(std::unique_ptr<int[]> source(new int[ArrayLength<int>(5)]));
  DS_DECLARE(std::unique_ptr<int[]> target(new int[ArrayLength<int>(5)]));
  Comment("Element i becomes 2 * i + 3.");
  DS_STEP(FillArray(source.get(), 5));
  {
    const draw::IntArray sourceCells{source.get(), 5};
    const Watch watchSource("source", sourceCells, draw::Draw);
    Heading("Tisk pole");
    Heading("Pole predano jako pointer");
    DS_STEP(PrintArray(source.get(), 5));
    Pause();
    Heading("Pole predano C++ zpusobem");
    DS_STEP(PrintArrayAsArray(source.get(), 5));
    Pause();
    Heading("Pole predano jako pointer, pointerova aritmetika");
    DS_STEP(PrintArrayPointerWalk(source.get(), 5));
    Pause();

    Heading("Kopirovani pole");
    Heading("Pole predana jako pointer");
    DS_STEP(CopyArray(source.get(), target.get(), 5));
    {
      const draw::IntArray targetCells{target.get(), 5};
      const Watch watchTarget("target", targetCells, draw::Draw);
      DS_STEP(PrintArray(target.get(), 5));
      Pause();
      Heading("Pole predana jako pointer, pointerova aritmetika");
      DS_STEP(AddTwo(source.get(), 5));
      DS_STEP(CopyArrayPointerWalk(source.get(), target.get(), 5));
      DS_STEP(PrintArray(target.get(), 5));
      Pause();
      Heading("Pole predana jako pointer, maximalne zhustena pointerova aritmetika");
      DS_STEP(AddTwo(source.get(), 5));
      DS_STEP(CopyArrayCondensed(source.get(), target.get(), 5));
      DS_STEP(PrintArray(target.get(), 5));
      Pause();
    }
  }
  Comment("Both arrays go back to the heap.");
  DS_STEP(source.reset());
  DS_STEP(target.reset());
}

}  // namespace ds::tour
