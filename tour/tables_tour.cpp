#include "arrays/array_routines.h"
#include "tour/narration.h"
#include "tour/scenarios.h"

namespace ds::tour {

void TablesTour() {
  Comment("A table of 3 rows and 4 columns: a row table of 3 pointers,");
  Comment("each pointing to a row of 4 doubles allocated on its own.");
  Call("double** table = Allocate2D(3, 4);");
  double** table = Allocate2D(3, 4);
  Pause();
  Comment("Cell [i][j] becomes (i + j) modulo the row count, 3, not the column count.");
  Call("Fill2D(table, 3, 4);");
  Fill2D(table, 3, 4);
  Pause();
  Comment("One line per row; every value is followed by two spaces, the last one too.");
  Call("Print2D(table, 3, 4);");
  Print2D(table, 3, 4);
  Pause();
  Comment("Every row is released, then the row table.");
  Call("Free2D(table, 3);");
  Free2D(table, 3);
}

}  // namespace ds::tour
