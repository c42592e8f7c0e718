#include "draw/svg.h"

#include <graphviz/cgraph.h>
#include <graphviz/gvc.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace ds::draw {
namespace {

GVC_t* Context(void* context) { return static_cast<GVC_t*>(context); }

struct ContextCloser {
  void operator()(GVC_t* context) const { gvFreeContext(context); }
};

// One Graphviz context serves the whole process. Graphviz's text layout
// (2.43) remembers the last font it measured by a pointer into the context
// that measured it, so text laid out in a second context, after the first
// was freed, would read freed memory.
GVC_t* SharedContext() {
  static const std::unique_ptr<GVC_t, ContextCloser> context(gvContext());
  if (context == nullptr) {
    throw std::runtime_error("Graphviz: no context");
  }
  return context.get();
}

std::string LastError(const char* fallback) {
  const char* message = aglasterr();
  return message != nullptr && *message != '\0' ? std::string(message) : std::string(fallback);
}

struct GraphCloser {
  void operator()(Agraph_t* graph) const { agclose(graph); }
};

struct RenderDataFreer {
  void operator()(char* data) const { gvFreeRenderData(data); }
};

}  // namespace

SvgRenderer::SvgRenderer() : context_(SharedContext()) {
  // Errors come back as exceptions with Graphviz's message; nothing is
  // written on standard error.
  agseterr(AGMAX);
}

SvgRenderer::~SvgRenderer() = default;

std::string SvgRenderer::Render(std::string_view dot) {
  const std::string text(dot);
  const std::unique_ptr<Agraph_t, GraphCloser> graph(agmemread(text.c_str()));
  if (graph == nullptr) {
    throw std::runtime_error("Graphviz cannot read the drawing: " + LastError("syntax error"));
  }
  // A drawing that places its own nodes names its engine (nop2).
  std::string layout = "layout";  // agget takes the name as a char*
  const char* asked = agget(graph.get(), layout.data());
  const std::string engine = asked != nullptr && *asked != '\0' ? asked : "dot";
  if (gvLayout(Context(context_), graph.get(), engine.c_str()) != 0) {
    throw std::runtime_error("Graphviz cannot lay out the drawing: " + LastError("layout failed"));
  }
  char* data = nullptr;
  unsigned int length = 0;
  const int rendered = gvRenderData(Context(context_), graph.get(), "svg", &data, &length);
  const std::unique_ptr<char, RenderDataFreer> owned(data);
  gvFreeLayout(Context(context_), graph.get());
  if (rendered != 0 || data == nullptr) {
    throw std::runtime_error("Graphviz cannot render the drawing as SVG");
  }
  return std::string(data, length);
}

std::string_view SvgElement(std::string_view document) {
  const std::size_t start = document.find("<svg");
  return start == std::string_view::npos ? std::string_view() : document.substr(start);
}

}  // namespace ds::draw
