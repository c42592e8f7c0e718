// The search tree with its iterator, and the graph.

#include <array>
#include <string>

#include "draw/graph_dot.h"
#include "draw/tree_dot.h"
#include "graph/graph.h"
#include "play/playground.h"
#include "text/literal.h"
#include "tree/search_tree.h"
#include "tree/tree_iterator.h"

namespace ds::play {
namespace {

// Each name must match a test in SearchTreePlay::Run or RunIterator. Run passes on what it does
// not know, and the last branch of RunIterator takes an unknown name for Advance.
constexpr std::array kTreeCommands{
    Command{"insert", Takes::kKey, "adds KEY as a new leaf, unless the tree holds it"},
    Command{"delete", Takes::kKey, "removes KEY, freeing one node"},
    Command{"search", Takes::kKey, "whether the tree holds KEY, searched recursively"},
    Command{"searchiterative", Takes::kKey, "the same answer, found by a loop from Root"},
    Command{"count", Takes::kNothing, "the number of nodes"},
    Command{"inorder", Takes::kNothing, "writes the keys left subtree, node, right subtree"},
    Command{"preorder", Takes::kNothing, "writes the keys node, left subtree, right subtree"},
    Command{"postorder", Takes::kNothing, "writes the keys left subtree, right subtree, node"},
    Command{"printindented", Takes::kDepth, "one line per node, indented by its depth"},
    Command{"clear", Takes::kNothing, "frees every node; Root becomes null"},
    Command{"reset", Takes::kNothing, "iterator: starts an ascending walk"},
    Command{"advance", Takes::kNothing, "iterator: steps to the next greater key"},
    Command{"resetreverse", Takes::kNothing, "iterator: starts a descending walk"},
    Command{"advancereverse", Takes::kNothing, "iterator: steps to the next smaller key"},
    Command{"read", Takes::kNothing, "iterator: the key of the current node"},
    Command{"isend", Takes::kNothing, "iterator: whether the walk is over"},
};

// A name added here needs a branch in GraphPlay::Run, which does nothing for a name it does not
// test.
constexpr std::array kGraphCommands{
    Command{"addedge", Takes::kTwoVertices, "joins vertices A and B"},
    Command{"print", Takes::kNothing, "writes the vertex count and every edge"},
};

// The level, counted from 1 at Root, at which Insert would hang `key` as a
// new leaf; 0 when the tree holds it already. A loop down one path, so it
// needs no deeper stack than the tree is high.
int LevelOfNewLeaf(const SearchTree& tree, const std::string& key) {
  // `level` always belongs to the place `node` points at, even when that is null, so an empty tree
  // gives 1. With "m" at Root and "f" as its left child, "h" goes left to level 2, then right to a
  // null at level 3, and 3 is returned.
  int level = 1;
  for (const TreeNode* node = tree.Root; node != nullptr; ++level) {
    if (key == node->Key) {
      return 0;
    }
    node = key < node->Key ? node->Left : node->Right;
  }
  return level;
}

// Plays one tree and one iterator over it. The iterator's stack holds pointers to the tree's
// nodes, so the class counts the changes to the tree and compares that count with the one at the
// last reset before it lets the stack be used. Start must come before every other call that uses
// the tree, and Finish ends its life.
class SearchTreePlay : public Playground {
 public:
  explicit SearchTreePlay(const Limits& limits) : heightLimit_(limits.TreeHeight) {}

  std::span<const Command> Commands() const override { return kTreeCommands; }

  void Start(Narrator& narrator) override {
    narrator.Code("SearchTree tree;");
    tree_.Make(narrator);
    narrator.Code("TreeIterator iterator(&tree);");
    // Made second because it is given the tree's address, which the tree must already have.
    iterator_.Make(narrator, tree_.get());
  }

