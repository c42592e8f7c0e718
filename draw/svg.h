#ifndef DS_DRAW_SVG_H_
#define DS_DRAW_SVG_H_

#include <string>
#include <string_view>

// DOT text laid out by Graphviz's dot engine and rendered as SVG, in the
// process, through Graphviz's own library. This file and its code are the
// only ones that know Graphviz.

namespace ds::draw {

class SvgRenderer {
 public:
  // Uses the process's one Graphviz context, opened by the first renderer
  // and closed when the program ends; throws std::runtime_error when none
  // opens. Renderers are used from one thread.
  SvgRenderer();
  ~SvgRenderer();
  SvgRenderer(const SvgRenderer&) = delete;
  SvgRenderer& operator=(const SvgRenderer&) = delete;

  // The SVG document for `dot`, as Graphviz writes it (an XML declaration
  // and a DOCTYPE before the <svg> element). DOT text that Graphviz cannot
  // read or lay out throws std::runtime_error with its message.
  std::string Render(std::string_view dot);

 private:
  void* context_;  // Graphviz's GVC_t, shared, not owned
};

// The <svg> element alone, what comes before it left out: for putting a
// rendered picture inside an HTML page.
std::string_view SvgElement(std::string_view document);

}  // namespace ds::draw

#endif  // DS_DRAW_SVG_H_
