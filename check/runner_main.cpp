// The runner's program: the textbook's when the project links it, a
// learner's when a check does (check/runner.h).

#include "check/runner.h"

int main(int argc, char** argv) { return ds::check::RunRunner(argc, argv); }
