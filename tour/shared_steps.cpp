/*
 * Plants the example tree as narrated steps, for the runs that share it.
 */
#include "tour/shared_steps.h"

namespace ds::tour {

void PlantExampleTree(SearchTree& tree) {
  DS_STEP(tree.Insert(tree.Root, "m"));
  DS_STEP(tree.Insert(tree.Root, "c"));
  DS_STEP(tree.Insert(tree.Root, "x"));
  DS_STEP(tree.Insert(tree.Root, "a"));
  DS_STEP(tree.Insert(tree.Root, "e"));
  // The longest descent of the six: left at m, right at c, left at e.
  DS_STEP_INSIDE_OF(tree, Insert, tree.Root, "d");
}

}  // namespace ds::tour
