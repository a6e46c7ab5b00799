// SPDX-License-Identifier: MIT
#include "simulation/thread_pool.h"

#include <algorithm>
#include <utility>

namespace hq {

// Lends long-lived threads to teams through one queue, with all counts guarded by the pool's
// single mutex. A team's constructor starts the threads that are lacking, queues the team and
// wakes helpers; Serve claims a place, runs the work unlocked and reports back. The team's
// destructor withdraws unclaimed places and waits for the running ones.
ThreadPool::~ThreadPool() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  for (std::thread& t : threads_) t.join();
}

ThreadPool& ThreadPool::Shared() {
  static ThreadPool pool;
  return pool;
}

std::size_t ThreadPool::Size() const {
  const std::lock_guard lock(mutex_);
  return threads_.size();
}

void ThreadPool::Reserve(std::size_t count) {
  const std::lock_guard lock(mutex_);
  while (threads_.size() < count) threads_.emplace_back(&ThreadPool::Serve, this);
}

void ThreadPool::Serve() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [&] { return stopping_ || !waiting_.empty(); });
    if (waiting_.empty()) return;  // stopping, and nothing is left to take
    Team& team = *waiting_.front();
    // The last place claimed takes the team off the queue, so no further thread can pick it up.
    if (--team.unclaimed_ == 0) waiting_.pop_front();
    ++team.running_;
    ++active_;
    lock.unlock();
    try {
      team.work_();
    } catch (...) {
      lock.lock();
      // Keeps the first exception for WaitFor; one that left the thread function would end the
      // program.
      if (!team.failure_) team.failure_ = std::current_exception();
      lock.unlock();
    }
    lock.lock();
    --active_;
    // Under the lock: the team cannot end between the count and the call.
    if (--team.running_ == 0) team.returned_.notify_all();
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
    const std::lock_guard lock(pool_.mutex_);
    // Threads that serve other teams, or are still to, are not free: the
    // pool grows to the most helpers asked for at once.
    std::size_t busy = pool_.active_;
    // With 2 threads active and a queued team still owed 3, busy is 5, so 4 helpers need 9
    // threads.
    for (const Team* t : pool_.waiting_) busy += t->unclaimed_;
    while (pool_.threads_.size() < busy + helpers) pool_.threads_.emplace_back(&ThreadPool::Serve, &pool_);
    // Queued only once the threads exist: if starting one throws, no pointer to this unfinished
    // team remains.
    unclaimed_ = helpers;
    pool_.waiting_.push_back(this);
  }
  if (helpers == 1)
    pool_.wake_.notify_one();
  else
    pool_.wake_.notify_all();
}

ThreadPool::Team::~Team() {
  std::unique_lock lock(pool_.mutex_);
  pool_.Withdraw(*this);
  // Running helpers still use work_ and the counts, so the members must outlive them.
  returned_.wait(lock, [&] { return running_ == 0; });
}

void ThreadPool::Team::Dismiss() {
  const std::lock_guard lock(pool_.mutex_);
  pool_.Withdraw(*this);
}

bool ThreadPool::Team::WaitFor(std::chrono::milliseconds timeout) {
  std::unique_lock lock(pool_.mutex_);
  if (!returned_.wait_for(lock, timeout, [&] { return running_ == 0 && unclaimed_ == 0; })) return false;
  // The exchange clears failure_, so a later call returns true instead of throwing again.
  if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
  return true;
}

}  // namespace hq
