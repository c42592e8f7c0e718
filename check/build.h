#ifndef DS_CHECK_BUILD_H_
#define DS_CHECK_BUILD_H_

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "check/compare.h"
#include "check/sandbox.h"
#include "play/form.h"

// Where a check finds what the project built for it (the check/ folder
// beside dstour), and the two runners: the textbook's, built there, and the
// learner's, compiled and linked into a work folder of its own. Every
// program that reads or runs the learner's file runs in the sandbox.

namespace ds::check {

struct Installed {
  std::string Folder;      // dstour's check/ folder
  std::string SourceRoot;  // the headers' root, as the project includes them
  std::string BinaryRoot;  // where the libraries that check-link.rsp names lie
  std::string Compiler;    // the one that built the project
};

// What the project built for checks; none, with `problem` said, when it is
// not there.
std::optional<Installed> FindInstalled(std::string& problem);

// A fresh folder under the temporary folder, removed with everything in it.
class WorkFolder {
 public:
  WorkFolder();
  ~WorkFolder();
  WorkFolder(const WorkFolder&) = delete;
  WorkFolder& operator=(const WorkFolder&) = delete;
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

struct Ran {
  Runs Told;  // what it sent, read
  Outcome Process;
  std::string Errors;  // the runner's standard error: the sanitizers' reports
};

// What a step of building gave: whether it worked, and its messages.
struct Built {
  bool Works = false;
  std::string Messages;
};

class Runners {
 public:
  Runners(Installed installed, const WorkFolder& work, const std::string& file,
          std::string compiler, bool sandboxed);

  Built Compile() const;
  // `nm -C --defined-only` of the learner's object and of a textbook archive.
  std::string LearnerListing() const;
  std::string TextbookListing(std::string_view archive) const;
  Built Link() const;

  Ran Generate(std::string_view structure, play::Form form, std::uint64_t seed, int scripts,
               int calls) const;
  Ran Textbook(std::string_view structure, play::Form form,
               const std::vector<std::vector<std::string>>& scripts) const;
  Ran Learner(std::string_view structure, play::Form form,
              const std::vector<std::vector<std::string>>& scripts, int callSeconds) const;

 private:
  // A launch in the sandbox that sees only the work folder; compiling, FILE
  // and the headers too.
  Launch InSandbox(std::vector<std::string> arguments) const;
  Launch Compiling(std::vector<std::string> arguments) const;
  std::string WriteScripts(const std::vector<std::vector<std::string>>& scripts) const;
  Ran RunTextbook(std::vector<std::string> arguments) const;

  Installed installed_;
  std::string work_;
  std::string file_;
  std::string compiler_;
  bool sandboxed_;
};

}  // namespace ds::check

#endif  // DS_CHECK_BUILD_H_
