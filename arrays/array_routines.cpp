#include "arrays/array_routines.h"

#include <iostream>
#include <memory>

#include "common/array_length.h"

namespace ds {

namespace {

// Sums and products of ints are formed in unsigned arithmetic, which wraps
// modulo 2^32 by definition, and converted back, which keeps the low 32 bits:
// the two's-complement value, where int arithmetic would overflow.
int Wrapped(unsigned value) { return static_cast<int>(value); }
unsigned Bits(int value) { return static_cast<unsigned>(value); }

}  // namespace

void FillArray(int* array, int count) {
  for (int i = 0; i < count; ++i) {
    array[i] = Wrapped(2U * Bits(i) + 3U);
  }
}

void AddTwo(int* array, int count) {
  for (int i = 0; i < count; ++i) {
    array[i] = Wrapped(Bits(array[i]) + 2U);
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
  // Should a row allocation throw, the guard's destructor hands the table to
  // Free2D on the way out, releasing the rows made so far; the entries of the
  // rows not yet made are still null from the table's value-initialisation
  // (the "()" above), and releasing a null row does nothing. On success the
  // guard lets go of the table, which the caller then owns.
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
      // Both indices are below INT_MAX, so their unsigned sum cannot wrap
      // and the remainder is exact for every table.
      table[i][j] = static_cast<double>((Bits(i) + Bits(j)) % Bits(rows));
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
