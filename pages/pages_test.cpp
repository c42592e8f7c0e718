#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "common/live_heap.h"
#include "testing/process.h"
#include "testing/temporary_directory.h"
#include "tour/catalog.h"
#include "tour/recording.h"

namespace ds {
namespace {

using testing::FileText;
using testing::SanitizerEnvironment;

// dstour as a separate process; a sanitized build's child keeps the test's
// sanitizer settings.
testing::ProcessResult RunDstour(std::vector<std::string> arguments) {
  // The program's path goes first, as the child's own name, so the tests list only what follows
  // it. The vector is taken by value, which leaves a caller's table row unchanged.
  arguments.insert(arguments.begin(), DSTOUR_PATH);
  return testing::RunProcess(arguments, SanitizerEnvironment());
}
using testing::TemporaryDirectory;

std::size_t Occurrences(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  // Moves on by one character, not by the length of the part, so overlapping matches count too:
  // "aa" is found twice in "aaa".
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
    ++count;
  }
  return count;
}

TEST(PagesTest, APageHoldsEveryStepWithItsPicturesAndNeedsNoOtherFile) {
  const TemporaryDirectory directory;
  const std::filesystem::path page = directory.Path() / "linked-list.html";
  const auto result = RunDstour({"linked-list", "--html", page.string()});
  EXPECT_EQ(result.Out, "");
  EXPECT_EQ(result.Err, "");
  EXPECT_EQ(result.ExitStatus, 0);

  // The same demonstration is recorded again in this process, to learn how many steps the page
  // should have. Only the count is used, as the addresses of the two runs may differ.
  const tour::Recording recording = tour::Record(*tour::FindDemonstration("linked-list"), LiveHeap);
  const std::string html = FileText(page);
  // A failure prints the first 80 characters, not the whole page with its pictures.
  EXPECT_TRUE(html.starts_with("<!DOCTYPE html>\n<html lang=\"en\">\n")) << html.substr(0, 80);
  EXPECT_TRUE(html.ends_with("</html>\n"));
  EXPECT_EQ(Occurrences(html, "<li class=\"step\""), recording.Steps.size());
  // The list is watched from its declaration on: every step draws it.
  EXPECT_EQ(Occurrences(html, "<figure class=\"picture\">"), recording.Steps.size());
  // So is every line of a call stepped inside, in its folded part.
  EXPECT_EQ(Occurrences(html, "<svg aria-hidden=\"true\""),
            recording.Steps.size() + Occurrences(html, "<figure class=\"picture inside\">"));
  // Keeps the sum above from holding trivially: with no inner pictures at all it would reduce to
  // the number of steps.
  EXPECT_NE(Occurrences(html, "<figure class=\"picture inside\">"), 0U);
  EXPECT_EQ(Occurrences(html, "<p class=\"heap\">Live heap: "), recording.Steps.size());
  // The code is searched for in its escaped form, where the & of &list is written &amp;.
  EXPECT_NE(html.find("<pre class=\"code\"><code>Insert(&amp;list, 8);</code></pre>"),
            std::string::npos);
  EXPECT_NE(html.find("At the end of the run: 0 blocks, 0 bytes live: everything was freed."),
            std::string::npos);
  // Self-contained: nothing is fetched, not even from beside the page.
  EXPECT_EQ(html.find(" src="), std::string::npos);
  // Equal counts mean that each link element is the icon, whose data is held in the address
  // itself.
  EXPECT_EQ(Occurrences(html, "<link"), Occurrences(html, "<link rel=\"icon\" href=\"data:"));
  // A page asked for alone has no index beside it to link to.
  EXPECT_EQ(html.find("href=\"index.html\""), std::string::npos);
}

TEST(PagesTest, TheSiteIsAnIndexAndAPagePerDemonstration) {
  const TemporaryDirectory directory;
  // Neither "site" nor "deeper" exists yet, so the run has to create the parent directory as well.
  const std::filesystem::path site = directory.Path() / "site" / "deeper";
  const auto result = RunDstour({"--site", site.string()});
  EXPECT_EQ(result.Out, "");
  EXPECT_EQ(result.Err, "");
  EXPECT_EQ(result.ExitStatus, 0);

  const std::string index = FileText(site / "index.html");
  std::size_t files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(site)) {
    files += entry.is_regular_file() ? 1U : 0U;
  }
  // One page per demonstration and one more file for the index; a stray file would fail this as
  // well as a lost one.
  EXPECT_EQ(files, tour::Demonstrations().size() + 1);
  for (const tour::Demonstration& demonstration : tour::Demonstrations()) {
    const std::string name(demonstration.Name);
    EXPECT_NE(index.find("<li><a href=\"" + name + ".html\">" + name + "</a>: "), std::string::npos)
        << name;
    const std::string page = FileText(site / (name + ".html"));
    EXPECT_NE(page.find("<h1>" + name + "</h1>"), std::string::npos) << name;
    EXPECT_NE(page.find("<a href=\"index.html\">"), std::string::npos) << name;
    // What the program printed is marked in its own language, the rest of the
    // page being English.
    const bool czech = name == "graph" || name == "arrays";
    // The text that must be absent depends on the language. For the two Czech demonstrations it is
    // an output block with no language mark, and for the others it is the Czech mark itself.
    EXPECT_EQ(page.find(czech ? "<pre class=\"output\">" : " lang=\"cs\""), std::string::npos)
        << name;
    if (czech) {
      // Without this, a Czech page with no output blocks at all would pass the check above.
      EXPECT_NE(page.find("<pre class=\"output\" lang=\"cs\">"), std::string::npos) << name;
    }
  }
  // The directory was new, so there was no playground or exercise page for the index to find.
  EXPECT_EQ(index.find("play.html"), std::string::npos);
  EXPECT_EQ(index.find("quiz.html"), std::string::npos);
}

