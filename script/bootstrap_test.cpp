// The set-up scripts on a machine of their own. Each test copies script/ into
// a scratch folder and runs it with a PATH that holds only stand-ins: a
// dpkg-query that reports the packages named in MISSING as not installed, and
// an apt-get, a cmake and (when a test asks for it) a sudo that write each
// call to a log and do nothing else, so nothing is ever installed or built.
// The scripts run as nobody when the suite runs as root, so that a user
// without root and without sudo is what they meet.

#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "testing/process.h"

namespace ds {
namespace {

namespace fs = std::filesystem;
using testing::ProcessResult;
using testing::RunProcess;

// Logs its own name and arguments, one call a line.
constexpr const char* kLoggingStandIn = "#!/usr/bin/bash\necho \"${0##*/} $*\" >> \"$LOG\"\n";

// Installed, unless its package (the last argument) is named in MISSING.
constexpr const char* kDpkgQuery =
    "#!/usr/bin/bash\n"
    "for package in $MISSING; do\n"
    "  if [[ $package == \"${@: -1}\" ]]; then exit 1; fi\n"
    "done\n"
    "printf 'install ok installed'\n";

// A sudo that lets the user run anything, without asking.
constexpr const char* kSudo =
    "#!/usr/bin/bash\n"
    "echo \"sudo $*\" >> \"$LOG\"\n"
    "[[ $1 == -n ]] && shift\n"
    "exec \"$@\"\n";

// What script/run starts once dsdemo is built.
constexpr const char* kDsdemo = "#!/usr/bin/bash\necho 'dsdemo ran'\n";

// What script/run dstour starts once dstour is built: it shows its arguments
// and the folder it runs in, and ends with a status of its own.
constexpr const char* kDstour =
    "#!/usr/bin/bash\necho \"dstour ran: $*\"\necho \"in $PWD\"\nexit 3\n";

constexpr const char* kCannotInstall =
    "script/bootstrap: missing Debian packages; installing them needs root or sudo. As root, "
    "run:\n"
    "  apt-get update && apt-get install -y --no-install-recommends ";

enum class User { kUnprivileged, kAsTheSuite };

class Sandbox {
 public:
  Sandbox() {
    std::string pattern = (fs::temp_directory_path() / "ds-bootstrap-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
      throw std::runtime_error("cannot create a scratch folder");
    }
    root_ = pattern;
    fs::permissions(root_, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                               fs::perms::others_read | fs::perms::others_exec);
    fs::create_directories(root_ / "bin");
    fs::create_directories(root_ / "script");
    // Where the scripts are started: a folder the unprivileged user may
    // enter, wherever the checkout lies (a clone in root's home folder is
    // closed to others).
    fs::create_directories(WorkFolder());
    for (const char* name : {"bootstrap", "run", "test"}) {
      fs::copy_file(fs::path(DS_SCRIPT_DIR) / name, root_ / "script" / name);
    }
    WriteProgram("bin/dpkg-query", kDpkgQuery);
    WriteProgram("bin/apt-get", kLoggingStandIn);
    WriteProgram("bin/cmake", kLoggingStandIn);
    WriteProgram("build/run/app/dsdemo", kDsdemo);
    WriteProgram("build/release/dstour/dstour", kDstour);
    // The few real tools the scripts use besides the stand-ins.
    for (const char* tool : {"bash", "dirname", "env", "grep", "true"}) {
      fs::create_symlink(fs::path("/usr/bin") / tool, root_ / "bin" / tool);
    }
    std::ofstream{Log()};  // empty, and writable by nobody
    fs::permissions(Log(), fs::perms::all & ~(fs::perms::owner_exec | fs::perms::group_exec |
                                              fs::perms::others_exec));
  }
  ~Sandbox() { fs::remove_all(root_); }
  Sandbox(const Sandbox&) = delete;
  Sandbox& operator=(const Sandbox&) = delete;

  void AddSudo() { WriteProgram("bin/sudo", kSudo); }

  // Runs script/<script> <purpose> with the packages in `missing` (names
  // separated by spaces) reported as not installed.
  ProcessResult Run(const std::string& script, const std::string& purpose,
                    const std::string& missing, User user = User::kUnprivileged) const {
    return Run(script, purpose.empty() ? std::vector<std::string>{} : std::vector{purpose}, missing,
               user);
  }

