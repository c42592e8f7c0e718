#ifndef DS_PAGES_PAGES_H_
#define DS_PAGES_PAGES_H_

#include <filesystem>
#include <ostream>

#include "common/live_heap.h"
#include "tour/catalog.h"
#include "tour/recording.h"

// The web pages of the demonstrations. A page is one self-contained HTML
// file: its style and every picture (SVG) inline, no script needed to read it
// in order, no other file and no network. Each step shows its comment, its
// code, what it gave back and printed, the picture of every watched structure
// after it and the live heap; the end of the page shows the heap the run
// still held.

namespace ds::pages {

// The page of one demonstration, recorded with `gauge`. With `linkIndex`,
// the page links back to index.html beside it.
void WritePage(std::ostream& out, const tour::Demonstration& demonstration, const HeapSource& gauge,
               bool linkIndex);

// The index: every demonstration, what it shows, and a link to NAME.html;
// with `linkPlayground`, a link to play.html beside it too, and with
// `linkExercises` one to quiz.html.
void WriteIndex(std::ostream& out, bool linkPlayground = false, bool linkExercises = false);

// Writes `directory`/index.html and `directory`/NAME.html for every
// demonstration, creating the directory if needed. The index links the
// playground page when `directory` holds one (play.html) already. Throws
// std::runtime_error naming the file that could not be written.
void WriteSite(const std::filesystem::path& directory, const HeapSource& gauge);

// Writes the page of one demonstration to `file`; throws std::runtime_error
// when it cannot be written.
void WritePageFile(const std::filesystem::path& file, const tour::Demonstration& demonstration,
                   const HeapSource& gauge);

}  // namespace ds::pages

#endif  // DS_PAGES_PAGES_H_
