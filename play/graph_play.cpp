// The graph in an adjacency matrix, a class only.

#include <optional>
#include <span>
#include <string>

#include "graph/graph.h"
#include "play/operation.h"
#include "view/graph_view.h"

namespace ds::play {
namespace {

// Plays one Graph, whose vertices are numbered from 1, by typed commands. The vertex count is
// fixed at construction, before the graph exists; Start then makes the graph and a view on it, and
// Finish takes both down. The guard on addedge checks against that same count, so its notes agree
// with the graph that was made.
class GraphPlay : public TablePlayground<GraphPlay> {
 public:
  static std::span<const Operation<GraphPlay>> Operations() {
    static constexpr Operation<GraphPlay> kOperations[] = {
        {"addedge", TwoVertices{}, "joins vertices A and B", DS_CALL(AddEdge),
         Guard<&GraphPlay::ExplainVertices>{}},
        {"print", None{}, "writes the vertex count and every edge", DS_CALL(Print)},
    };
    return kOperations;
  }

  explicit GraphPlay(const Sizes& sizes) : vertexCount_(sizes.VertexCount) {}

  Graph& Structure() { return *graph_; }

  void Start(TranscriptWriter& transcript) override {
    transcript.Code("Graph graph(" + std::to_string(vertexCount_) + ");");
    view_.emplace(graph_.Make(transcript, vertexCount_));
  }

  void Finish(TranscriptWriter& transcript) override {
    transcript.Code("}  // the end of graph's scope: ~Graph() frees the rows and the row table");
    // The view was built from the graph, so it goes before the graph does.
    view_.reset();
    graph_.Unmake(transcript);
  }

  const view::StructureView& View() const override { return *view_; }

 private:
  void ExplainVertices(const Arguments& arguments, TranscriptWriter& transcript, Proceed call) {
    // Stops at the first bad vertex, so the call is made once with one note: with 4 vertices,
    // "addedge 0 9" mentions only 0.
    for (const int vertex : {arguments.Value, arguments.Second}) {
      if (vertex < 1 || vertex > vertexCount_) {
        transcript.Note("vertex " + std::to_string(vertex) + " is not one of 1 to " +
                        std::to_string(vertexCount_) +
                        ": AddEdge is outside its contract; this graph changes nothing");
        call();
        return;
      }
    }
    // Past the loop both vertices are in range, so the self-loop note can say after the call that
    // the entry was set.
    call();
    if (arguments.Value == arguments.Second) {
      const std::string vertex = std::to_string(arguments.Value);
      transcript.Note("a self-loop: AddEdge set Matrix[" + vertex + "][" + vertex +
                      "], on the diagonal, which the drawing shows as its 1; Print lists only "
                      "edges between two vertices, so it never shows it");
    }
  }

  int vertexCount_;
  Held<Graph> graph_;
  std::optional<view::GraphView> view_;
};

}  // namespace

extern constexpr StructureInfo kGraphPlay{
    "graph",
    "an undirected graph in an adjacency matrix",
    "graph",
    false,
    true,
    false,
    true,
    [](Form, const Sizes& sizes) -> std::unique_ptr<Playground> {
      // The form is ignored, as there is only a class; the sizes supply the vertex count.
      return std::make_unique<GraphPlay>(sizes);
    },
    "cs"};

}  // namespace ds::play
