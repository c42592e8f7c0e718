// dstour play against what the most hostile learner types: keys of any
// bytes, keys of a megabyte, a structure far too large to draw. Each row is
// a script run by the program itself, with its page when it asks for one,
// and what must hold: the session runs to its teardown, the page is whole
// and valid UTF-8, the drawings stay small.

#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "testing/process.h"
#include "testing/temporary_directory.h"

namespace ds {
namespace {

using testing::RunProcess;

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

std::string Scratch(const std::string& name) {
  static const testing::TemporaryDirectory directory;
  return (directory.Path() / name).string();
}

// Whether `text` is well-formed UTF-8 holding no control byte but line
// breaks and tabs: what a page may hold.
bool IsCleanUtf8(const std::string& text) {
  for (std::size_t at = 0; at < text.size();) {
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80) {
      if ((lead < 0x20 && lead != '\n' && lead != '\t') || lead == 0x7F) {
        return false;
      }
      ++at;
      continue;
    }
    std::size_t length = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4;
    } else {
      return false;
    }
    if (text.size() - at < length) {
      return false;
    }
    for (std::size_t i = 1; i < length; ++i) {
      if ((static_cast<unsigned char>(text[at + i]) & 0xC0) != 0x80) {
        return false;
      }
    }
    at += length;
  }
  return true;
}

std::string MegabyteKeys(int count) {
  std::string script;
  for (int i = 0; i < count; ++i) {
    script += "insert \"" + std::string(std::size_t{1} << 20, static_cast<char>('a' + i)) + "\"\n";
  }
  return script + "draw\n";
}

// g++ tells a build under AddressSanitizer by a macro, clang by a feature.
#if defined(__SANITIZE_ADDRESS__)
#define DS_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define DS_ADDRESS_SANITIZER 1
#endif
#endif
#ifdef DS_ADDRESS_SANITIZER
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif

// Limits the memory of the run of `command`: its address space, or under
// AddressSanitizer, which reserves terabytes of address space for its shadow,
// its resident memory, which the sanitizer watches itself and ends the run
// beyond.
void LimitMemory(long kilobytes, std::string& command, std::vector<std::string>& environment) {
  if (!kAddressSanitizer) {
    command = "ulimit -v " + std::to_string(kilobytes) + " && " + command;
    return;
  }
  const std::string limit = "hard_rss_limit_mb=" + std::to_string(kilobytes / 1024);
  for (std::string& entry : environment) {
    if (entry.starts_with("ASAN_OPTIONS=")) {
      entry += ":" + limit;
      return;
    }
  }
  environment.push_back("ASAN_OPTIONS=" + limit);
}

struct HostileCase {
  const char* Name = "";
  std::vector<std::string> Play;  // after "dstour play"
  std::string Script;
  bool Page = false;                     // with --html
  std::optional<long> MostKilobytes;     // the address space the run may take
  std::vector<std::string> InOutput;     // on standard output, each
  std::vector<std::string> InPage;       // in the page, each
  std::size_t MostPageBytes = 1U << 20;  // the page's size at most
};

// A row is named by its name in test output, not dumped byte by byte.
void PrintTo(const HostileCase& row, std::ostream* out) { *out << row.Name; }

class HostileScriptTest : public ::testing::TestWithParam<HostileCase> {};