  ProcessResult Run(const std::string& script, const std::vector<std::string>& arguments,
                    const std::string& missing, User user = User::kUnprivileged) const {
    std::vector<std::string> command;
    if (user == User::kUnprivileged && geteuid() == 0) {
      const passwd* nobody = getpwnam("nobody");
      if (nobody == nullptr) {
        throw std::runtime_error("no user nobody");
      }
      command = {"/usr/bin/setpriv", "--reuid=" + std::to_string(nobody->pw_uid),
                 "--regid=" + std::to_string(nobody->pw_gid), "--clear-groups"};
    }
    command.insert(command.end(), {"/usr/bin/env", "-C", WorkFolder().string(), "/usr/bin/bash"});
    command.push_back((root_ / "script" / script).string());
    command.insert(command.end(), arguments.begin(), arguments.end());
    return RunProcess(command, {"PATH=" + (root_ / "bin").string(), "MISSING=" + missing,
                                "LOG=" + Log().string()});
  }

  fs::path WorkFolder() const { return root_ / "work"; }

  // Every call the stand-ins saw, one a line.
  std::string Calls() const {
    std::ifstream file(Log());
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  }

 private:
  fs::path Log() const { return root_ / "calls.log"; }

  void WriteProgram(const std::string& path, const char* text) const {
    fs::create_directories((root_ / path).parent_path());
    std::ofstream(root_ / path) << text;
    fs::permissions(root_ / path, fs::perms::owner_all | fs::perms::group_read |
                                      fs::perms::group_exec | fs::perms::others_read |
                                      fs::perms::others_exec);
  }

