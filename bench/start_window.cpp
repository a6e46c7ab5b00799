// SPDX-License-Identifier: MIT
// The program itself, as app/main.cpp starts it, for hemiquest-start-bench.
#include "cli/cli_main.h"

int main(int argc, char* argv[]) { return hq::cli::Main(argc, argv); }
