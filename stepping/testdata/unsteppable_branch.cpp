// A loop body without braces: there is no block to put a step in.
namespace ds {

int Sum(int count) {
  int total = 0;
  for (int i = 0; i < count; ++i) total += i;
  return total;
}

}  // namespace ds
