#ifndef DS_PAGES_DOCS_PICTURES_H_
#define DS_PAGES_DOCS_PICTURES_H_

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

// The pictures the README shows, made by the program: each is the drawing of
// one watched structure after one step of a demonstration, or at one line
// inside a step stepped inside, kept as an SVG file under docs/.

namespace ds::pages {

struct DocsPicture {
  std::string_view File;           // under docs/: "cursor-list.svg"
  std::string_view Demonstration;  // "cursor-list"
  std::string_view Code;           // the step after which it is drawn
  std::size_t Line = 0;            // or, from 1, the line of its call at which it is drawn
};

std::span<const DocsPicture> DocsPictures();

// The SVG document of `picture` as the program draws it now. Throws
// std::runtime_error when the demonstration has no such step.
std::string RenderDocsPicture(const DocsPicture& picture);

}  // namespace ds::pages

#endif  // DS_PAGES_DOCS_PICTURES_H_
