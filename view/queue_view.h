#ifndef DS_VIEW_QUEUE_VIEW_H_
#define DS_VIEW_QUEUE_VIEW_H_

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "containers/array/circular_queue.h"
#include "draw/queue_dot.h"
#include "draw/text_structures.h"
#include "view/names.h"
#include "view/structure_view.h"
#include "view/words.h"

// The circular queue, StaticQueue and ArrayQueue: an array of slots with
// Head and Tail, indices into it. A step names the record alone; an
// exercise reads Head and Tail as the slot numbers they hold.

namespace ds::view {

template <typename Queue>
class QueueView final : public StructureView {
 public:
  explicit QueueView(const Queue& queue) : queue_(queue) {}

  draw::Drawing Draw(draw::Charset charset, draw::Ink ink) const override {
    return draw::DrawText(queue_, charset, ink);
  }
  draw::Picture Picture() const override { return draw::Draw(queue_); }
  draw::Picture PictureUnder(const draw::Overlay& overlay) const override {
    return draw::DrawUnder(queue_, overlay);
  }

  void Name(stepping::Step& step, const Shown& shown) const override {
    Names<Queue>()(step, shown, queue_, "queue");
  }

  std::vector<std::string_view> PointerNames() const override { return {"Head", "Tail"}; }
  Where Follow(std::string_view pointer, std::span<const std::string> /*links*/) const override {
    return {AnswerWord(pointer == "Head" ? queue_.Head : queue_.Tail), ""};
  }

  // From Head round to Tail: the values in the order Dequeue gives them.
  std::vector<std::string> Contents() const override {
    const int size = Slots();
    std::vector<std::string> values;
    for (int slot = queue_.Head;
         slot != queue_.Tail && slot >= 0 && slot < size && static_cast<int>(values.size()) < size;
         slot = (slot + 1) % size) {
      values.push_back(AnswerWord(queue_.Data[slot]));
    }
    return values;
  }

  // The slots of the array: fixed in the record, chosen for the class.
  int Slots() const {
    if constexpr (Record<Queue>) {
      return kStaticQueueCapacity;
    } else {
      return queue_.Size;
    }
  }

 private:
  const Queue& queue_;
};

}  // namespace ds::view

#endif  // DS_VIEW_QUEUE_VIEW_H_