// A site built for the web holds the playground's and the exercises' pages,
// and its index links them.
TEST(PagesTest, TheIndexLinksThePlaygroundAndExercisePagesThatAreThere) {
  const TemporaryDirectory directory;
  // Each temporary stream is closed at the end of its statement, so the file is on disk before the
  // child starts. WriteSite asks only whether the file exists, so a stub is enough.
  std::ofstream(directory.Path() / "play.html") << "<!doctype html>\n";
  std::ofstream(directory.Path() / "quiz.html") << "<!doctype html>\n";
  ASSERT_EQ(RunDstour({"--site", directory.Path().string()}).ExitStatus, 0);
  const std::string index = FileText(directory.Path() / "index.html");
  EXPECT_NE(index.find("<a href=\"play.html\">"), std::string::npos);
  EXPECT_NE(index.find("<a href=\"quiz.html\">"), std::string::npos);
}

// The steps whose lesson is inside their call carry every line it ran,
// folded under the step with no script: the function's source with the line
// about to run marked, and the variables with what they point at.
TEST(PagesTest, StepsSteppedInsideHoldTheirCallsLinesFoldedUnderThem) {
  const TemporaryDirectory directory;
  ASSERT_EQ(RunDstour({"--site", directory.Path().string()}).ExitStatus, 0);
  struct Case {
    std::string demonstration;
    std::string summary;
    std::string marked;
    std::string variable;
    std::string picture;  // in a picture's words: the variables drawn on it
  };
  const Case cases[] = {
      {"linked-list", "Inside <code>Delete(&amp;list, 2)</code>: 11 lines",
       "=&gt;  57 |     found-&gt;Prev-&gt;Next = found-&gt;Next;",
       "found = @3, dangling: its node was freed",
       "3 nodes: 8, 5, 1; Current null; found dangling"},
      // Unlinked from the row but not yet freed, the node is drawn apart,
      // where found holds it.
      {"linked-list", "Inside <code>Delete(&amp;list, 2)</code>: 11 lines",
       "=&gt;  62 |     found-&gt;Next-&gt;Prev = found-&gt;Prev;", "found = @3 -&gt; node 2",
       "3 nodes: 8, 5, 1; Current null; found on 2"},
      {"sentinel-list", "Inside <code>list.Insert(2)</code>: 7 lines",
       "=&gt;  41 |   Nil-&gt;Next = node;", "node = @1 -&gt; node 2",
       "Nil and 1 node: 1; Current on Nil; node on 2; changed: 1.Prev now 2"},
      {"cursor-list", "Inside <code>Insert(&amp;list, 1)</code>: 12 lines",
       "=&gt; 115 |   list-&gt;Free = list-&gt;Data[s].Next;",
       "1. Insert, line 38: list = @1 -&gt; list; value = 1",
       "free chain: 1, 2, 3, 4; Current none; slot 0 on neither chain, held by the call; "
       "changed: Free now slot 1"},
      {"cursor-list", "Inside <code>Insert(&amp;list, 6)</code>: 6 lines",
       "=&gt; 111 |     std::cerr &lt;&lt; &quot;List is full&quot; &lt;&lt; std::endl;",
       "value = 6", "free chain: none"},
      // Unlinked but not yet released, the slot is on neither chain, held
      // by the call, and unchanged: only its neighbour's Next was written.
      {"cursor-list", "Inside <code>Delete(&amp;list, 3)</code>: 31 lines",
       "=&gt;  61 |     list-&gt;Data[removed.Prev].Next = removed.Next;", "removed = Data[2]",
       "free chain: none; Current none; slot 2 on neither chain, held by the call; removed = "
       "Data[2]; changed: slot 3 now Next 1; slot 3.Next now slot 1</figcaption>"},
      {"cursor-list", "Inside <code>Delete(&amp;list, 3)</code>: 31 lines",
       "=&gt;  68 |   ReleaseSlot(list, s);", "removed = Data[2]",
       "free chain: 2; Current none; removed#1 = Data[2]; changed: Free now slot 2"},
      {"queue", "Inside <code>Enqueue(&amp;staticQueue, 50)</code>: 8 lines",
       "=&gt;  48 |   queue-&gt;Tail = SlotAfter(slot, kStaticQueueCapacity);",
       "2. SlotAfter, line 28: slot = 4; slots = 5", "Tail at slot 0; changed: Tail now slot 0"},
      {"linked-queue", "Inside <code>Dequeue(&amp;queue)</code>: 7 lines",
       "=&gt;  62 |   delete taken;", "taken = @2, dangling: its node was freed",
       "no nodes; Head null, Tail dangling; taken dangling"},
      {"search-tree", "Inside <code>tree.Insert(tree.Root, &quot;d&quot;)</code>: 16 lines",
       "=&gt;  43 |     link = new TreeNode{key, nullptr, nullptr};",
       "4. SearchTree::Insert, line 43: link = &quot;e&quot;.Left, which holds nullptr",
       "link#1 = Root, link#2 = &quot;m&quot;.Left, link#3 = &quot;c&quot;.Right, link = "
       "&quot;e&quot;.Left"},
      {"search-tree", "Inside <code>tree.Delete(tree.Root, &quot;m&quot;)</code>: 17 lines",
       "=&gt;  98 |   delete nodeToFree;", "nodeToFree = @4, dangling: its node was freed",
       "nodeToFree dangling, link = Root"},
      // The predecessor that gave its key: the two nodes that read "e"
      // carry the numbers the words give their addresses, and once
      // unlinked it is held apart.
      {"search-tree", "Inside <code>tree.Delete(tree.Root, &quot;m&quot;)</code>: 17 lines",
       "=&gt; 108 |   target = link;",
       "3. SearchTree::RemoveRightmost, line 108: link = &quot;c&quot;.Right, which holds @4 "
       "-&gt; node &quot;e&quot;",
       ">@4</text>"},
      {"search-tree", "Inside <code>tree.Delete(tree.Root, &quot;m&quot;)</code>: 17 lines",
       "=&gt; 110 | }", "link = Root, which holds @1 -&gt; node &quot;e&quot;",
       "&quot;e&quot; held apart; nodeToFree#1 on &quot;e&quot; (held apart)"},
      {"tree-iterator", "Inside <code>iterator.Advance()</code>: 28 lines",
       "=&gt;  76 |     Stack.Push(node);", "current = @1 -&gt; node &quot;c&quot;",
       "current#1 on &quot;c&quot;, node on &quot;e&quot;"},
  };
  for (const Case& c : cases) {
    const std::string page = FileText(directory.Path() / (c.demonstration + ".html"));
    const std::size_t summary = page.find("<details class=\"inside\">\n<summary>" + c.summary);
    ASSERT_NE(summary, std::string::npos) << c.summary;
    // To the end of the run's details, past those of the helpers folded in it.
    std::size_t end = page.find("</ol>\n</details>\n", summary);
    while (end != std::string::npos && page.compare(end + 17, 5, "</li>") == 0) {
      end = page.find("</ol>\n</details>\n", end + 1);
    }
    const std::string folded = page.substr(summary, end - summary);
    EXPECT_NE(folded.find("<mark>" + c.marked + "</mark>"), std::string::npos) << c.marked;
    EXPECT_NE(folded.find(c.variable), std::string::npos) << c.variable;
    EXPECT_NE(folded.find("<figure class=\"picture inside\">\n<svg aria-hidden=\"true\""),
              std::string::npos);
    EXPECT_NE(folded.find(c.picture), std::string::npos) << c.picture;
  }
}

