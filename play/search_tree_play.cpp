// The search tree with its iterator, a class only.

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "play/operation.h"
#include "text/literal.h"
#include "tree/search_tree.h"
#include "tree/tree_iterator.h"
#include "view/search_tree_view.h"

namespace ds::play {
namespace {

// The most keys the note after a traversal lists; the rest are counted.
constexpr std::size_t kMostKeysListed = 100;

// The keys under `root` in the order a traversal visits them: "InOrder"
// (left, node, right), "PreOrder" (node, left, right) or "PostOrder" (left,
// right, node). A loop on a vector, so that a tree of any height is walked
// without deepening the call stack.
std::vector<const std::string*> KeysInOrder(const TreeNode* root, std::string_view traversal) {
  std::vector<const std::string*> keys;
  std::vector<std::pair<const TreeNode*, bool>> pending;  // a node, and whether it is due
  if (root != nullptr) {
    pending.emplace_back(root, false);
  }
  while (!pending.empty()) {
    const TreeNode* node = pending.back().first;
    const bool due = pending.back().second;
    pending.pop_back();
    if (due) {
      keys.push_back(&node->Key);
      continue;
    }
    // Pushed in the reverse of the order they are wanted.
    const auto left = [&] {
      if (node->Left != nullptr) pending.emplace_back(node->Left, false);
    };
    const auto right = [&] {
      if (node->Right != nullptr) pending.emplace_back(node->Right, false);
    };
    if (traversal == "PreOrder") {
      right();
      left();
      pending.emplace_back(node, true);
    } else if (traversal == "PostOrder") {
      pending.emplace_back(node, true);
      right();
      left();
    } else {
      right();
      pending.emplace_back(node, true);
      left();
    }
  }
  return keys;
}

// The level, counted from 1 at Root, at which Insert would hang `key` as a
// new leaf; 0 when the tree holds it already. A loop down one path, so it
// needs no deeper stack than the tree is high.
int LevelOfNewLeaf(const SearchTree& tree, const std::string& key) {
  int level = 1;
  for (const TreeNode* node = tree.Root; node != nullptr; ++level) {
    if (key == node->Key) {
      return 0;
    }
    node = key < node->Key ? node->Left : node->Right;
  }
  return level;
}

class SearchTreePlay : public TablePlayground<SearchTreePlay> {
 public:
  static std::span<const Operation<SearchTreePlay>> Operations() {
    static constexpr Operation<SearchTreePlay> kOperations[] = {
        {"insert", Key{}, "adds KEY as a new leaf, unless the tree holds it",
         DS_CALL_ON_ROOT(Insert), Guard<&SearchTreePlay::LimitHeight>{}},
        {"delete", Key{}, "removes KEY, freeing one node", DS_CALL_ON_ROOT(Delete),
         Guard<&SearchTreePlay::CountDelete>{}},
        {"search", Key{}, "whether the tree holds KEY, searched recursively",
         DS_CALL_ON_ROOT(Search)},
        {"searchiterative", Key{}, "the same answer, found by a loop from Root",
         DS_CALL(SearchIterative)},
        {"count", None{}, "the number of nodes", DS_CALL_ON_ROOT(Count)},
        {"inorder", None{}, "writes the keys left subtree, node, right subtree",
         DS_CALL_ON_ROOT(InOrder), Guard<&SearchTreePlay::ListKeysApart>{}},
        {"preorder", None{}, "writes the keys node, left subtree, right subtree",
         DS_CALL_ON_ROOT(PreOrder), Guard<&SearchTreePlay::ListKeysApart>{}},
        {"postorder", None{}, "writes the keys left subtree, right subtree, node",
         DS_CALL_ON_ROOT(PostOrder), Guard<&SearchTreePlay::ListKeysApart>{}},
        {"printindented", Depth{}, "one line per node, indented by its depth",
         DS_CALL_ON_ROOT(PrintIndented)},
        {"clear", None{}, "frees every node; Root becomes null", DS_CALL(Clear),
         Guard<&SearchTreePlay::CountClear>{}},
        {"reset", None{}, "iterator: starts an ascending walk", &SearchTreePlay::Reset},
        {"advance", None{}, "iterator: steps to the next greater key", &SearchTreePlay::Advance},
        {"resetreverse", None{}, "iterator: starts a descending walk",
         &SearchTreePlay::ResetReverse},
        {"advancereverse", None{}, "iterator: steps to the next smaller key",
         &SearchTreePlay::AdvanceReverse},
        {"read", None{}, "iterator: the key of the current node", &SearchTreePlay::Read},
        {"isend", None{}, "iterator: whether the walk is over", &SearchTreePlay::IsEnd},
    };
    return kOperations;
  }