  void Run(std::string_view command, const Arguments& arguments, Narrator& narrator) override {
    SearchTree& tree = *tree_;
    // The quoted form is for the transcript's text alone; the calls themselves get arguments.Key
    // as typed.
    const std::string key = text::StringLiteral(arguments.Key);
    if (command == "insert") {
      // A key the tree already holds gives level 0 and so passes a limit of zero or more. With a
      // limit of 3, a new key that would hang at level 4 is refused here, before the change is
      // counted, so a walk under way stays current.
      if (const int level = LevelOfNewLeaf(tree, arguments.Key); level > heightLimit_) {
        narrator.Note("not called: " + key + " would make the tree " + std::to_string(level) +
                      " levels high, and the playground holds trees of at most " +
                      std::to_string(heightLimit_) +
                      " levels, since the tree's operations recurse once per level");
        return;
      }
      // Asked before the call, since afterwards the key would be found either way. Inserting a key
      // the tree holds is no change and leaves the walk current. An Insert that throws has already
      // been counted, so the walk is then treated as stale.
      ChangesIf(!tree.SearchIterative(arguments.Key));
      narrator.Call("tree.Insert(tree.Root, " + key + ");",
                    [&] { tree.Insert(tree.Root, arguments.Key); });
    } else if (command == "delete") {
      // The opposite test to insert's: only a key that is present makes Delete change the tree. It
      // too must come before the call, while the key can still be found.
      ChangesIf(tree.SearchIterative(arguments.Key));
      narrator.Call("tree.Delete(tree.Root, " + key + ");",
                    [&] { tree.Delete(tree.Root, arguments.Key); });
    } else if (command == "search") {
      // Call has written the captured output by the time it returns, so the value's line follows
      // whatever the search printed.
      narrator.Returned(narrator.Call("tree.Search(tree.Root, " + key + ");",
                                      [&] { return tree.Search(tree.Root, arguments.Key); }));
    } else if (command == "searchiterative") {
      narrator.Returned(narrator.Call("tree.SearchIterative(" + key + ");",
                                      [&] { return tree.SearchIterative(arguments.Key); }));
    } else if (command == "count") {
      narrator.Returned(
          narrator.Call("tree.Count(tree.Root);", [&] { return tree.Count(tree.Root); }));
    } else if (command == "inorder") {
      narrator.Call("tree.InOrder(tree.Root);", [&] { tree.InOrder(tree.Root); });
    } else if (command == "preorder") {
      narrator.Call("tree.PreOrder(tree.Root);", [&] { tree.PreOrder(tree.Root); });
    } else if (command == "postorder") {
      narrator.Call("tree.PostOrder(tree.Root);", [&] { tree.PostOrder(tree.Root); });
    } else if (command == "printindented") {
      narrator.Call("tree.PrintIndented(tree.Root, " + std::to_string(arguments.Value) + ");",
                    [&] { tree.PrintIndented(tree.Root, arguments.Value); });
    } else if (command == "clear") {
      // Clearing an empty tree frees nothing, so it does not make the walk stale.
      ChangesIf(tree.Root != nullptr);
      narrator.Call("tree.Clear();", [&] { tree.Clear(); });
    } else {
      RunIterator(command, narrator);
    }
  }

  draw::Drawing Draw(draw::Charset charset) const override {
    // The drawing is told whether the walk is current, as the iterator's stack may point at freed
    // nodes once the tree has changed.
    return draw::DrawText(*tree_, *iterator_, WalkIsCurrent(), charset);
  }
  // While a walk is current, the tree with the iterator's stack beside it.
  draw::Picture Picture() const override {
    return WalkIsCurrent() ? draw::Draw(*iterator_) : draw::Draw(*tree_);
  }

  void Finish(Narrator& narrator) override {
    narrator.Code("}  // the end of the scope: ~SearchTree() frees every node");
    // Taken down in the reverse order of Start, as the end of a C++ scope would do, so the
    // iterator never outlives the tree it was given.
    iterator_.Unmake(narrator);
    tree_.Unmake(narrator);
  }

 private:
  // A count rather than a flag, so that a reset only has to remember the present number. A reset
  // at 2 changes stores 2; inserting a new key makes it 3, and the walk is stale until the next
  // reset stores 3.
  void ChangesIf(bool changes) { changes_ += changes ? 1 : 0; }

  // Whether the tree is as it was when the walk started, so that the
  // pointers on the iterator's stack are the tree's own nodes.
  bool WalkIsCurrent() const { return walkStartedAt_ == changes_; }

  void RunIterator(std::string_view command, Narrator& narrator) {
    TreeIterator& iterator = *iterator_;
    // Asked directly, not through the narrator, so this check adds no line to the transcript. It
    // is taken before the command runs and tells the state the command found.
    const bool over = iterator.IsEnd();
    if (command == "reset" || command == "resetreverse") {
      const bool reverse = command == "resetreverse";
      narrator.Call(reverse ? "iterator.ResetReverse();" : "iterator.Reset();",
                    [&] { reverse ? iterator.ResetReverse() : iterator.Reset(); });
      // Set once the call has returned: a reset that throws leaves the previous count and
      // direction in place. Storing the present count is what makes a stale walk current again.
      walkStartedAt_ = changes_;
      reverse_ = reverse;
      ExplainOverflow(narrator);
    } else if (command == "isend") {
      narrator.Returned(narrator.Call("iterator.IsEnd();", [&] { return iterator.IsEnd(); }));
    } else if (command == "read") {
      // An ended walk is tested before a stale one, so Read is still called, with a note, when the
      // tree has changed since the walk ended.
      if (over) {
        narrator.Note(
            "the walk is over: Read is outside its contract; this iterator gives the "
            "empty string");
        narrator.Returned(narrator.Call("iterator.Read();", [&] { return iterator.Read(); }));
      } else if (!RefuseStale("Read", narrator)) {
        // The key goes into room made for it beforehand, so that only the
        // tree's own blocks count as its heap.
        std::string read;
        // Needs at least one entry on the stack and a live node at its top. The two tests above
        // stand for these: the walk is not over, and the tree has not changed since it started.
        read.reserve(iterator.Stack.Data[iterator.Stack.Top - 1]->Key.size());
        narrator.Call("iterator.Read();", [&] { read.assign(iterator.Read()); });
        narrator.Returned(read);
      }
    } else {
      const bool reverse = command == "advancereverse";
      const char* name = reverse ? "AdvanceReverse" : "Advance";
      // At most one of the three notes is written, in this order of tests. Only a stale walk stops
      // the call; a finished walk or the wrong direction is explained and the step is called all
      // the same.
      if (over) {
        narrator.Note(std::string("the walk is over: ") + name +
                      " is outside its contract; this iterator does nothing");
      } else if (RefuseStale(name, narrator)) {
        return;
      } else if (reverse != reverse_) {
        narrator.Note(std::string("the walk was started with ") +
                      (reverse_ ? "ResetReverse" : "Reset") + ": " + name +
                      " is outside its contract; this iterator takes the step all the same");
      }
      narrator.Call(std::string("iterator.") + name + "();",
                    [&] { reverse ? iterator.AdvanceReverse() : iterator.Advance(); });
      ExplainOverflow(narrator);
    }
  }

