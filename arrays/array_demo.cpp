#include "arrays/array_demo.h"

#include <iostream>
#include <memory>
#include <string_view>

#include "arrays/array_routines.h"
#include "common/array_length.h"

namespace ds {
namespace {

constexpr int kCount = 5;

void Title(std::string_view title) { std::cout << title << std::endl; }

void EmptyLine() { std::cout << std::endl; }

}  // namespace

void ArrayDemo() {
  std::unique_ptr<int[]> source(new int[ArrayLength<int>(kCount)]);
  std::unique_ptr<int[]> target(new int[ArrayLength<int>(kCount)]);

  FillArray(source.get(), kCount);
  Title("Tisk pole");
  Title("Pole predano jako pointer");
  PrintArray(source.get(), kCount);
  EmptyLine();
  Title("Pole predano C++ zpusobem");
  PrintArrayAsArray(source.get(), kCount);
  EmptyLine();
  Title("Pole predano jako pointer, pointerova aritmetika");
  PrintArrayPointerWalk(source.get(), kCount);
  EmptyLine();

  Title("Kopirovani pole");
  Title("Pole predana jako pointer");
  CopyArray(source.get(), target.get(), kCount);
  PrintArray(target.get(), kCount);
  EmptyLine();
  Title("Pole predana jako pointer, pointerova aritmetika");
  AddTwo(source.get(), kCount);
  CopyArrayPointerWalk(source.get(), target.get(), kCount);
  PrintArray(target.get(), kCount);
  EmptyLine();
  Title("Pole predana jako pointer, maximalne zhustena pointerova aritmetika");
  AddTwo(source.get(), kCount);
  CopyArrayCondensed(source.get(), target.get(), kCount);
  PrintArray(target.get(), kCount);
  EmptyLine();

  // The arrays are released source first, as they were allocated: an
  // explicit order, where the owners' destructors would release them in
  // reverse, target first. Were the target's allocation to fail, the source's
  // owner would release it on the way out.
  source.reset();
  target.reset();
}

}  // namespace ds
