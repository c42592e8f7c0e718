#include "arrays/array_routines.h"

#include <iostream>
#include <memory>

#include "common/array_length.h"

namespace ds {

void FillArray(int* array, int count) {
  for (int i = 0; i < count; ++i) {
    array[i] = 2 * i + 3;
  }
}

void AddTwo(int* array, int count) {
  for (int i = 0; i < count; ++i) {
    array[i] = array[i] + 2;
  }
}

void PrintArray(int* array, int count) {
  for (int i = 0; i < count; ++i) {
    std::cout << i << "\t" << array[i] << std::endl;
  }
}

void PrintArrayAsArray(int array[], int count) {
  for (int i = 0; i < count; ++i) {
    std::cout << i << "\t" << array[i] << std::endl;
  }
}

void PrintArrayPointerWalk(int* array, int count) {
  // A negative count would put the end before the start: walk nothing.
  if (count < 0) {
    return;
  }
  for (int* p = array; p != array + count; ++p) {
    std::cout << p - array << "\t" << *p << std::endl;
  }
}

void CopyArray(const int* source, int* target, int count) {
  for (int i = 0; i < count; ++i) {
    target[i] = source[i];
  }
}

void CopyArrayPointerWalk(const int* source, int* target, int count) {
  if (count < 0) {
    return;
  }
  const int* p = source;
  int* q = target;
  const int* end = source + count;
  while (p != end) {
    *q = *p;
    ++p;
    ++q;
  }
}

void CopyArrayCondensed(const int* source, int* target, int count) {
  if (count < 0) {
    return;
  }
  const int* p = source;
  int* q = target;
  while (p != source + count) {
    *q++ = *p++;
  }
}

double** Allocate2D(int rows, int columns) {
  double** table = new double*[ArrayLength<double*>(rows)]();
  // The entries start null, and this guard hands the table to Free2D if a
  // row allocation throws, so nothing allocated before it is lost.
  auto release = [rows](double** rowTable) { Free2D(rowTable, rows); };
  std::unique_ptr<double*[], decltype(release)> guard(table, release);
  for (int i = 0; i < rows; ++i) {
    table[i] = new double[ArrayLength<double>(columns)];
  }
  return guard.release();
}

void Fill2D(double** table, int rows, int columns) {
  for (int i = 0; i < rows; ++i) {
    for (int j = 0; j < columns; ++j) {
      table[i][j] = static_cast<double>((i + j) % rows);
    }
  }
}

void Print2D(double** table, int rows, int columns) {
  for (int i = 0; i < rows; ++i) {
    for (int j = 0; j < columns; ++j) {
      std::cout << table[i][j] << "  ";
    }
    std::cout << std::endl;
  }
}

void Free2D(double** table, int rows) {
  for (int i = 0; i < rows; ++i) {
    delete[] table[i];
  }
  delete[] table;
}

}  // namespace ds