  explicit SearchTreePlay(const Sizes& sizes) : heightLimit_(sizes.TreeHeight) {}

  SearchTree& Structure() { return *tree_; }

  void Start(TranscriptWriter& transcript) override {
    transcript.Code("SearchTree tree;");
    tree_.Make(transcript);
    transcript.Code("TreeIterator iterator(&tree);");
    const TreeIterator& iterator = iterator_.Make(transcript, tree_.get());
    view_.emplace(*tree_, iterator, walkIsCurrent_);
  }

  void Finish(TranscriptWriter& transcript) override {
    transcript.Code("}  // the end of the scope: ~SearchTree() frees every node");
    view_.reset();
    iterator_.Unmake(transcript);
    tree_.Unmake(transcript);
  }

  std::string HelpNote() const override {
    return "An insert that would make the tree taller than " + std::to_string(heightLimit_) +
           " levels is refused.\n";
  }

  const view::StructureView& View() const override { return *view_; }

 private:
  void LimitHeight(const Arguments& arguments, TranscriptWriter& transcript, Proceed call) {
    if (const int level = LevelOfNewLeaf(*tree_, arguments.Key); level > heightLimit_) {
      transcript.Note("not called: " + text::StringLiteral(arguments.Key) +
                      " would make the tree " + std::to_string(level) +
                      " levels high, and the playground holds trees of at most " +
                      std::to_string(heightLimit_) +
                      " levels, since the tree's operations recurse once per level");
      return;
    }
    ChangesIf(!tree_->SearchIterative(arguments.Key));
    call();
  }

  void CountDelete(const Arguments& arguments, TranscriptWriter&, Proceed call) {
    ChangesIf(tree_->SearchIterative(arguments.Key));
    call();
  }

  // The traversals write the keys run together, as the tree prints them; a
  // note lists them apart, so that where one key ends shows, and so does
  // the step, for a question to compare them one by one.
  void ListKeysApart(const Arguments&, TranscriptWriter& transcript, Proceed call) {
    call();
    const auto keys = KeysInOrder(tree_->Root, call.Function());
    std::vector<std::string> apart;
    apart.reserve(keys.size());
    for (const std::string* key : keys) {
      apart.push_back(view::AnswerWord(*key));
    }
    transcript.List(std::move(apart));
    if (keys.empty()) {
      transcript.Note("no keys: the tree is empty");
      return;
    }
    const std::string_view order = call.Function() == "PreOrder"    ? "pre-order"
                                   : call.Function() == "PostOrder" ? "post-order"
                                                                    : "order";
    std::string listed;
    for (std::size_t i = 0; i < keys.size() && i < kMostKeysListed; ++i) {
      listed += (i == 0 ? "" : ", ") + text::ShortLiteral(*keys[i]);
    }
    if (keys.size() > kMostKeysListed) {
      listed += ", and " + std::to_string(keys.size() - kMostKeysListed) + " more";
    }
    transcript.Note("keys in " + std::string(order) + ": " + listed);
  }

  void CountClear(const Arguments&, TranscriptWriter&, Proceed call) {
    ChangesIf(tree_->Root != nullptr);
    call();
  }

  // A change to the tree leaves the walk under way stale, until the next
  // Reset or ResetReverse.
  void ChangesIf(bool changes) { walkIsCurrent_ = walkIsCurrent_ && !changes; }

  void Reset(const Arguments&, TranscriptWriter& transcript) { StartWalk(false, transcript); }
  void ResetReverse(const Arguments&, TranscriptWriter& transcript) { StartWalk(true, transcript); }
  void Advance(const Arguments&, TranscriptWriter& transcript) { Step(false, transcript); }
  void AdvanceReverse(const Arguments&, TranscriptWriter& transcript) { Step(true, transcript); }