TEST_P(HostileScriptTest, RunsToItsTeardownWithAWholePage) {
  const HostileCase& c = GetParam();
  const std::string script = Scratch(std::string(c.Name) + ".play");
  std::ofstream(script, std::ios::binary) << c.Script;
  const std::string page = Scratch(std::string(c.Name) + ".html");

  std::string command = "exec " + testing::ShellQuoted(DSTOUR_PATH) + " play";
  for (const std::string& argument : c.Play) {
    command += " " + argument;
  }
  command += " --script " + testing::ShellQuoted(script) +
             (c.Page ? " --html " + testing::ShellQuoted(page) : "");
  std::vector<std::string> environment = testing::SanitizerEnvironment();
  if (c.MostKilobytes) {
    LimitMemory(*c.MostKilobytes, command, environment);
  }
  const auto result = RunProcess({"/bin/sh", "-c", command}, environment);

  ASSERT_EQ(result.ExitStatus, 0) << result.Err;
  EXPECT_EQ(result.Err, "");
  EXPECT_NE(result.Out.find("// live heap: 0 blocks, 0 bytes\n", result.Out.rfind("}  // ")),
            std::string::npos)
      << "no teardown at the end";
  for (const std::string& expected : c.InOutput) {
    EXPECT_NE(result.Out.find(expected), std::string::npos) << expected;
  }
  if (!c.Page) {
    return;
  }
  const std::string html = ReadFile(page);
  EXPECT_TRUE(IsCleanUtf8(html));
  EXPECT_TRUE(html.ends_with("</html>\n"));
  EXPECT_NE(html.find("At the end of the session: 0 blocks, 0 bytes live"), std::string::npos);
  EXPECT_EQ(html.find("could not be drawn"), std::string::npos);
  EXPECT_LE(html.size(), c.MostPageBytes);
  for (const std::string& expected : c.InPage) {
    EXPECT_NE(html.find(expected), std::string::npos) << expected;
  }
}

std::vector<HostileCase> Cases() {
  std::vector<HostileCase> cases(5);
  HostileCase& control = cases[0];
  control.Name = "NulAndControlKeys";
  control.Play = {"search-tree"};
  control.Script =
      "insert \"\\0\"\ninsert \"\\1\"\ninsert \"\\x1b[2J\"\ninsert \"a\\tb\"\n"
      "reset\nadvance\nread\ninorder\n";
  control.Page = true;
  // Each key drawn as its literal, never as the node's name.
  control.InPage = {">\\000</text>", ">\\001</text>", ">\\033[2J</text>", ">a\\tb</text>"};

  HostileCase& malformed = cases[1];
  malformed.Name = "MalformedUtf8Keys";
  malformed.Play = {"search-tree"};
  malformed.Script = "insert \"\xff\"\ninsert \"caf\xc3\"\ninsert \"\xed\xa0\x80z\"\ninorder\n";
  malformed.Page = true;
  malformed.InPage = {">\\377</text>", ">caf\\303</text>", ">\\355\\240\\200z</text>",
                      "tree.Insert(tree.Root, &quot;\\377&quot;);"};

  HostileCase& drawn = cases[2];
  drawn.Name = "MegabyteKeysDrawn";
  drawn.Play = {"search-tree", "--draw"};
  drawn.Script = MegabyteKeys(8);
  // The 512 MiB stack of the session's thread included; these drawings once
  // took 2.5 GB.
  drawn.MostKilobytes = 1536L * 1024;
  drawn.InOutput = {std::string(24, 'h') + "… (1048576 bytes)"};

  HostileCase& pictured = cases[3];
  pictured.Name = "MegabyteKeysInAPage";
  pictured.Play = {"search-tree"};
  pictured.Script = MegabyteKeys(3);
  pictured.Page = true;
  pictured.MostPageBytes = 8U << 20;  // the code lines hold the keys whole
  pictured.InPage = {"&quot;" + std::string(24, 'c') + "…&quot; (1048576 bytes)"};

  HostileCase& graph = cases[4];
  graph.Name = "GraphOfAThousandVertices";
  graph.Play = {"graph", "1000"};
  graph.Script = "addedge 1 2\naddedge 999 1000\n";
  graph.Page = true;
  graph.MostPageBytes = 64U << 10;
  graph.InPage = {"1000 vertices, too many to draw: the 4 with an edge drawn"};
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Table, HostileScriptTest, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<HostileCase>& row) {
                           return std::string(row.param.Name);
                         });

}  // namespace
}  // namespace ds
