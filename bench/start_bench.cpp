// SPDX-License-Identifier: MIT
// The window's start against a minimal Qt Widgets program's: each started
// in turn, --runs times (20 unless told), from the start of its process to
// its first window drawn; prints the medians and their ratio. The programs
// lie beside this one; they open the display QT_QPA_PLATFORM and DISPLAY
// name (offscreen when QT_QPA_PLATFORM is unset). --also PROGRAM (any
// number of times) starts another program built with first_drawing.cpp in
// the same rounds, such as the window of an earlier build.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

extern char** environ;

namespace {

long long Now() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<long long>(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

// Nanoseconds from the start of `program` to its first drawing; -1 if it
// drew nothing.
long long TimeToFirstDrawing(const std::string& program) {
  int out[2];
  if (pipe(out) != 0) return -1;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  // What Qt says about the session (XDG_RUNTIME_DIR and the like) is no
  // part of the measure.
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  const long long start = Now();
  setenv("HQ_START_NS", std::to_string(start).c_str(), 1);
  char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
  pid_t pid = 0;
  const int failed = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  std::string text;
  char buffer[64];
  for (ssize_t n; !failed && (n = read(out[0], buffer, sizeof buffer)) > 0;) text.append(buffer, n);
  close(out[0]);
  int status = 0;
  if (!failed) waitpid(pid, &status, 0);
  if (failed || !WIFEXITED(status) || WEXITSTATUS(status) != 0 || text.empty()) return -1;
  return std::atoll(text.c_str());
}

double MedianMs(std::vector<long long> v) {
  std::sort(v.begin(), v.end());
  const std::size_t h = v.size() / 2;
  const double ns = v.size() % 2 ? static_cast<double>(v[h]) : (v[h - 1] + v[h]) / 2.0;
  return ns / 1e6;
}

}  // namespace

int main(int argc, char* argv[]) {
  int runs = 20;
  std::string dir = argv[0];
  dir = dir.find('/') == std::string::npos ? "." : dir.substr(0, dir.rfind('/'));
  std::vector<std::string> programs = {dir + "/hemiquest-start-minimal", dir + "/hemiquest-start-window"};
  std::vector<std::string> names = {"minimal Qt Widgets (one QLabel)", "Hemiquest's window"};
  for (int i = 1; i + 1 < argc; ++i) {
    const std::string option = argv[i];
    if (option == "--runs") runs = std::max(1, std::atoi(argv[++i]));
    if (option == "--also") names.push_back(programs.emplace_back(argv[++i]));
  }
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  const std::size_t count = programs.size();
  std::vector<std::vector<long long>> times(count);
  for (int run = 0; run < runs; ++run) {
    // Each first in turn, so that none always follows another.
    for (std::size_t k = 0; k < count; ++k) {
      const std::size_t p = (run + k) % count;
      const long long t = TimeToFirstDrawing(programs[p]);
      if (t < 0) {
        std::fprintf(stderr, "%s drew no window\n", programs[p].c_str());
        return 1;
      }
      times[p].push_back(t);
    }
  }
  const double minimal = MedianMs(times[0]);
  std::printf("%s, %d rounds\n\n", std::getenv("QT_QPA_PLATFORM"), runs);
  std::printf("| program | median to first drawing (ms) | min (ms) | max (ms) | / minimal |\n|---|---|---|---|---|\n");
  for (std::size_t p = 0; p < count; ++p)
    std::printf("| %s | %.1f | %.1f | %.1f | %.2f |\n", names[p].c_str(), MedianMs(times[p]),
                *std::min_element(times[p].begin(), times[p].end()) / 1e6,
                *std::max_element(times[p].begin(), times[p].end()) / 1e6, MedianMs(times[p]) / minimal);
  return 0;
}
