#include "pages/docs_pictures.h"

#include <gtest/gtest.h>

#include <string>

#include "testing/temporary_directory.h"

namespace ds::pages {
namespace {

// The README's pictures are what the program draws now; after a change to
// the drawings, `cmake --build build/default --target update-docs-pictures`
// makes them again.
TEST(DocsPicturesTest, TheReadmePicturesAreUpToDate) {
  for (const DocsPicture& picture : DocsPictures()) {
    const std::string kept =
        testing::FileText(std::string(DS_DOCS_DIR) + "/" + std::string(picture.File));
    EXPECT_EQ(kept, RenderDocsPicture(picture))
        << "docs/" << picture.File
        << " is out of date: cmake --build build/default --target update-docs-pictures";
  }
}

}  // namespace
}  // namespace ds::pages
