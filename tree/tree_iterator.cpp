#include "tree/tree_iterator.h"

namespace ds {
namespace {

// What Read gives once the walk is over.
const std::string kNoKey;

}  // namespace

void NodeStack::Clear() { Top = 0; }

bool NodeStack::IsFull() const { return Top == kCapacity; }

void NodeStack::Push(TreeNode* node) {
  if (IsFull()) {
    return;
  }
  Data[Top] = node;
  ++Top;
}

TreeNode* NodeStack::Pop() {
  if (Top == 0) {
    return nullptr;
  }
  --Top;
  return Data[Top];
}

TreeIterator::TreeIterator(SearchTree* tree) : Tree(tree), Stack{}, Overflowed(false) {}

void TreeIterator::Reset() {
  Stack.Clear();
  Overflowed = false;
  PushLeftSpine(Tree->Root);
}

void TreeIterator::Advance() {
  if (IsEnd()) {
    return;
  }
  TreeNode* current = Stack.Pop();
  PushLeftSpine(current->Right);
}

void TreeIterator::ResetReverse() {
  Stack.Clear();
  Overflowed = false;
  PushRightSpine(Tree->Root);
}

void TreeIterator::AdvanceReverse() {
  if (IsEnd()) {
    return;
  }
  TreeNode* current = Stack.Pop();
  PushRightSpine(current->Left);
}

const std::string& TreeIterator::Read() const {
  if (IsEnd()) {
    return kNoKey;
  }
  return Stack.Data[Stack.Top - 1]->Key;
}

bool TreeIterator::IsEnd() const { return Stack.Top == 0; }

void TreeIterator::PushLeftSpine(TreeNode* node) {
  for (; node != nullptr; node = node->Left) {
    if (Stack.IsFull()) {
      Abandon();
      return;
    }
    Stack.Push(node);
  }
}

void TreeIterator::PushRightSpine(TreeNode* node) {
  for (; node != nullptr; node = node->Right) {
    if (Stack.IsFull()) {
      Abandon();
      return;
    }
    Stack.Push(node);
  }
}

// Going on with a stack that lacks an ancestor would skip keys without a
// word; ending the walk and saying why is the honest outcome.
void TreeIterator::Abandon() {
  Stack.Clear();
  Overflowed = true;
}

}  // namespace ds
