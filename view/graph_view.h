#ifndef DS_VIEW_GRAPH_VIEW_H_
#define DS_VIEW_GRAPH_VIEW_H_

#include <string>
#include <vector>

#include "draw/graph_dot.h"
#include "draw/text_structures.h"
#include "graph/graph.h"
#include "view/structure_view.h"

// The graph in an adjacency matrix, a class only. A step names nothing of
// it; an exercise reads its edges, as Print lists them.

namespace ds::view {

class GraphView final : public StructureView {
 public:
  explicit GraphView(const Graph& graph) : graph_(graph) {}

  draw::Drawing Draw(draw::Charset charset, draw::Ink /*ink*/) const override {
    return draw::DrawText(graph_, charset);
  }
  draw::Picture Picture() const override { return draw::Draw(graph_); }
  draw::Picture PictureUnder(const draw::Overlay& overlay) const override {
    return draw::DrawUnder(graph_, overlay);
  }

  // Every edge as "A-B", lower vertex first, in the order Print writes them.
  std::vector<std::string> Contents() const override {
    std::vector<std::string> edges;
    for (int a = 1; a <= graph_.VertexCount; ++a) {
      for (int b = a + 1; b <= graph_.VertexCount; ++b) {
        if (graph_.Matrix[a][b] == 1) {
          edges.push_back(std::to_string(a) + "-" + std::to_string(b));
        }
      }
    }
    return edges;
  }

 private:
  const Graph& graph_;
};

}  // namespace ds::view

#endif  // DS_VIEW_GRAPH_VIEW_H_
