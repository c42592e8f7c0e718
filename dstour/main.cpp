// dstour: runs any one of the demonstrations by name.
//
//   dstour                     list the demonstrations (also: dstour --list)
//   dstour NAME                run one and print what each step did
//   dstour NAME --html FILE    write its page: every step with its pictures
//   dstour --site DIR          write DIR/index.html and a page per demonstration
//   dstour --help              usage
//   dstour play STRUCTURE ...  the playground: type operations, watch the
//                              structure change, and with --html FILE keep
//                              the session as a page (dstour play --help)
//   dstour quiz FILE ...       an exercise: predict, then see; grade answer
//                              files and hand-ins (dstour quiz --help)
//   dstour check STRUCTURE FILE  a learner's own implementation run against
//                              the textbook's (dstour check --help)
//
// A wrong name or option is one line on standard error and exit status 2; a
// failure to write the output, one line on standard error and exit status 1.
// Everything dstour writes, to a terminal, a file or a pipe, has its control
// characters escaped (text/escaping_output.h): an answer, a key or a comment
// can never steer the terminal that shows it.

#include <CLI/CLI.hpp>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>

#include "common/finish_output.h"
#include "common/live_heap.h"
#include "dstour/check_command.h"
#include "dstour/front.h"
#include "dstour/play_command.h"
#include "dstour/quiz_command.h"
#include "text/escaping_output.h"

namespace {

constexpr const char* kUsage =
    "Usage: dstour [NAME | --list | --help | --version]\n"
    "       dstour NAME --html FILE\n"
    "       dstour --site DIR\n"
    "       dstour play STRUCTURE [--script FILE] [--html FILE] ...  (dstour play --help)\n"
    "       dstour quiz FILE [--answers ANSWERS... | --key | --check HANDIN]  (dstour quiz "
    "--help)\n"
    "       dstour check STRUCTURE FILE [--form F] [--seed N] ...  (dstour check --help)\n";

class UsageFormatter : public CLI::Formatter {
 public:
  std::string make_description(const CLI::App*) const override { return ""; }
  std::string make_usage(const CLI::App* app, std::string) const override {
    return std::string(kUsage) + app->get_description() + "\n";
  }
};

}  // namespace

// NOLINTNEXTLINE(bugprone-exception-escape): what nothing catches ends the program.
int main(int argc, char* argv[]) {
  const ds::text::EscapedStandardStreams escaped;
  if (argc > 1 && std::string_view(argv[1]) == "play") {
    return ds::FinishOutput("dstour", ds::dstour::RunPlay(argc - 1, argv + 1));
  }
  if (argc > 1 && std::string_view(argv[1]) == "check") {
    return ds::FinishOutput("dstour", ds::dstour::RunCheck(argc - 1, argv + 1));
  }
  if (argc > 1 && std::string_view(argv[1]) == "quiz") {
    return ds::FinishOutput("dstour", ds::dstour::RunQuiz(argc - 1, argv + 1));
  }
  CLI::App app("Runs one data-structure demonstration and prints what each step did.", "dstour");
  // Help starts with the usage lines, then CLI11's list of the options.
  app.formatter(std::make_shared<UsageFormatter>());
  ds::dstour::Request request;
  app.add_option("NAME", request.Names, "the demonstration to run");
  app.add_flag("--list", request.List, "list the demonstrations and what each shows");
  app.add_option("--html", request.Page, "write the page of demonstration NAME to FILE")
      ->option_text("FILE");
  app.add_option("--site", request.Site, "write DIR/index.html and DIR/NAME.html for each")
      ->option_text("DIR");
  app.set_version_flag("--version", std::string("dstour ") + DS_VERSION, "print dstour's version");
  app.allow_extras();

  int status = 0;
  try {
    app.parse(argc, argv);
    request.Unknown = app.remaining();
    status = ds::dstour::Serve(request, ds::LiveHeap);
  } catch (const CLI::CallForHelp&) {
    std::cout << app.help();
  } catch (const CLI::CallForVersion& version) {
    std::cout << version.what() << '\n';
  } catch (const CLI::ParseError& error) {
    status = ds::dstour::UsageError(error.what());
  }
  return ds::FinishOutput("dstour", status);
}
