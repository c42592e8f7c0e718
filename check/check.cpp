/*
 * Checks one learner's file against the textbook's code and prints the outcome. Check builds the
 * learner's runner step by step, returning at the first step that fails, then gives each chosen
 * form to a FormCheck. There the textbook's runner generates scripts, the learner's runs the same
 * lines, and the two are compared script by script. The first difference goes to Shrink, which
 * calls back into FirstFailing to try smaller candidates on both runners, and Show prints what is
 * left.
 */
#include "check/check.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <string_view>
#include <vector>

#include "check/build.h"
#include "check/channel.h"
#include "check/compare.h"
#include "check/parts.h"
#include "check/shrink.h"

namespace ds::check {
namespace {

using Scripts = std::vector<Script>;

// What a sanitizer's report names, in a learner's words.
struct Fault {
  // Text to look for in the learner's standard error; it has to match the sanitizer's wording
  // exactly.
  std::string_view Report;
  std::string_view Words;
};
// StoppedWords takes the first entry in this order that occurs anywhere in the report, not the one
// that occurs earliest in the text. The "runtime error:" entry is also compared by its exact
// spelling there, to add UBSan's own words.
constexpr std::array kFaults{
    Fault{"heap-use-after-free", "used memory after deleting it (heap-use-after-free)"},
    Fault{"attempting double-free", "deleted a block twice (double-free)"},
    Fault{"heap-buffer-overflow", "read or wrote past the end of a block (heap-buffer-overflow)"},
    Fault{"stack-buffer-overflow",
          "read or wrote past the end of an array (stack-buffer-overflow)"},
    Fault{"global-buffer-overflow",
          "read or wrote past the end of an array (global-buffer-overflow)"},
    Fault{"alloc-dealloc-mismatch", "freed a block the wrong way (alloc-dealloc-mismatch)"},
    Fault{"new-delete-type-mismatch",
          "deleted a block as the wrong type (new-delete-type-mismatch)"},
    Fault{"stack-overflow", "ran out of stack: a recursion that never ends? (stack-overflow)"},
    Fault{"detected memory leaks", "left memory it never freed (a leak)"},
    Fault{"SEGV on unknown address", "read or wrote through a bad pointer (SEGV)"},
    Fault{"runtime error:", "did something whose behaviour C++ leaves undefined"},
};

std::string FormWords(play::Form form) {
  return "the " + std::string(play::FormName(form)) + " form";
}

// FILE:LINE of the first place in the report that is in the learner's file.
std::string PlaceIn(const std::string& errors, const std::string& absolute,
                    const std::string& shown) {
  // The colon is part of the search so that "/w/a.c" does not match "/w/a.cpp:3". With absolute
  // "/w/list.cpp" and shown "list.cpp", a report line holding "/w/list.cpp:42:7" gives " at
  // list.cpp:42": the digits end at the second colon, which drops the column.
  const std::size_t at = errors.find(absolute + ":");
  if (at == std::string::npos) {
    return "";
  }
  std::size_t end = at + absolute.size() + 1;
  while (end < errors.size() && std::isdigit(static_cast<unsigned char>(errors[end])) != 0) {
    ++end;
  }
  return " at " + shown + ":" +
         errors.substr(at + absolute.size() + 1, end - at - absolute.size() - 1);
}

// The block a use after free read, when it was not the learner's code that
// read it but the playground, drawing what the structure still links to
// after the call: where in FILE it was freed.
std::string FreedAndStillLinked(const std::string& errors, const std::string& absolute,
                                const std::string& shown) {
  // ASan prints the stack of the faulting access ahead of "freed by thread", so cutting the report
  // there parts who touched the block from who freed it. A place in FILE in the first part means
  // the learner's own code touched it, and the empty result leaves the wording to kFaults.
  const std::size_t freed = errors.find("freed by thread");
  if (freed == std::string::npos || !PlaceIn(errors.substr(0, freed), absolute, shown).empty()) {
    return "";
  }
  const std::string place = PlaceIn(errors.substr(freed), absolute, shown);
  return place.empty() ? ""
                       : "left the structure linking to a block it deleted (heap-use-after-free), "
                         "freed" +
                             place;
}

// UBSan's own words for what it found: "signed integer overflow: ...".
std::string UndefinedWhat(const std::string& errors) {
  const std::string_view mark = "runtime error: ";
  const std::size_t at = errors.find(mark);
  if (at == std::string::npos) {
    return "";
  }
  // With no newline after the mark, find gives npos and the count stays huge, so substr takes
  // everything to the end.
  return ": " + errors.substr(at + mark.size(), errors.find('\n', at) - at - mark.size());
}

// Why the learner's run stopped, in words, with where in FILE.
std::string StoppedWords(const Ran& ran, const Request& request, const std::string& absolute) {
  // The order decides the wording. What the check itself observed comes first, then what the
  // sanitizers reported, and the bare exit status last, since it says least about the cause.
  if (ran.Process.Silent) {
    return "did not return within " + std::to_string(request.CallSeconds) +
           " s, and was stopped: a loop that never ends?";
  }
  if (ran.Told.Garbled) {
    return "sent the check something that is not the runner's frames: does " + request.File +
           " write on descriptor 3?";
  }
  if (ran.Process.SentTooMuch) {
    return "sent more than the check takes, and was stopped";
  }
  // A double-free report has a "freed by thread" part as well, so the error's name is tested too
  // before this wording is used.
  if (std::string linked = FreedAndStillLinked(ran.Errors, absolute, request.File);
      !linked.empty() && ran.Errors.find("heap-use-after-free") != std::string::npos) {
    return linked;
  }
  for (const Fault& fault : kFaults) {
    if (ran.Errors.find(fault.Report) != std::string::npos) {
      const std::string what = fault.Report == "runtime error:" ? UndefinedWhat(ran.Errors) : "";
      return std::string(fault.Words) + what + PlaceIn(ran.Errors, absolute, request.File);
    }
  }
  // Statuses above 128 are read as 128 plus the signal's number. On Linux signal 24 is SIGXCPU,
  // sent when the CPU limit is reached; a status of 139 would fall through to "signal 11".
  if (ran.Process.ExitStatus == 128 + 24) {
    return "used up its CPU time, and was stopped";
  }
  if (ran.Process.ExitStatus > 128) {
    return "ended with signal " + std::to_string(ran.Process.ExitStatus - 128);
  }
  return "ended the run (exit status " + std::to_string(ran.Process.ExitStatus) + ")";
}

// "Delete(&list, 5)" of the code line "Delete(&list, 5);".
std::string CallOf(const std::vector<play::Line>& lines) {
  std::string code = CodeOf(lines);
  if (code.ends_with(';')) {
    code.pop_back();
  }
  return code;
}

// A run that stopped early has told of fewer scripts than it was given; a blank ScriptRun stands
// in for each missing one, so callers can compare by index without a range check.
ScriptRun ScriptOf(const Ran& ran, std::size_t index) {
  return index < ran.Told.Scripts.size() ? ran.Told.Scripts[index] : ScriptRun{};
}

// Meant for the textbook's run of a candidate: it has to have made all the calls, reached the
// teardown and found no call outside the contract. A call without a transcript is refused before
// Lines is dereferenced.
bool WithinContract(const ScriptRun& run, std::size_t length) {
  if (run.Calls.size() != length || !run.Finish) {
    return false;
  }
  return std::none_of(run.Calls.begin(), run.Calls.end(), [](const Call& call) {
    return !call.Lines || OutsideContract(*call.Lines, false);
  });
}

// Checks the structure in a single form, through one call of Run. It holds references to the
// runners, the request and the stream, so these have to outlive it.
class FormCheck {
 public:
  FormCheck(const Runners& runners, const Request& request, play::Form form, std::ostream& out)
      : runners_(runners), request_(request), form_(form), out_(out) {}

