#ifndef DS_TEXT_HEAP_WORDS_H_
#define DS_TEXT_HEAP_WORDS_H_

#include <string>

#include "common/live_heap.h"

namespace ds::text {

// A heap figure in words, as every transcript and page gives it:
// "1 block, 16 bytes", "0 blocks, 0 bytes".
std::string HeapWords(HeapFigure heap);

}  // namespace ds::text

#endif  // DS_TEXT_HEAP_WORDS_H_