// A mark is told in words once on a page, right under the first picture that
// draws it, the pictures inside a call's lines included.
TEST(PagesTest, EachMarkIsToldOnceUnderTheFirstPictureThatDrawsIt) {
  const TemporaryDirectory directory;
  ASSERT_EQ(RunDstour({"--site", directory.Path().string()}).ExitStatus, 0);
  struct Case {
    std::string demonstration;
    std::string look;
    std::string caption;  // of the picture it stands under
  };
  const Case cases[] = {
      {"linked-list", "green", "1 node: 1; Current null; changed: new node 1; Head now 1"},
      {"linked-list", "orange", "1 node: 1; Current null; changed: new node 1; Head now 1"},
      {"linked-list", "grey and dashed", "changed: node 5 freed; 2.Prev now null; Head now 2"},
      {"linked-list", "the row below", "3 nodes: 8, 5, 1; Current null; found on 2;"},
      {"linked-list", "red and dashed", "found dangling; changed: node 2 freed"},
      {"queue", "grey values", "5 slots, empty; Head at slot 0, Tail at slot 0"},
      {"search-tree", "the row below", "&quot;e&quot; held apart; nodeToFree#1 on"},
      {"cursor-list", "grey values", ""},
  };
  for (const Case& c : cases) {
    const std::string page = FileText(directory.Path() / (c.demonstration + ".html"));
    const std::string told = c.look + ", ";
    std::size_t legends = 0;
    std::size_t at = std::string::npos;
    for (std::size_t legend = page.find("<p class=\"legend\">"); legend != std::string::npos;
         legend = page.find("<p class=\"legend\">", legend + 1)) {
      const std::string words = page.substr(legend, page.find("</p>", legend) - legend);
      if (words.find(": " + told) != std::string::npos ||
          words.find("; " + told) != std::string::npos) {
        ++legends;
        at = legend;
      }
    }
    ASSERT_EQ(legends, 1U) << c.demonstration << ": " << c.look;
    // The figure just before it is the first that draws the mark.
    const std::size_t caption = page.rfind("<figcaption>", at);
    const std::string words = page.substr(caption, page.find("</figcaption>", caption) - caption);
    EXPECT_NE(words.find(c.caption), std::string::npos) << c.demonstration << ": " << words;
    EXPECT_EQ(page.find("<figure", caption), page.find("<figure", at)) << c.demonstration;
  }
}

