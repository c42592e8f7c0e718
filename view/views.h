#ifndef DS_VIEW_VIEWS_H_
#define DS_VIEW_VIEWS_H_

// Every structure's view (view/structure_view.h), for a front end that
// names the steps of whichever structure it is given (view::Names<Structure>):
// each view specializes Names for its structures, and that must be seen
// wherever Names is.

#include "view/arrays_view.h"        // IWYU pragma: export
#include "view/cursor_list_view.h"   // IWYU pragma: export
#include "view/graph_view.h"         // IWYU pragma: export
#include "view/linked_list_view.h"   // IWYU pragma: export
#include "view/linked_queue_view.h"  // IWYU pragma: export
#include "view/linked_stack_view.h"  // IWYU pragma: export
#include "view/names.h"              // IWYU pragma: export
#include "view/queue_view.h"         // IWYU pragma: export
#include "view/search_tree_view.h"   // IWYU pragma: export
#include "view/stack_view.h"         // IWYU pragma: export
#include "view/structure_view.h"     // IWYU pragma: export

#endif  // DS_VIEW_VIEWS_H_
