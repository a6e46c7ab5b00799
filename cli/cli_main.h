#pragma once

namespace hq::cli {

// The program: the window, or one of its commands. Returns the exit status.
int Main(int argc, char* argv[]);

}  // namespace hq::cli
