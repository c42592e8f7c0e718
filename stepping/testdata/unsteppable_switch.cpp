// A function whose switch the stepped copy cannot keep line by line.
namespace ds {

int Sign(int value) {
  switch (value) {
    case 0:
      return 0;
    default:
      return value < 0 ? -1 : 1;
  }
}

}  // namespace ds
