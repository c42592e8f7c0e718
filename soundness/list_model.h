#ifndef DS_SOUNDNESS_LIST_MODEL_H_
#define DS_SOUNDNESS_LIST_MODEL_H_

#include <algorithm>
#include <cstddef>
#include <optional>
#include <vector>

namespace ds::soundness {

// What a list with insertion at the front and one cursor should hold: its
// values front first, and the cursor as a position among them (Values().size()
// when it has run off the end). Deleting the value under the cursor leaves the
// cursor undefined until the next Reset or Clear.
class ListModel {
 public:
  const std::vector<int>& Values() const { return values_; }
  std::size_t Size() const { return values_.size(); }

  void Insert(int value) {
    values_.insert(values_.begin(), value);
    ++position_;  // the cursor stays on its node, or at the end
  }

  // The frontmost value equal to `value` goes; gives the position it had.
  std::optional<std::size_t> Delete(int value) {
    const auto found = std::find(values_.begin(), values_.end(), value);
    if (found == values_.end()) {
      return std::nullopt;
    }
    const auto index = static_cast<std::size_t>(found - values_.begin());
    values_.erase(found);
    if (index < position_) {
      --position_;
    } else if (index == position_) {
      cursorValid_ = false;
    }
    return index;
  }

  bool Search(int value) const {
    return std::find(values_.begin(), values_.end(), value) != values_.end();
  }

  void Reset() {
    position_ = 0;
    cursorValid_ = true;
  }

  void Clear() {
    values_.clear();
    Reset();
  }

  bool CursorValid() const { return cursorValid_; }
  bool AtEnd() const { return position_ == values_.size(); }
  std::size_t Position() const { return position_; }
  int Read() const { return values_[position_]; }
  void Advance() { ++position_; }
  void WrapToFront() { position_ = 0; }

 private:
  std::vector<int> values_;
  std::size_t position_ = 0;
  bool cursorValid_ = true;
};

}  // namespace ds::soundness

#endif  // DS_SOUNDNESS_LIST_MODEL_H_
