#ifndef DS_CONTAINERS_LINKED_NODE_H_
#define DS_CONTAINERS_LINKED_NODE_H_

namespace ds {

// One value of a doubly linked list (LinkedList, SentinelList). Nodes are
// allocated one at a time with new and freed with delete by the list that
// holds them; the operation that allocates a node sets every field.
struct Node {
  int Value;
  Node* Prev;  // the neighbour toward the front
  Node* Next;  // the neighbour toward the end
};

// The line that both list reports print for a node: its Value, a tab, its
// Prev, a tab, its Next, then std::endl. The node's own address is not
// printed.
void ReportNodeLine(const Node& node);

}  // namespace ds

#endif  // DS_CONTAINERS_LINKED_NODE_H_
