// SPDX-License-Identifier: MIT
#include "simulation/thread_pool.h"

#include <algorithm>
#include <utility>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif
#if defined(__linux__)
#include <sched.h>
#endif

namespace hq {
namespace {

using Clock = std::chrono::steady_clock;

// How long a waiting thread watches before it sleeps: long enough for the
// next of a series of runs (a table's, a benchmark's) to find the threads
// awake, and for a team to see its helpers return from their last pieces;
// short enough that an idle program soon idles.
constexpr std::chrono::microseconds kWatch{200};

// A pause in a spin, that leaves the core's other thread its share.
void Relax() {
#if defined(__x86_64__) || defined(__i386__)
  _mm_pause();
#elif defined(__aarch64__)
  asm volatile("yield");
#endif
}

// Spins until `done` or until `span` has passed; returns `done`.
template <typename Done>
bool Watch(Done done, std::chrono::microseconds span) {
  const Clock::time_point until = Clock::now() + span;
  while (!done()) {
    if (Clock::now() >= until) return false;
    for (int i = 0; i < 16; ++i) Relax();
  }
  return true;
}

}  // namespace

unsigned ThreadPool::Cores() {
#if defined(__linux__)
  // The cores this program may use, which a container or taskset may limit
  // to fewer than the machine has.
  cpu_set_t set;
  if (sched_getaffinity(0, sizeof set, &set) == 0) return static_cast<unsigned>(CPU_COUNT(&set));
#endif
  return std::thread::hardware_concurrency();
}

void ThreadPool::Lock::lock() noexcept {
  for (int spins = 0; held_.exchange(true, std::memory_order_acquire);) {
    while (held_.load(std::memory_order_relaxed)) {
      // The holder may have lost its core: then it needs this one.
      if (++spins < 64)
        Relax();
      else
        std::this_thread::yield();
    }
  }
}

ThreadPool::~ThreadPool() {
  {
    const std::lock_guard lock(lock_);
    stopping_ = true;
    posted_.fetch_add(1, std::memory_order_relaxed);
  }
  posted_.notify_all();
  for (std::thread& t : threads_) t.join();
}

ThreadPool& ThreadPool::Shared() {
  static ThreadPool pool;
  return pool;
}

std::size_t ThreadPool::Size() const {
  const std::lock_guard lock(lock_);
  return threads_.size();
}

void ThreadPool::Reserve(std::size_t count) {
  const std::lock_guard lock(lock_);
  while (threads_.size() < count) threads_.emplace_back(&ThreadPool::Serve, this);
}

void ThreadPool::Serve() {
  std::unique_lock lock(lock_);
  for (;;) {
    while (!stopping_ && waiting_.empty()) {
      // Read with the lock held: a team posted after it changes the count.
      const std::uint32_t seen = posted_.load(std::memory_order_relaxed);
      const bool watch = Watching();
      lock.unlock();
      const auto posted = [&] { return posted_.load(std::memory_order_relaxed) != seen; };
      if (!(watch && Watch(posted, kWatch))) posted_.wait(seen, std::memory_order_relaxed);
      lock.lock();
    }
    if (waiting_.empty()) return;  // stopping, and nothing is left to take
    Team& team = *waiting_.front();
    if (--team.unclaimed_ == 0) waiting_.pop_front();
    team.running_.fetch_add(1, std::memory_order_relaxed);
    ++active_;
    lock.unlock();
    try {
      team.work_();
    } catch (...) {
      lock.lock();
      if (!team.failure_) team.failure_ = std::current_exception();
      lock.unlock();
    }
    lock.lock();
    --active_;
    // With the lock held: the team cannot end between the count and the
    // call, since it takes the lock to see the count at 0.
    if (team.running_.fetch_sub(1, std::memory_order_release) == 1) team.returned_.notify_all();
  }
}

void ThreadPool::Withdraw(Team& team) {
  if (team.unclaimed_ == 0) return;
  team.unclaimed_ = 0;
  waiting_.erase(std::remove(waiting_.begin(), waiting_.end(), &team), waiting_.end());
}

ThreadPool::Team::Team(ThreadPool& pool, unsigned helpers, std::function<void()> work)
    : pool_(pool), work_(std::move(work)) {
  if (helpers == 0) return;
  {
    const std::lock_guard lock(pool_.lock_);
    // Threads that serve other teams, or are still to, are not free: the
    // pool grows to the most helpers asked for at once.
    std::size_t busy = pool_.active_;
    for (const Team* t : pool_.waiting_) busy += t->unclaimed_;
    while (pool_.threads_.size() < busy + helpers) pool_.threads_.emplace_back(&ThreadPool::Serve, &pool_);
    unclaimed_ = helpers;
    pool_.waiting_.push_back(this);
    pool_.posted_.fetch_add(1, std::memory_order_relaxed);
  }
  // No call into the kernel when every thread is watching.
  if (helpers == 1)
    pool_.posted_.notify_one();
  else
    pool_.posted_.notify_all();
}

ThreadPool::Team::~Team() {
  std::unique_lock lock(pool_.lock_);
  pool_.Withdraw(*this);
  AwaitReturn(lock, std::chrono::microseconds::max());
}

bool ThreadPool::Team::AwaitReturn(std::unique_lock<Lock>& lock, std::chrono::microseconds timeout) {
  if (running_.load(std::memory_order_relaxed) == 0) return true;
  const bool watch = pool_.Watching();
  lock.unlock();
  const auto returned = [&] { return running_.load(std::memory_order_acquire) == 0; };
  if (watch) Watch(returned, std::min(timeout, kWatch));
  lock.lock();  // the last helper has let go of the team once this is taken
  if (timeout == std::chrono::microseconds::max()) {
    returned_.wait(lock, returned);
    return true;
  }
  return returned_.wait_for(lock, timeout, returned);
}

void ThreadPool::Team::Dismiss() {
  const std::lock_guard lock(pool_.lock_);
  pool_.Withdraw(*this);
}

bool ThreadPool::Team::WaitFor(std::chrono::milliseconds timeout) {
  std::unique_lock lock(pool_.lock_);
  // Not dismissed yet, helpers may still come.
  const bool returned = unclaimed_ == 0
                            ? AwaitReturn(lock, timeout)
                            : returned_.wait_for(lock, timeout, [&] { return unclaimed_ == 0 && running_ == 0; });
  if (!returned) return false;
  if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
  return true;
}

}  // namespace hq
