/*
 * Checks Graph from two sides: the text Print writes, compared whole, and the matrix cells read
 * directly. One parameterized test runs the table of print cases, each on a graph of its own; the
 * tests after it cover what the text cannot show, such as the mirrored cell below the diagonal.
 * The demonstration is compared with a transcript kept as test data.
 */
#include "graph/graph.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "graph/graph_demo.h"
#include "testing/capture.h"
#include "testing/largest_request.h"
#include "testing/test_data.h"

namespace ds {
namespace {

using testing::StdoutOf;
using testing::TestData;

// Only Print runs under the capture, so anything written while the graph is built would not be in
// the result.
std::string PrintOf(int vertexCount, const std::vector<std::pair<int, int>>& edges) {
  Graph graph(vertexCount);
  for (const auto& [a, b] : edges) {
    graph.AddEdge(a, b);
  }
  return StdoutOf([&] { graph.Print(); });
}

struct PrintCase {
  const char* name;
  int vertexCount;
  std::vector<std::pair<int, int>> edges;
  const char* expected;
};

// GoogleTest names a case by this instead of dumping its bytes, padding included.
void PrintTo(const PrintCase& c, std::ostream* os) { *os << c.name; }

class GraphPrintTest : public ::testing::TestWithParam<PrintCase> {};

TEST_P(GraphPrintTest, WritesHeaderAndEachEdgeOnceInOrder) {
  const PrintCase& c = GetParam();
  EXPECT_EQ(PrintOf(c.vertexCount, c.edges), c.expected);
}

// The name field becomes the end of the test's name, so GoogleTest needs each one unique and free
// of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Cases, GraphPrintTest,
    ::testing::Values(
        PrintCase{"NoVertices", 0, {}, "Graf na 0 vrcholech.\nHrany:\n"},
        PrintCase{"OneVertexWithSelfEdge", 1, {{1, 1}}, "Graf na 1 vrcholech.\nHrany:\n"},
        PrintCase{"NoEdges", 4, {}, "Graf na 4 vrcholech.\nHrany:\n"},
        PrintCase{"OrderIndependentOfInsertion",
                  3,
                  {{1, 3}, {1, 2}},
                  "Graf na 3 vrcholech.\nHrany:\nhrana z: 1 do: 2\nhrana z: 1 do: 3\n"},
        PrintCase{
            "FromTheLowerVertex", 6, {{6, 2}}, "Graf na 6 vrcholech.\nHrany:\nhrana z: 2 do: 6\n"},
        PrintCase{"DuplicatesAndBothDirectionsOnce",
                  3,
                  {{2, 3}, {3, 2}, {2, 3}},
                  "Graf na 3 vrcholech.\nHrany:\nhrana z: 2 do: 3\n"},
        PrintCase{"SelfEdgeAmongOthers",
                  3,
                  {{2, 2}, {1, 3}, {3, 3}},
                  "Graf na 3 vrcholech.\nHrany:\nhrana z: 1 do: 3\n"}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST(GraphTest, AddEdgeWritesBothCellsAndNothingElse) {
  Graph graph(3);
  graph.AddEdge(3, 1);
  for (int i = 1; i <= 3; ++i) {
    for (int j = 1; j <= 3; ++j) {
      // Edge (3, 1) must show up as cells [1][3] and [3][1]; the other seven of the nine stay 0.
      const bool joined = (i == 1 && j == 3) || (i == 3 && j == 1);
      EXPECT_EQ(graph.Matrix[i][j], joined ? 1 : 0) << i << "," << j;
    }
  }
}

// Out-of-range vertices are outside the contract; the call must not reach
// past the matrix (the sanitizer build would catch it) and changes nothing.
TEST(GraphTest, VertexOutsideTheGraphChangesNothing) {
  Graph graph(3);
  // Each pair has at least one vertex outside 1..3, below or above it, in first place, second
  // place or both.
  const std::vector<std::pair<int, int>> outside{{0, 1},  {1, 0},  {4, 1}, {1, 4},
                                                 {-1, 2}, {2, -7}, {0, 0}, {4, 4}};
  for (const auto& [a, b] : outside) {
    graph.AddEdge(a, b);
  }
  EXPECT_EQ(StdoutOf([&] { graph.Print(); }), "Graf na 3 vrcholech.\nHrany:\n");
  // Print skips the diagonal, so a stray mark there has to be looked for in the cells.
  EXPECT_EQ(graph.Matrix[1][1] + graph.Matrix[2][2] + graph.Matrix[3][3], 0);
}

TEST(GraphTest, NegativeVertexCountBelowMinusOneThrows) {
  DS_SKIP_IF_LARGEST_REQUEST_ENDS_PROCESS();
  // A count of -2 asks for a row table of -2 + 1 = -1 entries.
  EXPECT_THROW(Graph(-2), std::bad_alloc);
  // The smallest int, written as a difference because 2147483648 does not fit an int literal.
  EXPECT_THROW(Graph(-2147483647 - 1), std::bad_alloc);
}

TEST(GraphDemoTest, PrintsTheNineVertexGraph) {
  EXPECT_EQ(StdoutOf(GraphDemo), TestData("graph_demo.txt"));
}

}  // namespace
}  // namespace ds
