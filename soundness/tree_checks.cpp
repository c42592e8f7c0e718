// The check of the search tree and its iterator against a std::set: after
// every step the tree's in-order sequence of nodes must be the set, in order.

#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "soundness/steps.h"
#include "testing/capture.h"
#include "tree/search_tree.h"
#include "tree/tree_iterator.h"

namespace ds::soundness {
namespace {

using testing::StdoutOf;

std::string Describe(const TreeStep& step) {
  std::ostringstream text;
  text << step;
  return text.str();
}

// The keys in in-order, gathered without recursion; gives up on a cycle.
std::vector<std::string> KeysInOrder(const TreeNode* root, std::size_t limit) {
  std::vector<std::string> keys;
  std::vector<const TreeNode*> path;
  const TreeNode* node = root;
  // The bound lets through one key more than `limit`, so a surplus node or a cycle shows as a
  // sequence that is too long: with a limit of 2, a looping tree yields 3 keys and cannot equal
  // the model's 2.
  while ((node != nullptr || !path.empty()) && keys.size() <= limit) {
    // Bounds the stack as well, since a loop of Left links would otherwise push forever before a
    // single key is taken.
    while (node != nullptr && path.size() <= limit) {
      path.push_back(node);
      node = node->Left;
    }
    node = path.back();
    path.pop_back();
    keys.push_back(node->Key);
    node = node->Right;
  }
  return keys;
}

// No separator goes between the keys, because the result is compared with the text InOrder prints:
// {"a", "bc"} gives "abc".
std::string Concatenated(const std::set<std::string>& keys) {
  std::string text;
  for (const std::string& key : keys) {
    text += key;
  }
  return text;
}

// Every top of a walk from its start to its end; a walk that does not end
// after one step per key is cut there.
template <typename Start, typename Step>
std::vector<std::string> Walk(TreeIterator& iterator, std::size_t keys, Start start, Step step) {
  std::vector<std::string> tops;
  start();
  // One top beyond `keys` is allowed, so an overlong walk differs in length from the expected keys
  // instead of being cut to match them.
  while (!iterator.IsEnd() && tops.size() <= keys) {
    tops.push_back(iterator.Read());
    step();
  }
  return tops;
}

}  // namespace

Verdict CheckSearchTree(std::span<const TreeStep> steps) {
  Checker check;
  SearchTree tree;
  std::set<std::string> model;
  const std::vector<std::string> none;
  // Stops at the first step that fails, as tree and model may no longer agree after it.
  for (std::size_t i = 0; i < steps.size() && !check.Failed(); ++i) {
    const TreeStep& step = steps[i];
    check.AtStep(i, Describe(step));
    TreeIterator iterator(&tree);
    const std::vector<std::string> ascending(model.begin(), model.end());
    const std::vector<std::string> descending(model.rbegin(), model.rend());
    switch (step.op) {
      case TreeOp::kInsert:
        tree.Insert(tree.Root, step.key);
        // A set ignores a key it already holds, and erasing an absent key changes nothing, so the
        // tree is held to the same behaviour.
        model.insert(step.key);
        break;
      case TreeOp::kDelete:
        tree.Delete(tree.Root, step.key);
        model.erase(step.key);
        break;
      case TreeOp::kSearch: {
        const bool present = model.count(step.key) == 1;
        check.ExpectEqual(tree.Search(tree.Root, step.key), present, "Search");
        check.ExpectEqual(tree.SearchIterative(step.key), present, "SearchIterative");
        break;
      }
      case TreeOp::kCount:
        check.ExpectEqual(tree.Count(tree.Root), static_cast<int>(model.size()), "Count");
        break;
      case TreeOp::kInOrder:
        check.ExpectEqual(StdoutOf([&] { tree.InOrder(tree.Root); }), Concatenated(model),
                          "InOrder");
        break;
      case TreeOp::kWalk:
        check.Expect(Walk(
                         iterator, model.size(), [&] { iterator.Reset(); },
                         [&] { iterator.Advance(); }) == ascending,
                     "the ascending walk");
        break;
      case TreeOp::kWalkReverse:
        check.Expect(Walk(
                         iterator, model.size(), [&] { iterator.ResetReverse(); },
                         [&] { iterator.AdvanceReverse(); }) == descending,
                     "the descending walk");
        break;
      case TreeOp::kRestartWalk: {
        iterator.Reset();
        // Capped at the number of keys, so the walk is not advanced past its end: a count of 5
        // over 3 keys advances 3 times.
        const auto stepsBefore =
            std::min<std::size_t>(static_cast<std::size_t>(step.count), model.size());
        for (std::size_t taken = 0; taken < stepsBefore; ++taken) {
          iterator.Advance();
        }
        check.Expect(Walk(
                         iterator, model.size(), [&] { iterator.Reset(); },
                         [&] { iterator.Advance(); }) == ascending,
                     "the walk after a restart");
        break;
      }
    }
    // Read from the model again, because `ascending` was copied before this step's insert or
    // delete.
    const std::vector<std::string> keys(model.begin(), model.end());
    check.Expect(KeysInOrder(tree.Root, model.size()) == keys,
                 "the nodes in order are not the model's keys in ascending order");
  }
  return check.Result();
}

}  // namespace ds::soundness
