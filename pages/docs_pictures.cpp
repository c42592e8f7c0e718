#include "pages/docs_pictures.h"

#include <array>
#include <stdexcept>

#include "draw/svg.h"
#include "tour/catalog.h"
#include "tour/recording.h"

namespace ds::pages {
namespace {

constexpr std::array kPictures{
    DocsPicture{"cursor-list.svg", "cursor-list", "Delete(&list, 5);"},
    DocsPicture{"linked-list.svg", "linked-list", "Insert(&list, 8);"},
    DocsPicture{"search-tree.svg", "search-tree", "tree.Delete(tree.Root, \"m\");"},
};

// The pictures do not show the heap.
HeapFigure NoHeap() { return {}; }

}  // namespace

std::span<const DocsPicture> DocsPictures() { return kPictures; }

std::string RenderDocsPicture(const DocsPicture& picture) {
  const tour::Demonstration* demonstration = tour::FindDemonstration(picture.Demonstration);
  if (demonstration == nullptr) {
    throw std::runtime_error("no demonstration " + std::string(picture.Demonstration));
  }
  const tour::Recording recording = tour::Record(*demonstration, NoHeap);
  for (const tour::RecordedStep& step : recording.Steps) {
    if (step.Code == picture.Code && !step.Shots.empty()) {
      draw::SvgRenderer renderer;
      return renderer.Render(step.Shots.front().Picture.Dot);
    }
  }
  throw std::runtime_error("no step " + std::string(picture.Code) + " in " +
                           std::string(picture.Demonstration));
}

}  // namespace ds::pages
