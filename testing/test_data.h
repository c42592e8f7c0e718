#ifndef DS_TESTING_TEST_DATA_H_
#define DS_TESTING_TEST_DATA_H_

#include <string>
#include <string_view>

namespace ds::testing {

// The whole text of a file in testing/data/, byte for byte: the expected
// outputs that several tests (and the CI script) share, written once.
//
//   EXPECT_EQ(result.Out, TestData("graph_demo.txt"));
//
// Throws std::runtime_error when the file cannot be read.
std::string TestData(std::string_view name);

// The path of that file, for a program that reads it itself.
std::string TestDataPath(std::string_view name);

}  // namespace ds::testing

#endif  // DS_TESTING_TEST_DATA_H_