  void IsEnd(const Arguments&, TranscriptWriter& transcript) {
    const TreeIterator& iterator = *iterator_;
    transcript.Returned(transcript.CallOrStep(
        "iterator.IsEnd();", [&] { return iterator.IsEnd(); },
        [&] { return stepped::IsEnd(iterator); }));
  }

  void StartWalk(bool reverse, TranscriptWriter& transcript) {
    TreeIterator& iterator = *iterator_;
    transcript.CallOrStep(
        reverse ? "iterator.ResetReverse();" : "iterator.Reset();",
        [&] { reverse ? iterator.ResetReverse() : iterator.Reset(); },
        [&] { reverse ? stepped::ResetReverse(iterator) : stepped::Reset(iterator); });
    walkIsCurrent_ = true;
    reverse_ = reverse;
    ExplainOverflow(transcript);
  }

  void Read(const Arguments&, TranscriptWriter& transcript) {
    TreeIterator& iterator = *iterator_;
    if (iterator.IsEnd()) {
      transcript.Note(
          "the walk is over: Read is outside its contract; this iterator gives the "
          "empty string");
      transcript.Returned(transcript.CallOrStep(
          "iterator.Read();", [&] { return iterator.Read(); },
          [&] { return stepped::Read(iterator); }));
    } else if (!RefuseStale("Read", transcript)) {
      // The key goes into room made for it beforehand, so that only the
      // tree's own blocks count as its heap.
      std::string read;
      read.reserve(iterator.Stack.Data[iterator.Stack.Top - 1]->Key.size());
      transcript.CallOrStep(
          "iterator.Read();", [&] { read.assign(iterator.Read()); },
          [&] { read.assign(stepped::Read(iterator)); });
      transcript.Returned(read);
    }
  }

  void Step(bool reverse, TranscriptWriter& transcript) {
    TreeIterator& iterator = *iterator_;
    const char* name = reverse ? "AdvanceReverse" : "Advance";
    if (iterator.IsEnd()) {
      transcript.Note(std::string("the walk is over: ") + name +
                      " is outside its contract; this iterator does nothing");
    } else if (RefuseStale(name, transcript)) {
      return;
    } else if (reverse != reverse_) {
      transcript.Note(std::string("the walk was started with ") +
                      (reverse_ ? "ResetReverse" : "Reset") + ": " + name +
                      " is outside its contract; this iterator takes the step all the same");
    }
    transcript.CallOrStep(
        std::string("iterator.") + name + "();",
        [&] { reverse ? iterator.AdvanceReverse() : iterator.Advance(); },
        [&] { reverse ? stepped::AdvanceReverse(iterator) : stepped::Advance(iterator); });
    ExplainOverflow(transcript);
  }

  bool RefuseStale(const char* operation, TranscriptWriter& transcript) const {
    if (walkIsCurrent_) {
      return false;
    }
    transcript.Note(std::string("the tree changed after the walk started: the iterator's stack "
                                "may hold freed nodes, so ") +
                    operation + " is not called; reset or resetreverse starts a new walk");
    return true;
  }

  void ExplainOverflow(TranscriptWriter& transcript) const {
    if (iterator_->Overflowed) {
      transcript.Note("the tree is higher than the iterator's stack of " +
                      std::to_string(NodeStack::kCapacity) +
                      " entries: the walk was cut short, and Overflowed is true");
    }
  }

  int heightLimit_;
  // The tree is as it was when the walk started, so that the pointers on
  // the iterator's stack are the tree's own nodes.
  bool walkIsCurrent_ = true;
  bool reverse_ = false;  // the walk was started with ResetReverse
  Held<SearchTree> tree_;
  Held<TreeIterator> iterator_;
  std::optional<view::SearchTreeView> view_;
};

}  // namespace

extern constexpr StructureInfo kSearchTreePlay{
    "search-tree",
    "a search tree of string keys, and its iterator",
    "tree",
    false,
    true,
    false,
    false,
    [](Form, const Sizes& sizes) -> std::unique_ptr<Playground> {
      return std::make_unique<SearchTreePlay>(sizes);
    }};

}  // namespace ds::play
