// The two-dimensional tables of doubles, declared in array_routines.h. They
// live apart from the one-dimensional routines, which are stepped line by
// line: a table's allocation guard is a lambda, and no step can show one.

#include <iostream>
#include <memory>

#include "arrays/array_routines.h"
#include "common/array_length.h"

namespace ds {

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
      table[i][j] = static_cast<double>((static_cast<unsigned>(i) + static_cast<unsigned>(j)) %
                                        static_cast<unsigned>(rows));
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
