#include "arrays/array_routines.h"

#include <iostream>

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

}  // namespace ds
