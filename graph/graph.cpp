#include "graph/graph.h"

#include <algorithm>
#include <iostream>

#include "common/array_length.h"

namespace ds {

// The row table is allocated by the private constructor below, to which this
// one delegates: once a delegated constructor has finished, the object counts
// as constructed, so should a row allocation in the body throw, the
// destructor runs and releases the rows made so far and the table. The table
// is not cleared beforehand (for a large vertex count that would write the
// whole of it): each entry is set null just before its row is allocated, so
// the first null entry marks where a failed construction stopped.
//
// Row indices run in long long: an int index would overflow on its way past a
// VertexCount of INT_MAX.
Graph::Graph(int vertexCount) : Graph(vertexCount, new int*[ArrayLength<int*>(vertexCount + 1LL)]) {
  for (long long i = 1; i <= VertexCount; ++i) {
    Matrix[i] = nullptr;  // where the destructor stops, should the next line throw
    Matrix[i] = new int[ArrayLength<int>(VertexCount + 1LL)];
    std::fill(Matrix[i] + 1, Matrix[i] + VertexCount + 1, 0);
  }
}

Graph::Graph(int vertexCount, int** rowTable) : Matrix(rowTable), VertexCount(vertexCount) {}

// Every row of a finished graph; after a failed construction, the rows before
// the first null entry.
Graph::~Graph() {
  for (long long i = 1; i <= VertexCount && Matrix[i] != nullptr; ++i) {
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
  for (long long i = 1; i <= VertexCount; ++i) {
    for (long long j = i + 1; j <= VertexCount; ++j) {
      if (Matrix[i][j] == 1) {
        std::cout << "hrana z: " << i << " do: " << j << std::endl;
      }
    }
  }
}

bool Graph::IsVertex(int v) const { return 1 <= v && v <= VertexCount; }

}  // namespace ds
