/*
 * Prints one node's value and link addresses without following the links, which may be null.
 */
#include "containers/linked/node.h"

#include <iostream>

namespace ds {

void ReportNodeLine(const Node& node) {
  std::cout << node.Value << '\t' << static_cast<const void*>(node.Prev) << '\t'
            << static_cast<const void*>(node.Next) << std::endl;
}

}  // namespace ds