  int Run() {
    const Ran textbook = runners_.Generate(request_.Structure, form_, request_.Seed,
                                           request_.Scripts, request_.Calls);
    // Without the closing frame the list of scripts may be cut short, and a shorter check would
    // otherwise pass for a full one.
    if (!textbook.Told.Ended) {
      out_ << Title() << "the textbook's runner failed: " << textbook.Errors << '\n';
      return 1;
    }
    Scripts scripts;
    long long calls = 0;
    for (const ScriptRun& run : textbook.Told.Scripts) {
      // The learner's runner gets exactly the lines the textbook ran, in the same order, so index
      // i names the same script on both sides in the loop below.
      scripts.push_back(LinesOf(run));
      calls += static_cast<long long>(run.Calls.size());
    }
    const Ran learner = runners_.Learner(request_.Structure, form_, scripts, request_.CallSeconds);
    for (std::size_t i = 0; i < scripts.size(); ++i) {
      if (const auto difference = FirstDifference(textbook.Told.Scripts[i], ScriptOf(learner, i))) {
        // A difference at the structure's start has no Call, and shrinking then begins from call
        // 0. Only the first differing script is shrunk and shown.
        Show(Shrink(scripts[i], difference->Call.value_or(0),
                    [&](const Scripts& c) { return FirstFailing(c); }),
             i);
        return 1;
      }
    }
    // Agreement on every script is not enough: a leak is typically reported as the process exits,
    // after the last transcript, and then shows only in the exit status, which LSAN_OPTIONS sets
    // to 23.
    if (!learner.Told.Ended || learner.Process.ExitStatus != 0) {
      out_ << Title() << "after every script, the run "
           << StoppedWords(learner, request_, Absolute()) << '\n';
      Verbose(learner);
      return 1;
    }
    out_ << Title() << Counted(static_cast<long long>(scripts.size())) << " scripts, "
         << Counted(calls) << " calls agree with the textbook; seed " << request_.Seed << '\n';
    return 0;
  }