// The stepped calls' addresses are numbered, so that a page whose run prints
// no address is the same bytes whatever the allocator hands out.
TEST(PagesTest, APageWithStepsSteppedInsideIsTheSameOnEveryRun) {
  const TemporaryDirectory directory;
  // Taken as std::string, not as the literal's pointer, so that the file names can be joined with
  // +.
  for (const std::string name : {"cursor-list", "search-tree"}) {
    const std::filesystem::path first = directory.Path() / (name + "-1.html");
    const std::filesystem::path second = directory.Path() / (name + "-2.html");
    // Two separate processes, so the allocator is free to give each run other addresses; the
    // numbering has to hide that.
    ASSERT_EQ(RunDstour({name, "--html", first.string()}).ExitStatus, 0);
    ASSERT_EQ(RunDstour({name, "--html", second.string()}).ExitStatus, 0);
    EXPECT_EQ(FileText(first), FileText(second)) << name;
  }
}

TEST(PagesTest, WrongRequestsAreOneLineOnStandardError) {
  const TemporaryDirectory directory;
  const std::string file = (directory.Path() / "page.html").string();
  // Its parent directories are never made: --html, unlike --site, is expected to fail there and
  // not create them.
  const std::string missing = (directory.Path() / "no" / "such" / "page.html").string();
  struct Case {
    std::vector<std::string> arguments;
    std::string error;
    int status;
  };
  // The shared end of the usage errors, newline included. It names the demonstrations in order, so
  // adding, renaming or moving one changes this text.
  const std::string choices =
      "; valid choices: graph, arrays, tables, cursor-list, queue, stack, linked-list, "
      "sentinel-list, linked-queue, linked-stack, search-tree, tree-iterator, --list, --help, "
      "--version\n";
  // Status 2 goes with arguments that make no valid request, and these errors list the choices.
  // Status 1 goes with a valid request whose file cannot be written, and that error names the path
  // instead.
  const Case cases[] = {
      {{"--html", file}, "dstour: --html needs the demonstration to write" + choices, 2},
      {{"graph", "--html"}, "dstour: --html: 1 required TEXT missing" + choices, 2},
      {{"graph", "--site", file},
       "dstour: --site writes every demonstration and takes no other" + choices,
       2},
      {{"graf", "--html", file}, "dstour: unknown demonstration 'graf'" + choices, 2},
      {{"graph", "--html", missing}, "dstour: cannot write '" + missing + "'\n", 1},
  };
  for (const Case& c : cases) {
    const auto result = RunDstour(c.arguments);
    EXPECT_EQ(result.Out, "");
    EXPECT_EQ(result.Err, c.error);
    EXPECT_EQ(result.ExitStatus, c.status);
  }
  // Three of the rows name this path, one of them as a site's directory. A refused request must
  // leave neither a file nor a directory there.
  EXPECT_FALSE(std::filesystem::exists(file));
}

}  // namespace
}  // namespace ds
