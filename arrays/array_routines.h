#ifndef DS_ARRAYS_ARRAY_ROUTINES_H_
#define DS_ARRAYS_ARRAY_ROUTINES_H_

namespace ds {

// Ways of handing a plain array to a function: a pointer to its first element
// and a separate element count. None of these routines allocates or releases
// a one-dimensional array, and each touches exactly the elements 0 to
// count - 1, so a count larger than the array is the caller's fault and
// cannot be detected here.
//
// An element line is the index, a tab, the value and std::endl: "2\t7".

// Arithmetic is defined for every int: where a result would not fit an int,
// it wraps around as in two's complement (computed modulo 2^32), so that
// AddTwo turns INT_MAX into INT_MIN + 1.

// Element i becomes 2 * i + 3: 3, 5, 7, 9, 11, ...; from index 2^30 - 1 on,
// the values wrap around to negative ones.
void FillArray(int* array, int count);

// Adds 2 to every element; INT_MAX - 1 and INT_MAX wrap to INT_MIN and
// INT_MIN + 1.
void AddTwo(int* array, int count);

// One element line per element, walking by index.
void PrintArray(int* array, int count);

// The same lines as PrintArray, with the parameter written in array notation.
void PrintArrayAsArray(int array[], int count);

// The same lines as PrintArray, walking a pointer; the index printed is the
// pointer's distance from the start.
void PrintArrayPointerWalk(int* array, int count);

// The three copies leave the same target; they differ only in the loop:
// by index; by pointers with the end computed once; by pointers in one
// condensed step with the end recomputed at every test.
void CopyArray(const int* source, int* target, int count);
void CopyArrayPointerWalk(const int* source, int* target, int count);
void CopyArrayCondensed(const int* source, int* target, int count);

// A count of 0 or less does nothing in all of the above.

// Two-dimensional tables of double: a row table of `rows` pointers, each to a
// separately allocated row of `columns` values. The table does not record its
// size, so the caller passes it again to every routine.

// Allocates the row table and every row; the values are not initialised.
// Throws std::bad_alloc when an allocation fails, having released whatever it
// had allocated; a negative count fails the same way.
double** Allocate2D(int rows, int columns);

// Cell [i][j] becomes (i + j) modulo the row count: a 3 by 4 table's first row
// holds 0, 1, 2, 0. The remainder is exact even where i + j passes INT_MAX. A
// table of no rows is left as it is.
void Fill2D(double** table, int rows, int columns);

// One line per row: every value followed by two spaces, the last one too.
void Print2D(double** table, int rows, int columns);

// Releases every row, then the row table.
void Free2D(double** table, int rows);

}  // namespace ds

#endif  // DS_ARRAYS_ARRAY_ROUTINES_H_
