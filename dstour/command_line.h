#ifndef DS_DSTOUR_COMMAND_LINE_H_
#define DS_DSTOUR_COMMAND_LINE_H_

#include <CLI/CLI.hpp>
#include <iostream>
#include <optional>

#include "dstour/front.h"

// The arguments of one of dstour's subcommands (play, quiz, check), read as
// every one of them reads them.

namespace ds::dstour {

// Parses `argv` into `app`, whose name is the command ("dstour play").
// Gives the exit status when the command ends here: 0 after --help, which
// is printed; kUsageError after a wrong argument, said on standard error
// with where to look. None when the command goes on.
inline std::optional<int> ParseArguments(CLI::App& app, int argc, char** argv) {
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    std::cout << app.help();
    return 0;
  } catch (const CLI::ParseError& error) {
    std::cerr << app.get_name() << ": " << error.what() << "; see " << app.get_name()
              << " --help\n";
    return kUsageError;
  }
  return std::nullopt;
}

}  // namespace ds::dstour

#endif  // DS_DSTOUR_COMMAND_LINE_H_
