// SPDX-License-Identifier: MIT
#pragma once

// Threads kept for the program's life, that every run borrows: a run wakes
// them rather than starting its own, and each of them takes the run's work
// in pieces as it comes free, the calling thread too. A thread that wakes
// late finds less work left; none waits for another.
//
// A run of a million trials lasts a few hundred microseconds, and on a
// virtual machine the kernel takes 8 to 10 µs to wake each sleeping
// thread. So a thread that runs out of work watches a while for more
// before it sleeps, and a team watches for its helpers' return before it
// sleeps, as long as there is a core for each thread; and the pool's lock
// is one that a thread spins for: held for a few instructions at a time,
// it is taken by every helper at once as a run starts and ends.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace hq {

class ThreadPool {
  // Spins, then yields, while another thread holds it.
  class Lock {
   public:
    void lock() noexcept;
    void unlock() noexcept { held_.store(false, std::memory_order_release); }

   private:
    std::atomic<bool> held_ = false;
  };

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
    // Waits for the helpers in `work`, watching first where that pays,
    // with `lock` held on entry and on return; false when `timeout` passed.
    bool AwaitReturn(std::unique_lock<Lock>& lock, std::chrono::microseconds timeout);

    ThreadPool& pool_;
    std::function<void()> work_;
    unsigned unclaimed_ = 0;             // helpers still to take the work
    std::atomic<unsigned> running_ = 0;  // helpers in `work`; changed with the lock held
    std::condition_variable_any returned_;
    std::exception_ptr failure_;
  };

 private:
  void Serve();
  void Withdraw(Team& team);  // with lock_ held
  // Whether a thread that waits should watch before it sleeps: only when
  // the pool's threads and the calling one each have a core (lock_ held).
  bool Watching() const { return threads_.size() < cores_; }

  static unsigned Cores();
  const unsigned cores_ = Cores();
  mutable Lock lock_;
  // Counts the teams posted, and the stop: an idle thread waits for it to
  // change (a count, not a condition variable, so that it can watch it).
  std::atomic<std::uint32_t> posted_ = 0;
  std::deque<Team*> waiting_;  // teams with helpers still to come
  std::vector<std::thread> threads_;
  std::size_t active_ = 0;  // threads in some team's work
  bool stopping_ = false;
};

}  // namespace hq
