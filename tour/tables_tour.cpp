/*
 * Narrates a heap-allocated table from Allocate2D through filling and printing to Free2D, with a
 * picture only while the cells hold values.
 */
#include "arrays/array_routines.h"
#include "draw/array_dot.h"
#include "tour/narration.h"
#include "tour/scenarios.h"

namespace ds::tour {

void TablesTour() {
  Comment("A table of 3 rows and 4 columns: a row table of 3 pointers,");
  Comment("each pointing to a row of 4 doubles allocated on its own.");
  DS_DECLARE(double** table = Allocate2D(3, 4));
  Pause();
  Comment("Cell [i][j] becomes (i + j) modulo the row count, 3, not the column count.");
  // Cell [0][3] tells the two counts apart: 3 modulo 3 is 0, while modulo 4 it would be 3.
  DS_STEP(Fill2D(table, 3, 4));
  {
    // Drawn from the moment its cells hold values until Free2D takes them.
    const draw::Table filled{table, 3, 4};
    const Watch watchTable("table", filled, draw::Draw);
    Pause();
    Comment("One line per row; every value is followed by two spaces, the last one too.");
    DS_STEP(Print2D(table, 3, 4));
    Pause();
  }
  Comment("Every row is released, then the row table.");
  // Only the row count is needed, since each row is a single allocation whatever its width.
  DS_STEP(Free2D(table, 3));
}

}  // namespace ds::tour
