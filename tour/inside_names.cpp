#include "tour/inside_names.h"

#include <algorithm>

#include "text/literal.h"

namespace ds::tour {
namespace {

// A walk names no more nodes than this: a structure caught half way through
// a change is walked no further than it could hold.
constexpr int kMostNamed = 1000;

// The nodes from `first` along Next, each with its two links, as far as a
// freed node, the end or (round a ring) `first` again.
void NameDoublyLinked(Namer& namer, const Node* first, const Node* sentinel) {
  int seen = 0;
  for (const Node* node = first; node != nullptr && !namer.IsFreed(node); node = node->Next) {
    const std::string name = node == sentinel ? "Nil" : std::to_string(node->Value);
    namer.Name(node, [&] { return node == sentinel ? name : "node " + name; });
    namer.Name(&node->Next, [&] { return name + ".Next"; });
    namer.Name(&node->Prev, [&] { return name + ".Prev"; });
    if (++seen > kMostNamed || node->Next == first) {
      break;
    }
  }
}

}  // namespace

Namer::Namer(stepping::Step& step) : step_(step), shown_(step.AddressesShown()) {}

bool Namer::Shows(std::uintptr_t address) const {
  return std::find(shown_.begin(), shown_.end(), address) != shown_.end();
}

void NameAddresses(stepping::Step& step, const LinkedListRec& list, std::string_view name) {
  Namer namer(step);
  namer.Name(&list, [&] { return std::string(name); });
  namer.Name(&list.Head, [] { return std::string("Head"); });
  namer.Name(&list.Current, [] { return std::string("Current"); });
  NameDoublyLinked(namer, list.Head, nullptr);
}

void NameAddresses(stepping::Step& step, const SentinelList& list, std::string_view /*name*/) {
  Namer namer(step);
  namer.Name(&list.Nil, [] { return std::string("Nil"); });
  namer.Name(&list.Current, [] { return std::string("Current"); });
  NameDoublyLinked(namer, list.Nil, list.Nil);
}

// A slot is what a reference such as Delete's `removed` refers to.
void NameAddresses(stepping::Step& step, const CursorList& list, std::string_view name) {
  Namer namer(step);
  namer.Name(&list, [&] { return std::string(name); });
  for (int slot = 0; slot < kCursorListCapacity; ++slot) {
    namer.Name(&list.Data[slot], [&] { return "Data[" + std::to_string(slot) + "]"; });
  }
}

// Tail may hold a freed node's address while the queue is empty: it is
// named from the walk only when the walk reaches it.
void NameAddresses(stepping::Step& step, const LinkedQueueRec& queue, std::string_view name) {
  Namer namer(step);
  namer.Name(&queue, [&] { return std::string(name); });
  namer.Name(&queue.Head, [] { return std::string("Head"); });
  namer.Name(&queue.Tail, [] { return std::string("Tail"); });
  int seen = 0;
  for (const QueueNode* node = queue.Head;
       node != nullptr && !namer.IsFreed(node) && seen < kMostNamed; node = node->Next, ++seen) {
    const std::string value = std::to_string(node->Value);
    namer.Name(node, [&] { return "node " + value; });
    namer.Name(&node->Next, [&] { return value + ".Next"; });
  }
}

void NameAddresses(stepping::Step& step, const SearchTree& tree, std::string_view /*name*/) {
  Namer namer(step);
  namer.Name(&tree.Root, [] { return std::string("Root"); });
  std::vector<const TreeNode*> pending{tree.Root};
  for (int seen = 0; !pending.empty() && seen < kMostNamed; ++seen) {
    const TreeNode* node = pending.back();
    pending.pop_back();
    if (node == nullptr || namer.IsFreed(node)) {
      continue;
    }
    const std::string key = text::StringLiteral(node->Key);
    namer.Name(node, [&] { return "node " + key; });
    namer.Name(&node->Left, [&] { return key + ".Left"; });
    namer.Name(&node->Right, [&] { return key + ".Right"; });
    pending.push_back(node->Right);
    pending.push_back(node->Left);
  }
}

// The nodes of the iterator's tree.
void NameAddresses(stepping::Step& step, const TreeIterator& iterator, std::string_view name) {
  NameAddresses(step, *iterator.Tree, name);
}

}  // namespace ds::tour
