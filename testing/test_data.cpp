/*
 * Finds test files by name under the directory compiled in as DS_TEST_DATA_DIR and reads them in
 * binary mode, so that no line ending is translated.
 */
#include "testing/test_data.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace ds::testing {

std::string TestDataPath(std::string_view name) {
  return std::string(DS_TEST_DATA_DIR) + "/" + std::string(name);
}

std::string TestData(std::string_view name) {
  const std::string path = TestDataPath(name);
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    throw std::runtime_error("cannot read " + path);
  }
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

}  // namespace ds::testing
