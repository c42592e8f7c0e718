/*
 * Runs ArrayDemo with both standard streams captured and compares its whole text with a literal,
 * so a changed title, value or blank line fails the test.
 */
#include "arrays/array_demo.h"

#include <gtest/gtest.h>

#include "testing/capture.h"

namespace ds {
namespace {

TEST(ArrayDemoTest, WritesTheFortyFourLines) {
  // Element 0 reads 3 in the first four blocks, then 5 and 7, because AddTwo runs before each of
  // the last two copies.
  const char* expected =
      "Tisk pole\n"
      "Pole predano jako pointer\n"
      "0\t3\n1\t5\n2\t7\n3\t9\n4\t11\n"
      "\n"
      "Pole predano C++ zpusobem\n"
      "0\t3\n1\t5\n2\t7\n3\t9\n4\t11\n"
      "\n"
      "Pole predano jako pointer, pointerova aritmetika\n"
      "0\t3\n1\t5\n2\t7\n3\t9\n4\t11\n"
      "\n"
      "Kopirovani pole\n"
      "Pole predana jako pointer\n"
      "0\t3\n1\t5\n2\t7\n3\t9\n4\t11\n"
      "\n"
      "Pole predana jako pointer, pointerova aritmetika\n"
      "0\t5\n1\t7\n2\t9\n3\t11\n4\t13\n"
      "\n"
      "Pole predana jako pointer, maximalne zhustena pointerova aritmetika\n"
      "0\t7\n1\t9\n2\t11\n3\t13\n4\t15\n"
      "\n";
  std::string errors;
  // The captures nest, so a single run yields both texts.
  const std::string output = testing::StdoutOf([&] { errors = testing::StderrOf(ArrayDemo); });
  EXPECT_EQ(output, expected);
  EXPECT_EQ(errors, "");
}

}  // namespace
}  // namespace ds
