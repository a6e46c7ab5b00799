// SPDX-License-Identifier: MIT
#include "cli/cli_main.h"

// Hands the arguments to hq::cli::Main and exits with its result.
int main(int argc, char* argv[]) { return hq::cli::Main(argc, argv); }
