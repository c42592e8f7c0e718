/*
 * Turns the arguments of "dstour check" into a check::Request and runs it, the report going to
 * standard output. CLI11 writes each option straight into the request's fields, except the form,
 * which is held as text until parsing has succeeded. Values outside an option's validator are
 * refused during parsing, so check::Check is reached only with arguments that passed.
 */
#include "dstour/check_command.h"

#include <CLI/CLI.hpp>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "check/check.h"
#include "check/parts.h"
#include "dstour/command_line.h"
#include "dstour/front.h"
#include "play/session.h"

namespace ds::dstour {
namespace {

// The structures a check takes: the playground's, each with its textbook,
// in the order help lists them.
std::vector<std::string> CheckedStructures() {
  std::vector<std::string> names;
  for (const auto& info : play::Structures()) {
    // A structure with no textbook is left out, so naming it as STRUCTURE fails in parsing rather
    // than later in the check.
    if (check::FindTextbook(info.Name) != nullptr) {
      names.emplace_back(info.Name);
    }
  }
  return names;
}

}  // namespace

int RunCheck(int argc, char** argv) {
  CLI::App app{"A learner's own implementation of a structure run against the textbook's.",
               "dstour check"};
  // The options keep references to `request` and `form`, so both must outlive the parse.
  check::Request request;
  std::string form;
  app.add_option("STRUCTURE", request.Structure, "the structure FILE implements")
      ->required()
      ->check(CLI::IsMember(CheckedStructures()));
  app.add_option("FILE", request.File, "the learner's C++ file")
      ->required()
      ->check(CLI::ExistingFile);
  app.add_option("--form", form, "check only this form (by default each one FILE defines whole)")
      ->check(CLI::IsMember({"record", "class"}));
  app.add_option("--compiler", request.Compiler, "the compiler for FILE (by default the project's)")
      ->check(CLI::IsMember({"g++", "clang++"}));
  // The defaults in brackets here and below are help text only: without the option, the field
  // keeps what check::Request gives it, so the two must be changed together.
  app.add_option("--seed", request.Seed, "the seed the scripts are drawn from (17)");
  // Both ends are allowed: 1 and 100000 pass, 0 and 100001 are refused.
  app.add_option("--scripts", request.Scripts, "how many scripts to run (1000)")
      ->check(CLI::Range(1, 100000));
  app.add_option("--calls", request.Calls, "how many calls each script makes (24)")
      ->check(CLI::Range(1, 1000));
  app.add_flag("--verbose", request.Verbose, "also show the sanitizers' own reports");
  app.footer(
      "FILE defines the functions that the structure's header declares (include it as\n"
      "\"containers/linked/linked_list.h\" and so on), in one form or both, and no main.\n"
      "It is compiled with AddressSanitizer and UndefinedBehaviorSanitizer, and its\n"
      "build and its runs are kept in a sandbox (bubblewrap) with limits. Random\n"
      "scripts of the structure's commands run on it and on the textbook's code, call\n"
      "by call: what each call gives back, prints (addresses numbered), leaves drawn in\n"
      "memory and holds on the heap must agree. The scripts never make a call outside\n"
      "the contract: no Dequeue or Front on an empty queue, no Pop on an empty stack,\n"
      "no Read or Advance at the end, no insert into a full array, nothing that reads\n"
      "a freed node. The first difference is cut down to the fewest calls and the\n"
      "smallest values that still show it. A call silent for 1 s is stopped.\n"
      "Exit status: 0 when every script agrees, 1 when one does not or FILE does not\n"
      "build, 2 for wrong arguments.");
  // A value here is the exit status of a command line that ends the run, so no check starts.
  if (const std::optional<int> ended = ParseArguments(app, argc, argv)) {
    return *ended;
  }
  // Converted only now, since `form` is filled by the parse; without --form it is still empty.
  request.Form = play::ParseForm(form);
  return check::Check(request, std::cout);
}

}  // namespace ds::dstour
