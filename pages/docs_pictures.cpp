/*
 * Makes a README picture by running its demonstration anew and taking one drawing out of the
 * recording. RenderDocsPicture looks the demonstration up by name, records it and walks its steps;
 * PictureAt picks the drawing after a step or at one line inside its call. The first step that has
 * both the right code and such a drawing is rendered from its DOT text to SVG.
 */
#include "pages/docs_pictures.h"

#include <array>
#include <stdexcept>

#include "draw/svg.h"
#include "tour/catalog.h"
#include "tour/recording.h"

namespace ds::pages {
namespace {

// Each code text must equal the recorded step's character for character: rewording a step in its
// demonstration makes RenderDocsPicture throw until the entry here follows.
constexpr std::array kPictures{
    DocsPicture{"cursor-list.svg", "cursor-list", "Delete(&list, 5);"},
    DocsPicture{"linked-list.svg", "linked-list", "Insert(&list, 8);"},
    DocsPicture{"search-tree.svg", "search-tree", "tree.Delete(tree.Root, \"m\");"},
    // Inside Delete: the node unlinked and held by found, then found dangling.
    DocsPicture{"linked-list-found.svg", "linked-list", "Delete(&list, 2);", 10},
    DocsPicture{"linked-list-dangling.svg", "linked-list", "Delete(&list, 2);", 11},
};

// The picture of the watched structure `picture` asks for in `step`, or null.
const draw::Picture* PictureAt(const tour::RecordedStep& step, const DocsPicture& picture) {
  if (picture.Line == 0) {
    return step.Shots.empty() ? nullptr : &step.Shots.front().Picture;
  }
  if (!step.Inside || step.Inside->Shots.size() < picture.Line ||
      step.Inside->Shots[picture.Line - 1].empty()) {
    return nullptr;
  }
  return &step.Inside->Shots[picture.Line - 1].front().Picture;
}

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
    // A step with the right code but no such drawing is passed over, so a later step with the same
    // code can still serve.
    const draw::Picture* drawn = step.Code == picture.Code ? PictureAt(step, picture) : nullptr;
    if (drawn != nullptr) {
      draw::SvgRenderer renderer;
      return renderer.Render(drawn->Dot);
    }
  }
  throw std::runtime_error(
      "no step " + std::string(picture.Code) +
      (picture.Line == 0 ? "" : " drawn at line " + std::to_string(picture.Line)) + " in " +
      std::string(picture.Demonstration));
}

}  // namespace ds::pages
