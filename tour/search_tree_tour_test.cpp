/*
 * Compares all that the search tree run writes to standard output with one literal text, so a
 * change of wording, order or spacing in the run fails here. In that text a comment starts with
 * two slashes, a call stands as its own code, a shown result follows an arrow, and a pause is an
 * empty line.
 */
#include <gtest/gtest.h>

#include "testing/capture.h"
#include "tour/scenarios.h"

namespace ds {
namespace {

using testing::StdoutOf;

// The two outlines pin down the deletion. Before it, e hangs under c with d as its left child;
// after it, e is on the root's line and d has moved up one tab to stand beside a. The count drops
// from 6 to 5 accordingly.
TEST(SearchTreeTourTest, NarratesInsertionsOutlineTraversalsAndADeletion) {
  // The adjacent literals join into one string, so each needs its own newline. The insertion of d
  // and the deletion are stepped inside by the run, yet on the terminal they print as one plain
  // call each.
  EXPECT_EQ(StdoutOf(tour::SearchTreeTour),
            "// An unbalanced search tree of strings. Each new key becomes a leaf where the\n"
            "// descent from the root ends: left for a smaller key, right for a greater one.\n"
            "SearchTree tree;\n"
            "tree.Insert(tree.Root, \"m\");\n"
            "tree.Insert(tree.Root, \"c\");\n"
            "tree.Insert(tree.Root, \"x\");\n"
            "tree.Insert(tree.Root, \"a\");\n"
            "tree.Insert(tree.Root, \"e\");\n"
            "tree.Insert(tree.Root, \"d\");\n"
            "tree.Count(tree.Root);\n"
            "  -> 6\n"
            "\n"
            "// The outline: one line per node, one tab deeper per level; a node comes first,\n"
            "// then its left subtree, then its right. A missing child writes no line.\n"
            "tree.PrintIndented(tree.Root, 0);\n"
            "m\n"
            "\tc\n"
            "\t\ta\n"
            "\t\te\n"
            "\t\t\td\n"
            "\tx\n"
            "\n"
            "// The traversals write the keys back to back and end no line; the keys are\n"
            "// spaced out in these comments only.\n"
            "// In order, left subtree, node, right subtree: a c d e m x\n"
            "tree.InOrder(tree.Root);\n"
            "acdemx\n"
            "// Pre-order, the node before its subtrees: m c a e d x\n"
            "tree.PreOrder(tree.Root);\n"
            "mcaedx\n"
            "// Post-order, the node after its subtrees: a d e c x m\n"
            "tree.PostOrder(tree.Root);\n"
            "adecxm\n"
            "\n"
            "// m has two children. Its node keeps its place and takes the key of its\n"
            "// predecessor, e, the rightmost node of its left subtree. The node that held e\n"
            "// is freed, and e's left child, d, takes its place under c.\n"
            "tree.Delete(tree.Root, \"m\");\n"
            "tree.PrintIndented(tree.Root, 0);\n"
            "e\n"
            "\tc\n"
            "\t\ta\n"
            "\t\td\n"
            "\tx\n"
            "tree.Count(tree.Root);\n"
            "  -> 5\n"
            "\n"
            "// The tree's destructor frees the five nodes left.\n");
}

}  // namespace
}  // namespace ds
