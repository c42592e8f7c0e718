#ifndef DS_PAGES_PLAY_PAGE_H_
#define DS_PAGES_PLAY_PAGE_H_

#include <ostream>
#include <string_view>

#include "pages/page_layout.h"
#include "play/session.h"

// A playground session as a page, in the demonstrations' layout, written as
// the session goes. Each step shows the line typed, the C++ it ran, what it
// gave back and printed, the notes, the picture of the structure after it
// and the heap it holds. The terminal's drawings are left out: the picture
// shows the same state.

namespace ds::pages {

class PlayPage {
 public:
  // Writes the page's head for `session`, which has not started.
  PlayPage(std::ostream& out, const play::Session& session);

  // One step of `session`: `typed` is the line that gave it, empty for the
  // steps no line gave (the start, the end of input). A step that shows
  // nothing (an empty line, a comment) is left out.
  void Add(std::string_view typed, const play::Step& step, const play::Session& session);

  // Ends the page with the heap the session held at its end.
  void Finish(const play::Session& session);

 private:
  std::string prompt_;
  PageWriter writer_;
};

}  // namespace ds::pages

#endif  // DS_PAGES_PLAY_PAGE_H_
