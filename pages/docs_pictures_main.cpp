// docs_pictures DIR: writes the README's pictures into DIR (docs/).

#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "pages/docs_pictures.h"

// Returns 2 unless given exactly one argument, and 1 when an exception ends the loop, for instance
// a picture whose step no longer exists; pictures written before that one stay in DIR.
int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::cerr << "usage: docs_pictures DIR\n";
    return 2;
  }
  try {
    for (const auto& picture : ds::pages::DocsPictures()) {
      const std::filesystem::path file = std::filesystem::path(argv[1]) / picture.File;
      std::ofstream(file, std::ios::binary) << ds::pages::RenderDocsPicture(picture);
      std::cout << file.string() << '\n';
    }
  } catch (const std::exception& failure) {
    std::cerr << "docs_pictures: " << failure.what() << '\n';
    return 1;
  }
  return 0;
}
