// The runner's program: the textbook's when the project links it, a
// learner's when a check does (check/runner.h). Both are linked with
// AddressSanitizer, whose allocator poisons every block freed: a learner's
// structure may still link to one, and the drawings read a node only where
// its memory is not poisoned, drawing a link to any other as to a freed
// node.

#include <sanitizer/asan_interface.h>

#include <cstddef>

#include "check/runner.h"
#include "draw/reach.h"

namespace {

bool NotPoisoned(const void* address, std::size_t size) {
  // NOLINTNEXTLINE(cppcoreguidelines-pro-type-const-cast): the interface only reads it
  return __asan_region_is_poisoned(const_cast<void*>(address), size) == nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  ds::draw::SetReadable(NotPoisoned);
  return ds::check::RunRunner(argc, argv);
}
