#ifndef DS_ARRAYS_ARRAY_DEMO_H_
#define DS_ARRAYS_ARRAY_DEMO_H_

namespace ds {

// Shows the one-dimensional array routines on a source and a target array of
// five ints: the source printed three ways, then copied three ways, raised by
// two before the second and the third copy. Writes 44 lines to standard
// output; an allocation failure throws std::bad_alloc.
void ArrayDemo();

}  // namespace ds

#endif  // DS_ARRAYS_ARRAY_DEMO_H_
