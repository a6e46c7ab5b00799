// SPDX-License-Identifier: MIT
// The program's pool of threads: a team's helpers all do its work and the
// team waits for them, the pool grows to the most helpers asked for at
// once and then only wakes its threads, a failure passes on, runs of the
// engine borrow the pool rather than starting threads, and a run prepared
// for finds its threads started.
#include "simulation/thread_pool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

#include "simulation/experiment.h"

namespace {

using hq::ThreadPool;
using namespace std::chrono_literals;

// Waits for the team's helpers after Dismiss.
void Finish(ThreadPool::Team& team) {
  team.Dismiss();
  while (!team.WaitFor(10ms)) {
  }
}

TEST(ThreadPool, EveryHelperDoesTheWorkOnceAndTheTeamWaitsForThem) {
  ThreadPool pool;
  for (const unsigned helpers : {1u, 3u, 7u}) {
    std::atomic<unsigned> calls{0}, left{0};
    std::atomic<bool> go{false};
    {
      ThreadPool::Team team(pool, helpers, [&] {
        ++calls;
        while (!go) std::this_thread::yield();  // all of them at once
        ++left;
      });
      while (calls < helpers) std::this_thread::yield();
      EXPECT_FALSE(team.WaitFor(1ms)) << "the helpers are still at work";
      go = true;
      Finish(team);
      EXPECT_EQ(left.load(), helpers);
    }
    EXPECT_EQ(calls.load(), helpers);
  }
  EXPECT_EQ(pool.Size(), 7u);
}

TEST(ThreadPool, GrowsToTheMostHelpersAskedForAtOnceAndThenOnlyWakesItsThreads) {
  ThreadPool pool;
  for (int run = 0; run < 200; ++run) {
    std::atomic<int> calls{0};
    ThreadPool::Team team(pool, 4, [&] { ++calls; });
    Finish(team);
    // A helper that came too late does not count; each that came, once.
    EXPECT_LE(calls.load(), 4);
  }
  EXPECT_LE(pool.Size(), 4u);
  // Two teams at the same time from two threads: each gets its helpers.
  std::atomic<int> inside{0};
  std::atomic<bool> go{false};
  const auto work = [&] {
    ++inside;
    while (!go) std::this_thread::yield();
  };
  std::thread other([&] {
    ThreadPool::Team team(pool, 3, work);
    while (!go) std::this_thread::yield();  // not dismissed before its helpers came
    Finish(team);
  });
  {
    ThreadPool::Team team(pool, 3, work);
    while (inside < 6) std::this_thread::yield();
    go = true;
    Finish(team);
  }
  other.join();
  EXPECT_EQ(pool.Size(), 6u);
}

TEST(ThreadPool, ATeamDismissedBeforeItsHelpersComeEndsWithoutThem) {
  ThreadPool pool;
  std::atomic<int> calls{0};
  // Dismissed at once: the helpers that did not take the work yet never do.
  ThreadPool::Team team(pool, 2, [&] { ++calls; });
  team.Dismiss();
  EXPECT_TRUE(team.WaitFor(1s));
  EXPECT_LE(calls.load(), 2);
}

TEST(ThreadPool, AnExceptionFromTheWorkPassesOnOnceEveryHelperHasReturned) {
  ThreadPool pool;
  std::atomic<int> returned{0};
  ThreadPool::Team team(pool, 3, [&] {
    ++returned;
    throw std::runtime_error("worker");
  });
  while (returned < 3) std::this_thread::yield();
  team.Dismiss();
  bool thrown = false;
  for (bool done = false; !done;) {
    try {
      done = team.WaitFor(10ms);
    } catch (const std::runtime_error&) {
      thrown = done = true;
    }
  }
  EXPECT_TRUE(thrown);
}

TEST(ThreadPool, RunsOfTheEngineBorrowThePoolsThreads) {
  hq::ExperimentPlan plan;
  plan.method = 4;
  plan.points = 10;
  plan.trials = 1'000'000;
  plan.threads = 6;
  plan.samples = true;
  const std::uint64_t first = hq::RunExperiment(plan).successes;
  const std::size_t size = ThreadPool::Shared().Size();
  EXPECT_GE(size, 5u);  // the calling thread is the sixth
  for (int run = 0; run < 100; ++run) EXPECT_EQ(hq::RunExperiment(plan).successes, first);
  EXPECT_EQ(ThreadPool::Shared().Size(), size) << "no thread started for a later run";
}

TEST(ThreadPool, APreparedRunFindsItsThreadsStarted) {
  ThreadPool pool;
  pool.Reserve(3);
  EXPECT_EQ(pool.Size(), 3u);
  std::atomic<int> calls{0};
  ThreadPool::Team team(pool, 3, [&] { ++calls; });
  while (calls < 3) std::this_thread::yield();
  Finish(team);
  EXPECT_EQ(pool.Size(), 3u) << "the team found its helpers waiting";

  hq::PrepareExperiments(7);
  const std::size_t prepared = ThreadPool::Shared().Size();
  EXPECT_GE(prepared, 6u);  // the calling thread is the seventh
  hq::ExperimentPlan plan;
  plan.threads = 7;
  plan.trials = 1'000'000;
  hq::RunExperiment(plan);
  EXPECT_EQ(ThreadPool::Shared().Size(), prepared);
}

}  // namespace
