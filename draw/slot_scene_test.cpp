// The array-backed structures' two drawings, the DOT picture and the
// terminal's cells, say the same of every slot that both show.

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "draw/cursor_list_dot.h"
#include "draw/inks.h"
#include "draw/queue_dot.h"
#include "draw/stack_dot.h"
#include "draw/text_structures.h"

namespace ds::draw {
namespace {

// The slots a terminal drawing sets apart as stale, by the column heads
// over its first row of cells.
std::map<int, bool> StaleInTerminal(const Drawing& drawing) {
  std::map<int, bool> stale;
  std::istringstream heads(drawing.at(0));
  std::vector<int> slots;
  for (int slot = 0; heads >> slot;) {
    slots.push_back(slot);
  }
  const std::string& row = drawing.at(2);
  std::size_t column = 0;
  for (std::size_t at = row.find('|'); at != std::string::npos && column < slots.size(); ++column) {
    const std::size_t end = row.find('|', at + 1);
    const std::string cell = row.substr(at + 1, end - at - 1);
    stale[slots[column]] = cell.find(" (") != std::string::npos;
    at = end;
  }
  return stale;
}

// The slots a picture draws grey, by their captions ("slot 3").
std::map<int, bool> StaleInPicture(const Picture& picture) {
  std::map<int, bool> stale;
  for (const DotStatement& statement : picture.Model.Statements) {
    if (statement.Type == DotStatement::Kind::kNode &&
        statement.Facts.Caption.starts_with("slot ")) {
      stale[std::stoi(statement.Facts.Caption.substr(5))] =
          statement.Attributes.find(kStaleInk) != std::string::npos;
    }
  }
  return stale;
}

TEST(SlotSceneTest, TheTerminalAndThePictureSetApartTheSameStaleSlots) {
  struct Case {
    const char* State;
    std::function<Drawing()> Terminal;
    std::function<Picture()> Dot;
    std::vector<int> Stale;  // of the slots both show
  };
  StaticQueue wrapped{};
  Init(&wrapped);
  for (const int value : {1, 2, 3, 4}) {
    Enqueue(&wrapped, value);
  }
  Dequeue(&wrapped);
  Dequeue(&wrapped);
  Enqueue(&wrapped, 5);
  StaticQueue headOutside = wrapped;
  headOutside.Head = 7;
  // Slots 250 to 299, then 0 to 99: the two drawings cut it apart.
  ArrayQueue long_(300);
  for (int value = 0; value < 400; ++value) {
    long_.Enqueue(value);
    if (value >= 150) {
      long_.Dequeue();
    }
  }
  StaticStack popped{};
  Init(&popped);
  Push(&popped, 'a');
  Push(&popped, '(');
  Pop(&popped);
  ArrayStack deep(1000);
  for (int i = 0; i < 500; ++i) {
    deep.Push('x');
  }
  CursorList list{};
  Init(&list);
  for (const int value : {1, 2, 3}) {
    Insert(&list, value);
  }
  Reset(&list);
  Delete(&list, 3);  // slot 2, under Current, back on the free chain
  // Inside Delete(&list, 2): slot 1 unlinked, not yet released.
  CursorList unlinked = list;
  unlinked.Head = 0;
  unlinked.Data[0].Prev = -1;
  const Case cases[] = {
      {"a wrapped queue",
       [&] { return DrawText(wrapped, Charset::kAscii); },
       [&] { return Draw(wrapped); },
       {0, 1}},
      {"a queue whose Head is outside the array: no slot can be told as held",
       [&] { return DrawText(headOutside, Charset::kAscii); },
       [&] { return Draw(headOutside); },
       {0, 1, 2, 3, 4}},
      {"a long ring",
       [&] { return DrawText(long_, Charset::kAscii); },
       [&] { return Draw(long_); },
       {100, 101, 102, 248, 249}},
      {"a stack after a pop",
       [&] { return DrawText(popped, Charset::kAscii); },
       [&] { return Draw(popped); },
       {1, 2, 3}},
      {"a deep stack",
       [&] { return DrawText(deep, Charset::kAscii); },
       [&] { return Draw(deep); },
       {500}},
      {"a cursor list",
       [&] { return DrawText(list, Charset::kAscii); },
       [&] { return Draw(list); },
       {2, 3, 4}},
      {"a slot on neither chain, at rest",
       [&] { return DrawText(unlinked, Charset::kAscii); },
       [&] { return Draw(unlinked); },
       {1, 2, 3, 4}},
      {"a slot on neither chain, inside a call",
       [&] { return DrawText(unlinked, Charset::kAscii, Ink::kMarked, Overlay{}); },
       [&] { return DrawUnder(unlinked, Overlay{}); },
       {2, 3, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.State);
    const std::map<int, bool> terminal = StaleInTerminal(c.Terminal());
    const std::map<int, bool> picture = StaleInPicture(c.Dot());
    std::vector<int> stale;
    std::size_t both = 0;
    for (const auto& [slot, isStale] : terminal) {
      if (const auto drawn = picture.find(slot); drawn != picture.end()) {
        ++both;
        EXPECT_EQ(isStale, drawn->second) << "slot " << slot;
        if (isStale) {
          stale.push_back(slot);
        }
      }
    }
    EXPECT_GE(both, 4U);
    EXPECT_EQ(stale, c.Stale);
  }
}

// Where the look alone does not say it, both drawings say it in the same
// words: a cursor left on a slot off the list, a slot a call holds.
TEST(SlotSceneTest, TheTerminalAndThePictureSayTheSameOfACursorOffTheList) {
  CursorList list{};
  Init(&list);
  for (const int value : {1, 2, 3}) {
    Insert(&list, value);
  }
  Reset(&list);
  Delete(&list, 3);
  CursorList taken = list;
  taken.Free = taken.Data[taken.Free].Next;  // AllocateSlot's first line
  const struct {
    Drawing Terminal;
    Picture Dot;
    std::string Words;
  } cases[] = {
      {DrawText(list, Charset::kAscii), Draw(list), "Current dangling on free slot 2"},
      {DrawText(taken, Charset::kAscii), Draw(taken),
       "Current dangling on slot 2, on neither chain"},
      {DrawText(taken, Charset::kAscii, Ink::kMarked, Overlay{}), DrawUnder(taken, Overlay{}),
       "Current dangling on slot 2, held by the call"},
  };
  for (const auto& c : cases) {
    EXPECT_NE(std::find(c.Terminal.begin(), c.Terminal.end(), c.Words), c.Terminal.end())
        << c.Words;
    EXPECT_NE((c.Dot.Alt + ";").find("; " + c.Words + ";"), std::string::npos) << c.Dot.Alt;
  }
}

}  // namespace
}  // namespace ds::draw