 private:
  std::string Title() const {
    return request_.File + ": " + request_.Structure + ", " + FormWords(form_) + ": ";
  }

  // Has to form the path just as the Runners constructor does, since this is the string looked up
  // in reports on code compiled under that path.
  std::string Absolute() const {
    return std::filesystem::absolute(request_.File).lexically_normal().string();
  }

  // Of the candidates that keep within the contract, the first the
  // learner's code fails, and where.
  std::optional<Failing> FirstFailing(const Scripts& candidates) const {
    // Making a script smaller can break the contract, as when an insert is dropped and a later
    // removal finds nothing, so the textbook judges the candidates first. They go as one batch,
    // which costs at most two child processes however many there are.
    const Ran textbook = runners_.Textbook(request_.Structure, form_, candidates);
    Scripts valid;
    std::vector<std::size_t> indices;
    for (std::size_t i = 0; i < candidates.size(); ++i) {
      if (WithinContract(ScriptOf(textbook, i), candidates[i].size())) {
        valid.push_back(candidates[i]);
        indices.push_back(i);
      }
    }
    if (valid.empty()) {
      return std::nullopt;
    }
    const Ran learner = runners_.Learner(request_.Structure, form_, valid, request_.CallSeconds);
    // If the learner's run dies partway, the scripts after that point come out blank, but the loop
    // returns at the first difference and never reaches them.
    for (std::size_t v = 0; v < valid.size(); ++v) {
      if (const auto difference =
              FirstDifference(ScriptOf(textbook, indices[v]), ScriptOf(learner, v))) {
        // Shrink needs the position in its own list, not in the filtered one. If candidate 1 of 0
        // to 3 was refused, indices is {0, 2, 3}, and a failure at v = 1 is reported as candidate
        // 2.
        return Failing{indices[v], difference->Call.value_or(0)};
      }
    }
    return std::nullopt;
  }

  // Both sides run the shrunk script again, alone, so that the transcripts and the sanitizers'
  // report printed below belong to this script only. The number counts from 0 and is printed from
  // 1.
  void Show(const Script& script, std::size_t number) const {
    const Ran textbook = runners_.Textbook(request_.Structure, form_, {script});
    const Ran learner = runners_.Learner(request_.Structure, form_, {script}, request_.CallSeconds);
    const ScriptRun expected = ScriptOf(textbook, 0);
    const ScriptRun got = ScriptOf(learner, 0);
    const auto difference = FirstDifference(expected, got);
    // A difference can vanish here, for instance when it depended on what earlier scripts had left
    // behind in the same process.
    if (!difference) {
      out_ << Title() << "script " << number + 1 << " of seed " << request_.Seed
           << " differs from the textbook, but not when it runs again alone\n";
      return;
    }
    // For a difference at the start this is one past the last line, so no line gets the ">" mark.
    const std::size_t at = difference->Call.value_or(script.size());
    out_ << Title() << "script " << number + 1 << " of seed " << request_.Seed
         << " differs from the textbook; shrunk to " << script.size()
         << (script.size() == 1 ? " call" : " calls") << ":\n";
    for (std::size_t i = 0; i < script.size(); ++i) {
      out_ << (i == at ? " >  " : "    ") << script[i] << '\n';
    }
    if (!difference->Call) {
      ShowStart(*difference, expected, got, learner);
      return;
    }
    // An index past the last call stands for the teardown: in a script of three calls, numbered 0
    // to 2, that is 3. It has no call line to quote, hence the fixed words.
    const bool teardown = at >= expected.Calls.size();
    const std::string call = teardown ? "the teardown" : CallOf(*expected.Calls[at].Lines);
    if (difference->Stopped) {
      out_ << "in " << call << ", yours " << StoppedWords(learner, request_, Absolute()) << '\n';
    } else {
      out_ << "after " << call << ": " << difference->Words << '\n';
    }
    const auto before = [&](const ScriptRun& run) {
      // The state before a call is the drawing made after the one ahead of it, or the start's
      // drawing for call 0.
      return DrawingOf(at == 0 ? run.Start : *run.Calls[at - 1].Lines);
    };
    out_ << "\nbefore " << call << ":\n"
         << SideBySide("yours", before(got), "the textbook's", before(expected));
    const auto after = [&](const ScriptRun& run) {
      return DrawingOf(teardown ? *run.Finish : *run.Calls[at].Lines);
    };
    // A call that stopped the run has no finished transcript on the learner's side, so there is
    // nothing to set beside the textbook's drawing.
    if (!difference->Stopped && !teardown) {
      out_ << "\nafter " << call << ":\n"
           << SideBySide("yours", after(got), "the textbook's", after(expected));
    }
    out_ << "\nthe same lines in the playground: dstour play " << request_.Structure << " --form "
         << play::FormName(form_) << " --draw\n";
    Verbose(learner);
  }