  fs::path root_;
};

TEST(BootstrapTest, DoesNothingWhenNothingItNeedsIsMissing) {
  struct Case {
    const char* purpose;
    const char* missing;
  };
  // A package that another purpose needs may be missing.
  for (const Case& c :
       {Case{"run", ""}, Case{"run", "libgtest-dev librapidcheck-dev valgrind"},
        Case{"dstour", "libgtest-dev chromium lintian"}, Case{"test", "valgrind clang-tidy"},
        Case{"bench", "chromium"}, Case{"package", "libgtest-dev emscripten"}, Case{"ci", ""}}) {
    SCOPED_TRACE(std::string(c.purpose) + ", missing: " + c.missing);
    Sandbox sandbox;
    const ProcessResult result = sandbox.Run("bootstrap", c.purpose, c.missing);
    EXPECT_EQ(result.Out, "");
    EXPECT_EQ(result.Err, "");
    EXPECT_EQ(result.ExitStatus, 0);
    EXPECT_EQ(sandbox.Calls(), "");
  }
}

TEST(BootstrapTest, WithoutRootOrSudoPrintsTheLineToRunAndExitsWithOne) {
  struct Case {
    const char* purpose;
    const char* missing;
    const char* packagesToInstall;
  };
  for (const Case& c :
       {Case{"run", "g++", "g++"}, Case{"dstour", "libedit-dev libgtest-dev", "libedit-dev"},
        Case{"package", "lintian dpkg-dev", "dpkg-dev lintian"},
        // Listed in the purpose's order, whatever order dpkg would give.
        Case{"test", "tmux valgrind librapidcheck-dev", "librapidcheck-dev tmux"},
        Case{"web", "chromium emscripten", "emscripten chromium"},
        Case{"ci", "clang-tidy clang-format cmake", "cmake clang-format clang-tidy"}}) {
    SCOPED_TRACE(std::string(c.purpose) + ", missing: " + c.missing);
    Sandbox sandbox;
    const ProcessResult result = sandbox.Run("bootstrap", c.purpose, c.missing);
    EXPECT_EQ(result.Out, "");
    EXPECT_EQ(result.Err, std::string(kCannotInstall) + c.packagesToInstall + "\n");
    EXPECT_EQ(result.ExitStatus, 1);
    EXPECT_EQ(sandbox.Calls(), "");
  }
}

TEST(BootstrapTest, InstallsOnlyWhatIsMissingThroughSudo) {
  Sandbox sandbox;
  sandbox.AddSudo();
  const ProcessResult result = sandbox.Run("bootstrap", "run", "ninja-build librapidcheck-dev");
  EXPECT_EQ(result.Out, "Installing: ninja-build\n");
  EXPECT_EQ(result.Err, "");
  EXPECT_EQ(result.ExitStatus, 0);
  EXPECT_EQ(sandbox.Calls(),
            "sudo -n true\n"
            "sudo -n env DEBIAN_FRONTEND=noninteractive apt-get update -q\n"
            "apt-get update -q\n"
            "sudo -n env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "
            "--no-install-recommends ninja-build\n"
            "apt-get install -y -q --no-install-recommends ninja-build\n");
}

TEST(BootstrapTest, InstallsWithAptGetItselfAsRoot) {
  if (geteuid() != 0) {
    GTEST_SKIP() << "needs a suite that runs as root";
  }
  Sandbox sandbox;
  sandbox.AddSudo();  // there, but root has no use for it
  const ProcessResult result =
      sandbox.Run("bootstrap", "test", "g++ libgtest-dev", User::kAsTheSuite);
  EXPECT_EQ(result.Out, "Installing: g++ libgtest-dev\n");
  EXPECT_EQ(result.Err, "");
  EXPECT_EQ(result.ExitStatus, 0);
  EXPECT_EQ(sandbox.Calls(),
            "apt-get update -q\n"
            "apt-get install -y -q --no-install-recommends g++ libgtest-dev\n");
}

TEST(BootstrapTest, RejectsAnUnknownPurpose) {
  Sandbox sandbox;
  const ProcessResult result = sandbox.Run("bootstrap", "everything", "cmake");
  EXPECT_EQ(result.Out, "");
  EXPECT_EQ(
      result.Err,
      "script/bootstrap: unknown purpose 'everything'; valid choices: run, dstour, test, bench, "
      "web, package, ci\n");
  EXPECT_EQ(result.ExitStatus, 2);
  EXPECT_EQ(sandbox.Calls(), "");
}

TEST(SetUpScriptsTest, StopBeforeBuildingWhenPackagesCannotBeInstalled) {
  struct Case {
    const char* script;
    const char* missing;
  };
  for (const Case& c : {Case{"run", "ninja-build"}, Case{"run dstour", "libcli11-dev"},
                        Case{"test", "librapidcheck-dev"}}) {
    SCOPED_TRACE(c.script);
    Sandbox sandbox;
    const std::string script(c.script);
    const ProcessResult result =
        script == "run dstour"
            ? sandbox.Run("run", std::vector<std::string>{"dstour", "--list"}, c.missing)
            : sandbox.Run(script, "", c.missing);
    EXPECT_EQ(result.Out, "");
    EXPECT_EQ(result.Err, std::string(kCannotInstall) + c.missing + "\n");
    EXPECT_EQ(result.ExitStatus, 1);
    EXPECT_EQ(sandbox.Calls(), "");
  }
}

TEST(SetUpScriptsTest, RunBuildsDsdemoAloneAndRunsIt) {
  Sandbox sandbox;
  // The tests' packages are not needed to run the program.
  const ProcessResult result = sandbox.Run("run", "", "libgtest-dev librapidcheck-dev");
  EXPECT_EQ(result.Out, "dsdemo ran\n");
  EXPECT_EQ(result.Err, "");
  EXPECT_EQ(result.ExitStatus, 0);
  EXPECT_EQ(sandbox.Calls(),
            "cmake --preset run\n"
            "cmake --build build/run --target dsdemo\n");
}

TEST(SetUpScriptsTest, RunDstourBuildsDstourAloneAndHandsItTheArgumentsAndItsStatus) {
  Sandbox sandbox;
  sandbox.AddSudo();
  // Only what dstour needs is installed; the tests' packages are left out.
  const ProcessResult result = sandbox.Run(
      "run", {"dstour", "play", "linked-list", "--script", "a b.play"}, "libedit-dev libgtest-dev");
  // Standard output is the program's alone: installing and building talk on
  // standard error. It runs where script/run was started, so that relative
  // file names mean what they meant there.
  EXPECT_EQ(result.Out, "dstour ran: play linked-list --script a b.play\nin " +
                            sandbox.WorkFolder().string() + "\n");
  EXPECT_EQ(result.Err, "Installing: libedit-dev\n");
  EXPECT_EQ(result.ExitStatus, 3);
  EXPECT_EQ(sandbox.Calls(),
            "sudo -n true\n"
            "sudo -n env DEBIAN_FRONTEND=noninteractive apt-get update -q\n"
            "apt-get update -q\n"
            "sudo -n env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "
            "--no-install-recommends libedit-dev\n"
            "apt-get install -y -q --no-install-recommends libedit-dev\n"
            "cmake --preset release\n"
            "cmake --build build/release --target dstour\n");
}

TEST(SetUpScriptsTest, RunRejectsAProgramItDoesNotKnow) {
  Sandbox sandbox;
  const ProcessResult result = sandbox.Run("run", std::vector<std::string>{"dstuor"}, "");
  EXPECT_EQ(result.Out, "");
  EXPECT_EQ(result.Err, "script/run: unknown program 'dstuor'; valid choices: dsdemo, dstour\n");
  EXPECT_EQ(result.ExitStatus, 2);
  EXPECT_EQ(sandbox.Calls(), "");
}

TEST(SetUpScriptsTest, TestRunsTheTestWorkflow) {
  Sandbox sandbox;
  const ProcessResult result = sandbox.Run("test", "", "");
  EXPECT_EQ(result.Out, "");
  EXPECT_EQ(result.Err, "");
  EXPECT_EQ(result.ExitStatus, 0);
  EXPECT_EQ(sandbox.Calls(), "cmake --workflow --preset test\n");
}

}  // namespace
}  // namespace ds
