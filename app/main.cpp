// dsdemo: runs the graph demonstration. It reads no arguments, environment or
// input, and always ends with exit status 0.

#include "graph/graph_demo.h"

int main() {
  ds::GraphDemo();
  return 0;
}
