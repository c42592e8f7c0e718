#ifndef DS_VIEW_CURSOR_LIST_VIEW_H_
#define DS_VIEW_CURSOR_LIST_VIEW_H_

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "containers/array/cursor_list.h"
#include "draw/cursor_list_dot.h"
#include "draw/text_structures.h"
#include "draw/walks.h"
#include "view/names.h"
#include "view/structure_view.h"
#include "view/words.h"

// The cursor list, a record only. A step names the record and each slot,
// which a reference such as Delete's `removed` refers to: "Data[2]". An
// exercise follows Head, Free and Current along the slots' index links.

namespace ds::view {

template <>
class Names<CursorList> {
 public:
  void operator()(stepping::Step& step, const Shown& shown, const CursorList& list,
                  std::string_view variable) const {
    NameRecord(step, shown, list, variable);
    for (int slot = 0; slot < kCursorListCapacity; ++slot) {
      NameIfShown(step, shown, &list.Data[slot],
                  [&] { return "Data[" + std::to_string(slot) + "]"; });
    }
  }
};

class CursorListView final : public StructureView {
 public:
  explicit CursorListView(const CursorList& list) : list_(list) {}

  draw::Drawing Draw(draw::Charset charset, draw::Ink ink) const override {
    return draw::DrawText(list_, charset, ink);
  }
  // At a step, a slot on neither chain is the call's, not stale.
  draw::Drawing DrawStep(draw::Charset charset, draw::Ink ink,
                         const draw::Overlay& overlay) const override {
    return draw::DrawText(list_, charset, ink, overlay);
  }
  draw::Picture Picture() const override { return draw::Draw(list_); }
  draw::Picture PictureUnder(const draw::Overlay& overlay) const override {
    return draw::DrawUnder(list_, overlay);
  }

  void Name(stepping::Step& step, const Shown& shown) const override {
    names_(step, shown, list_, "list");
  }

  std::vector<std::string_view> PointerNames() const override {
    return {"Head", "Free", "Current"};
  }
  std::vector<std::string_view> LinkNames() const override { return {"Next", "Prev"}; }

  // A slot's links are read only from a slot of the array; -1, no slot,
  // ends a chain.
  Where Follow(std::string_view pointer, std::span<const std::string> links) const override {
    int slot = pointer == "Head" ? list_.Head : pointer == "Free" ? list_.Free : list_.Current;
    std::string path(pointer);
    for (const std::string& link : links) {
      if (slot < 0 || slot >= kCursorListCapacity) {
        return {"", path + " is " + std::to_string(slot) + ", not a slot: " + path + "->" + link +
                        " would read outside the array"};
      }
      slot = link == "Next" ? list_.Data[slot].Next : list_.Data[slot].Prev;
      path += "->" + link;
    }
    return {AnswerWord(slot), "", slot == kNoSlot ? Stands::kAtEnd : Stands::kOnValue};
  }

  std::vector<std::string> Contents() const override {
    std::vector<std::string> values;
    for (const int slot : draw::CursorChain(list_, list_.Head)) {
      values.push_back(AnswerWord(list_.Data[slot].Value));
    }
    return values;
  }

  // What an index field holds when it names no slot.
  static constexpr int kNoSlot = -1;

 private:
  const CursorList& list_;
  Names<CursorList> names_;
};

}  // namespace ds::view

#endif  // DS_VIEW_CURSOR_LIST_VIEW_H_