  // A difference as the structure starts, before any line.
  void ShowStart(const Difference& difference, const ScriptRun& expected, const ScriptRun& got,
                 const Ran& learner) const {
    if (difference.Stopped) {
      out_ << "as the structure starts, yours " << StoppedWords(learner, request_, Absolute())
           << '\n';
    } else {
      out_ << "as the structure starts: " << difference.Words << "\n\n"
           << SideBySide("yours", DrawingOf(got.Start), "the textbook's",
                         DrawingOf(expected.Start));
    }
    Verbose(learner);
  }

  void Verbose(const Ran& learner) const {
    if (request_.Verbose && !learner.Errors.empty()) {
      out_ << "\nwhat the sanitizers reported:\n" << learner.Errors;
    }
  }

  const Runners& runners_;
  const Request& request_;
  play::Form form_;
  std::ostream& out_;
};

}  // namespace

std::string Counted(long long count) {
  std::string digits = std::to_string(count);
  // Works from the right, so a comma already inserted does not shift the places still to come:
  // 1234567 becomes 1234,567 at 4 and then 1,234,567 at 1. With three digits at starts at 0 and
  // nothing is inserted.
  for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) {
    digits.insert(static_cast<std::size_t>(at), ",");
  }
  return digits;
}

int Check(const Request& request, std::ostream& out) {
  std::string problem;
  const auto installed = FindInstalled(problem);
  const Textbook* textbook = FindTextbook(request.Structure);
  if (!installed || textbook == nullptr) {
    out << (installed ? "no textbook for " + request.Structure : problem) << '\n';
    return 1;
  }
  // Lives until Check returns, by whichever path, and its destructor then removes the object, the
  // runner and the scripts. It is declared ahead of runners, which uses the folder's path.
  const WorkFolder work;
  const Bubblewrap& sandbox = BubblewrapHere();
  if (!sandbox.Runs) {
    out << "no sandbox: " << sandbox.Why << "; " << request.File
        << " is built and run with the limits alone\n";
  }
  const Runners runners(*installed, work, request.File, request.Compiler, sandbox.Runs);
  if (const Built built = runners.Compile(); !built.Works) {
    out << built.Messages << request.File << " does not build\n";
    return 1;
  }
  const auto defined = DefinedIn(runners.LearnerListing());
  // The runner has a main of its own, so a second one would clash at the link; finding it in the
  // listing first allows a plainer message than the linker's.
  if (defined.contains("main")) {
    out << request.File
        << " defines main: the check calls your functions from a program of its own; take main "
           "out of this file\n";
    return 1;
  }
  // Done before linking, so that a problem with the forms FILE defines is told in the check's own
  // words and not as a list of linker errors.
  const Choice choice =
      Choose(PartsOf(runners.TextbookListing(textbook->Archive), textbook->Members), defined,
             request.Form, request.File);
  if (!choice.Problem.empty()) {
    out << choice.Problem << '\n';
    return 1;
  }
  if (const Built linked = runners.Link(); !linked.Works) {
    out << linked.Messages << request.File << " does not link with the check's runner\n";
    return 1;
  }
  int status = 0;
  for (const play::Form form : choice.Forms) {
    // max keeps a 1 from an earlier form even when a later one agrees, and the remaining forms are
    // still checked after a failure.
    status = std::max(status, FormCheck(runners, request, form, out).Run());
  }
  return status;
}

}  // namespace ds::check
