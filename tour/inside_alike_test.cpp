// A call stepped on a demonstration's page and the same call stepped in the
// playground, from the same state, are named and drawn alike at every line:
// both go through the structure's view and the one step-picture pipeline.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "common/live_heap.h"
#include "play/session.h"
#include "tour/catalog.h"
#include "tour/recording.h"

namespace ds::tour {
namespace {

// The names a step gives its variables' addresses, in order.
std::vector<std::string> NameTexts(const stepping::Step& step) {
  std::vector<std::string> texts;
  for (const stepping::Name& name : step.Names) {
    texts.push_back(name.Text);
  }
  return texts;
}

TEST(InsideAlikeTest, APageAndThePlaygroundNameAndDrawAStepAlike) {
  struct Case {
    const char* Demonstration;
    const char* Code;  // the stepped step, as the page shows it
    const char* Structure;
    std::optional<play::Form> Form;
    std::vector<std::string> Lines;  // to the same state, then the same call stepped
  };
  const Case cases[] = {
      {"linked-list",
       "Delete(&list, 2);",
       "linked-list",
       play::Form::kRecord,
       {"insert 1", "insert 5", "insert 2", "insert 5", "delete 5", "reset", "insert 8", "advance",
        "advance", "advance", "step delete 2"}},
      {"cursor-list",
       "Delete(&list, 3);",
       "cursor-list",
       std::nullopt,
       {"insert 1", "insert 2", "insert 3", "insert 4", "insert 5", "insert 6", "step delete 3"}},
      {"sentinel-list",
       "list.Insert(2);",
       "sentinel-list",
       std::nullopt,
       {"insert 1", "step insert 2"}},
      {"linked-queue",
       "Dequeue(&queue);",
       "linked-queue",
       play::Form::kRecord,
       {"enqueue 1", "enqueue 2", "enqueue 3", "dequeue", "dequeue", "step dequeue"}},
      {"search-tree",
       "tree.Delete(tree.Root, \"m\");",
       "search-tree",
       std::nullopt,
       {"insert m", "insert c", "insert x", "insert a", "insert e", "insert d", "step delete m"}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.Demonstration);
    const Recording recording = Record(*FindDemonstration(test.Demonstration), LiveHeap);
    const RecordedStep* stepped = nullptr;
    for (const RecordedStep& step : recording.Steps) {
      if (step.Code == test.Code && step.Inside) {
        stepped = &step;
      }
    }
    ASSERT_NE(stepped, nullptr);
    play::Options options;
    options.Structure = test.Structure;
    options.ChosenForm = test.Form;
    play::Session session(options);
    session.Start();
    for (const std::string& line : test.Lines) {
      ASSERT_EQ(session.Run(line).Error, "") << line;
    }
    const std::vector<stepping::Step>& page = stepped->Inside->Lines.Steps;
    ASSERT_EQ(page.size(), session.StepCount());
    ASSERT_FALSE(stepped->Inside->Shots.empty());
    for (std::size_t index = 0; index < page.size(); ++index) {
      SCOPED_TRACE("step " + std::to_string(index + 1));
      EXPECT_EQ(NameTexts(page[index]), NameTexts(session.Steps().Steps[index]));
      if (index < stepped->Inside->Shots.size()) {
        const draw::Picture played = session.StepPicture(index);
        EXPECT_EQ(stepped->Inside->Shots[index].front().Picture.Dot, played.Dot);
        EXPECT_EQ(stepped->Inside->Shots[index].front().Picture.Alt, played.Alt);
      }
    }
  }
}

}  // namespace
}  // namespace ds::tour
