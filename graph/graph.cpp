#include "graph/graph.h"

#include <algorithm>
#include <iostream>

#include "common/array_length.h"

namespace ds {

// The row table starts with every entry null, so that the destructor can
// release a matrix whose rows were only partly allocated.
Graph::Graph(int vertexCount)
    : Graph(vertexCount, new int*[ArrayLength<int*>(vertexCount + 1LL)]()) {
  // The delegated constructor has finished, so the object is complete: if a
  // row allocation below throws, the destructor runs and releases the rows
  // made so far.
  for (int i = 1; i <= VertexCount; ++i) {
    Matrix[i] = new int[ArrayLength<int>(VertexCount + 1LL)];
    std::fill(Matrix[i] + 1, Matrix[i] + VertexCount + 1, 0);
  }
}

Graph::Graph(int vertexCount, int** rowTable) : Matrix(rowTable), VertexCount(vertexCount) {}

Graph::~Graph() {
  for (int i = 1; i <= VertexCount; ++i) {
    delete[] Matrix[i];
  }
  delete[] Matrix;
}

void Graph::AddEdge(int a, int b) {
  if (!IsVertex(a) || !IsVertex(b)) {
    return;
  }
  Matrix[a][b] = 1;
  Matrix[b][a] = 1;
}

void Graph::Print() const {
  std::cout << "Graf na " << VertexCount << " vrcholech." << std::endl;
  std::cout << "Hrany:" << std::endl;
  for (int i = 1; i <= VertexCount; ++i) {
    for (int j = i + 1; j <= VertexCount; ++j) {
      if (Matrix[i][j] == 1) {
        std::cout << "hrana z: " << i << " do: " << j << std::endl;
      }
    }
  }
}

bool Graph::IsVertex(int v) const { return 1 <= v && v <= VertexCount; }

}  // namespace ds
