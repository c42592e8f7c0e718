#include "graph/graph_demo.h"

#include <array>
#include <memory>
#include <utility>

#include "graph/graph.h"

namespace ds {

void GraphDemo() {
  // The edges in the order they are added; Print lists them in its own order.
  constexpr std::array<std::pair<int, int>, 9> kEdges{{
      {1, 3},
      {1, 2},
      {2, 4},
      {3, 4},
      {4, 5},
      {4, 6},
      {2, 7},
      {7, 8},
      {6, 9},
  }};

  auto graph = std::make_unique<Graph>(9);
  for (const auto& [first, second] : kEdges) {
    graph->AddEdge(first, second);
  }
  graph->Print();
}

}  // namespace ds
