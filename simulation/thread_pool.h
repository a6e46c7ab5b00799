// SPDX-License-Identifier: MIT
#pragma once

// Threads kept for the program's life, that every run borrows: a run wakes
// them rather than starting its own, and each of them takes the run's work
// in pieces as it comes free, the calling thread too. A thread that wakes
// late finds less work left; none waits for another.

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace hq {

class ThreadPool {
 public:
  ThreadPool() = default;
  // Waits for the threads, which are idle by then: every Team waits for
  // its helpers before it ends.
  ~ThreadPool();
  ThreadPool(const ThreadPool&) = delete;
  ThreadPool& operator=(const ThreadPool&) = delete;

  // The program's pool, ended with the program.
  static ThreadPool& Shared();
  // The threads started so far.
  std::size_t Size() const;
  // Starts threads until there are `count` (std::system_error when one
  // cannot start), so that a team of as many helpers finds them waiting.
  void Reserve(std::size_t count);

  // Work that up to `helpers` threads of the pool do besides the calling
  // thread: each helper calls `work` once, which returns when no work is
  // left for it. The pool starts threads it lacks (std::system_error when
  // one cannot start; none of the team's helpers runs then). However it
  // ends, a team waits for the helpers that took its work.
  class Team {
   public:
    Team(ThreadPool& pool, unsigned helpers, std::function<void()> work);
    ~Team();
    Team(const Team&) = delete;
    Team& operator=(const Team&) = delete;

    // No helper takes the work from now on; those that took it go on.
    void Dismiss();
    // After Dismiss: waits at most `timeout` for the helpers that took the
    // work to return; true when they have. Passes on the first exception
    // that escaped `work` once they all have.
    bool WaitFor(std::chrono::milliseconds timeout);

   private:
    friend class ThreadPool;
    ThreadPool& pool_;
    std::function<void()> work_;
    unsigned unclaimed_ = 0;  // helpers still to take the work
    unsigned running_ = 0;    // helpers in `work`
    std::condition_variable returned_;
    std::exception_ptr failure_;
  };

 private:
  void Serve();
  void Withdraw(Team& team);  // with mutex_ held

  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Team*> waiting_;  // teams with helpers still to come
  std::vector<std::thread> threads_;
  std::size_t active_ = 0;  // threads in some team's work
  bool stopping_ = false;
};

}  // namespace hq
