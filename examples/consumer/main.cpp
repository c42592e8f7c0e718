// A program of another project: it builds a linked list from the installed
// structures, puts three values in and prints the list's report.

#include "containers/linked/linked_list.h"

int main() {
  ds::LinkedList list;
  list.Insert(1);
  list.Insert(2);
  list.Insert(3);
  list.Report();
  return 0;
}