  // True means that the note has been written and the caller must not make the call. Only resets,
  // isend and calls on a finished walk go ahead without asking.
  bool RefuseStale(const char* operation, Narrator& narrator) const {
    if (WalkIsCurrent()) {
      return false;
    }
    narrator.Note(std::string("the tree changed after the walk started: the iterator's stack "
                              "may hold freed nodes, so ") +
                  operation + " is not called; reset or resetreverse starts a new walk");
    return true;
  }

  // Called after each reset and each step that was made, so the note comes again for as long as
  // Overflowed stays true.
  void ExplainOverflow(Narrator& narrator) const {
    if (iterator_->Overflowed) {
      narrator.Note("the tree is higher than the iterator's stack of " +
                    std::to_string(NodeStack::kCapacity) +
                    " entries: the walk was cut short, and Overflowed is true");
    }
  }

  // The most levels the tree may reach. Insert is the one command checked against it, as no other
  // command here adds a node.
  int heightLimit_;
  long changes_ = 0;        // how many operations have changed the tree
  // Starts equal to changes_, so the walk counts as current before the first reset, up to the
  // first change to the tree.
  long walkStartedAt_ = 0;  // changes_ when the walk started
  bool reverse_ = false;    // the walk was started with ResetReverse
  // Declared before the iterator, so that if the play is destroyed without Finish, the members go
  // in reverse order and the iterator goes first.
  Held<SearchTree> tree_;
  Held<TreeIterator> iterator_;
};

// Plays one graph whose number of vertices is fixed when the play is made. Unlike the tree's
// insert, no command is held back here: one outside the contract is explained and then still
// called.
class GraphPlay : public Playground {
 public:
  explicit GraphPlay(const Limits& limits) : vertexCount_(limits.VertexCount) {}

  std::span<const Command> Commands() const override { return kGraphCommands; }

  void Start(Narrator& narrator) override {
    narrator.Code("Graph graph(" + std::to_string(vertexCount_) + ");");
    graph_.Make(narrator, vertexCount_);
  }

  void Run(std::string_view command, const Arguments& arguments, Narrator& narrator) override {
    if (command == "addedge") {
      // Checks both ends but stops at the first bad one, so there is at most one note. With 5
      // vertices, "addedge 0 9" names vertex 0 alone; the break leaves only this loop, and AddEdge
      // is called below.
      for (const int vertex : {arguments.Value, arguments.Second}) {
        if (vertex < 1 || vertex > vertexCount_) {
          narrator.Note("vertex " + std::to_string(vertex) + " is not one of 1 to " +
                        std::to_string(vertexCount_) +
                        ": AddEdge is outside its contract; this graph changes nothing");
          break;
        }
      }
      narrator.Call("graph.AddEdge(" + std::to_string(arguments.Value) + ", " +
                        std::to_string(arguments.Second) + ");",
                    [&] { graph_->AddEdge(arguments.Value, arguments.Second); });
    } else if (command == "print") {
      narrator.Call("graph.Print();", [&] { graph_->Print(); });
    }
  }

  draw::Drawing Draw(draw::Charset charset) const override {
    return draw::DrawText(*graph_, charset);
  }
  draw::Picture Picture() const override { return draw::Draw(*graph_); }

  void Finish(Narrator& narrator) override {
    narrator.Code("}  // the end of graph's scope: ~Graph() frees the rows and the row table");
    graph_.Unmake(narrator);
  }

 private:
  // The same number builds the graph and bounds the check in addedge, so the range in the note is
  // the one the graph was made with.
  int vertexCount_;
  Held<Graph> graph_;
};

}  // namespace

// The height limit is copied out of `limits`, which need not outlive this call. The tree itself
// does not exist until Start.
std::unique_ptr<Playground> MakeSearchTreePlay(const Limits& limits) {
  return std::make_unique<SearchTreePlay>(limits);
}

// Copies the vertex count in the same way; Start builds the graph with it.
std::unique_ptr<Playground> MakeGraphPlay(const Limits& limits) {
  return std::make_unique<GraphPlay>(limits);
}

}  // namespace ds::play
