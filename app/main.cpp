// dsdemo: runs the graph demonstration. It reads no arguments, environment or
// input, and ends with exit status 0; should writing its output fail, it says
// so on standard error and ends with 1.

#include "common/finish_output.h"
#include "graph/graph_demo.h"

int main() {
  ds::GraphDemo();
  return ds::FinishOutput("dsdemo", 0);
}
