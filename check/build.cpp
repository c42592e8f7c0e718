/*
 * Turns a learner's source file into a program and starts it, or its textbook counterpart, as a
 * child process. FindInstalled and WorkFolder supply the paths that a Runners object copies; its
 * methods fill in a Launch, hand it to RunChild and read the result from files in the work folder
 * or from the bytes the child sent. Compile writes learner.o, which LearnerListing and Link read,
 * and Link writes the runner that Learner starts, so they have to be called in that order. Runners
 * keeps only the work folder's path, so the WorkFolder has to outlive its use.
 */
#include "check/build.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>

#include "check/runner.h"

namespace ds::check {
namespace {

namespace fs = std::filesystem;

// The folders under the source root that the structures' headers include
// from; the learner's file sees these and nothing else of the project.
constexpr const char* kHeaderFolders[] = {"containers", "tree", "graph", "arrays", "common"};

// How the sanitizers behave in a learner's run: stop at the first fault,
// report it on standard error, name lines through the symbolizer.
const std::vector<std::string>& SanitizerEnvironment() {
  // Adjacent literals with no comma between them join into one entry, so the three ASAN_OPTIONS
  // pieces are a single variable; a comma there would split it into entries that are no longer
  // assignments.
  static const std::vector<std::string> kEnvironment = {
      "PATH=/usr/bin:/bin",
      "ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:abort_on_error=0:hard_rss_limit_mb=1024:"
      "allocator_may_return_null=1:detect_odr_violation=0:"
      "external_symbolizer_path=/usr/bin/llvm-symbolizer",
      "UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1",
      "LSAN_OPTIONS=exitcode=23",
  };
  return kEnvironment;
}

// A file that cannot be opened gives an empty string, the same as an empty file; FindInstalled
// counts on that when the paths file is absent.
std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The folder of the running program.
std::string ProgramFolder() {
  std::error_code error;
  const fs::path self = fs::read_symlink("/proc/self/exe", error);
  return error ? "" : self.parent_path().string();
}

}  // namespace

std::optional<Installed> FindInstalled(std::string& problem) {
  Installed installed;
  installed.Folder = ProgramFolder() + "/check";
  // The file holds three lines in a fixed order: source root, binary root, compiler. Compiler is
  // read last, so a file that is missing or cut short leaves it empty, and the test below needs to
  // look at that field alone.
  const std::string paths = Slurp(installed.Folder + "/paths");
  std::istringstream lines(paths);
  std::getline(lines, installed.SourceRoot);
  std::getline(lines, installed.BinaryRoot);
  std::getline(lines, installed.Compiler);
  if (installed.Compiler.empty() ||
      access((installed.Folder + "/dstour-check-runner").c_str(), X_OK) != 0) {
    problem = "what a check links is not beside dstour (" + installed.Folder +
              "): build the project's target check_link_libraries";
    return std::nullopt;
  }
  return installed;
}

WorkFolder::WorkFolder() {
  const char* tmp = std::getenv("TMPDIR");
  // mkdtemp demands the six X's at the end and writes the chosen letters over them in place, so
  // the pattern has to be a writable string. When it fails, path_ stays empty, which the
  // destructor takes as nothing to remove.
  std::string pattern =
      std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/dstour-check-XXXXXX";
  if (mkdtemp(pattern.data()) != nullptr) {
    path_ = pattern;
  }
}

WorkFolder::~WorkFolder() {
  std::error_code ignored;
  if (!path_.empty()) {
    fs::remove_all(path_, ignored);
  }
}

// The file's path is made absolute and normal because FormCheck::Absolute forms it the same way
// and searches the sanitizers' reports for it. The default compiler is read from installed_, not
// from the parameter, which has already been moved from; this works because installed_ is declared
// before compiler_.
Runners::Runners(Installed installed, const WorkFolder& work, const std::string& file,
                 std::string compiler, bool sandboxed)
    : installed_(std::move(installed)),
      work_(work.Path()),
      file_(fs::absolute(file).lexically_normal().string()),
      compiler_(compiler.empty() ? installed_.Compiler : std::move(compiler)),
      sandboxed_(sandboxed) {}

// The launches built here share the same out and err files, so a caller has to read them right
// after RunChild, before the next launch is run.
Launch Runners::InSandbox(std::vector<std::string> arguments) const {
  Launch launch;
  launch.Arguments = std::move(arguments);
  launch.Environment = SanitizerEnvironment();
  launch.WorkFolder = work_;
  launch.StandardOutput = work_ + "/out";
  launch.StandardError = work_ + "/err";
  launch.Sandboxed = sandboxed_;
  return launch;
}

// The compiler sees FILE and the headers; nothing else of the project's.
Launch Runners::Compiling(std::vector<std::string> arguments) const {
  Launch launch = InSandbox(std::move(arguments));
  launch.ReadOnly = {file_};
  for (const char* folder : kHeaderFolders) {
    launch.ReadOnly.push_back(installed_.SourceRoot + "/" + folder);
  }
  // 4LL << 30 is 4 GiB; the LL matters, because the value does not fit a 32-bit int.
  launch.Limit.MemoryBytes = 4LL << 30;
  return launch;
}

Built Runners::Compile() const {
  // -g lets the reports name file and line, which the check later looks up, and
  // -fno-sanitize-recover=all makes undefined behaviour end the process instead of only printing a
  // message.
  Launch launch =
      Compiling({"/usr/bin/" + compiler_, "-std=c++20", "-g", "-O0", "-fsanitize=address,undefined",
                 "-fno-sanitize-recover=all", "-fno-omit-frame-pointer",
                 "-I" + installed_.SourceRoot, "-c", file_, "-o", work_ + "/learner.o"});
  const Outcome outcome = RunChild(launch);
  return {outcome.ExitStatus == 0, Slurp(launch.StandardError)};
}

std::string Runners::LearnerListing() const {
  Launch launch = InSandbox({"/usr/bin/nm", "-C", "--defined-only", work_ + "/learner.o"});
  launch.Limit.MemoryBytes = 1LL << 30;
  RunChild(launch);
  return Slurp(launch.StandardOutput);
}

std::string Runners::TextbookListing(std::string_view archive) const {
  // Built apart from InSandbox: the textbook's archive needs no sanitizer settings, and its
  // listing goes to a file of its own instead of the out file that the learner's steps use.
  Launch launch;
  launch.Arguments = {"/usr/bin/nm", "-C", "--defined-only",
                      installed_.Folder + "/" + std::string(archive)};
  launch.Environment = {"PATH=/usr/bin:/bin"};
  launch.WorkFolder = work_;
  launch.StandardOutput = work_ + "/textbook-symbols";
  launch.StandardError = "/dev/null";
  RunChild(launch);
  return Slurp(launch.StandardOutput);
}

Built Runners::Link() const {
  // The learner's object stands ahead of the response file, so its definitions are already known
  // when the linker reaches the libraries named there, and an archive member is not pulled in for
  // a name that is already defined.
  Launch launch = InSandbox({"/usr/bin/" + compiler_, "-fsanitize=address,undefined", "-fno-lto",
                             work_ + "/learner.o", "@" + installed_.Folder + "/check-link.rsp",
                             "-o", work_ + "/runner"});
  // The linker sees the libraries a check links, and where they were built.
  launch.ReadOnly = {installed_.Folder, installed_.BinaryRoot};
  launch.Limit.MemoryBytes = 4LL << 30;
  const Outcome outcome = RunChild(launch);
  return {outcome.ExitStatus == 0, Slurp(launch.StandardError)};
}

// Each script is closed by a "%" line, even an empty one, so the positions of the scripts are
// kept: {{"insert 5"}, {}} is written as "insert 5", "%", "%". The path is the same on every call,
// so a run has to be over before the next scripts are written.
std::string Runners::WriteScripts(const std::vector<std::vector<std::string>>& scripts) const {
  std::string path = work_ + "/scripts";
  std::ofstream out(path, std::ios::trunc);
  for (const auto& script : scripts) {
    for (const std::string& line : script) {
      out << line << '\n';
    }
    out << "%\n";
  }
  return path;
}

// Callers pass the arguments from the runner's mode on; the program's path is put in front here.
// Standard output is dropped, because the results arrive as frames in Process.Sent.
Ran Runners::RunTextbook(std::vector<std::string> arguments) const {
  Launch launch;
  arguments.insert(arguments.begin(), installed_.Folder + "/dstour-check-runner");
  launch.Arguments = std::move(arguments);
  launch.Environment = {"PATH=/usr/bin:/bin"};
  launch.WorkFolder = work_;
  launch.StandardOutput = "/dev/null";
  launch.StandardError = work_ + "/textbook-err";
  Ran ran;
  ran.Process = RunChild(launch);
  ran.Told = ReadRuns(ran.Process.Sent);
  ran.Errors = Slurp(launch.StandardError);
  return ran;
}

Ran Runners::Generate(std::string_view structure, play::Form form, std::uint64_t seed, int scripts,
                      int calls) const {
  return RunTextbook({"generate", std::string(structure), std::string(play::FormName(form)),
                      std::to_string(seed), std::to_string(scripts), std::to_string(calls)});
}

Ran Runners::Textbook(std::string_view structure, play::Form form,
                      const std::vector<std::vector<std::string>>& scripts) const {
  return RunTextbook(
      {"run", std::string(structure), std::string(play::FormName(form)), WriteScripts(scripts)});
}

Ran Runners::Learner(std::string_view structure, play::Form form,
                     const std::vector<std::vector<std::string>>& scripts, int callSeconds) const {
  Launch launch = InSandbox({work_ + "/runner", "run", std::string(structure),
                             std::string(play::FormName(form)), WriteScripts(scripts)});
  // The CPU limit covers the whole run with its many scripts, while callSeconds bounds only a
  // stretch of silence, so a long run of quick calls is not cut off by the latter.
  launch.Limit.CpuSeconds = 120;
  launch.Limit.SilentSeconds = callSeconds;
  Ran ran;
  ran.Process = RunChild(launch);
  ran.Told = ReadRuns(ran.Process.Sent);
  ran.Errors = Slurp(launch.StandardError);
  return ran;
}

}  // namespace ds::check
