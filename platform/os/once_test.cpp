/*
 * Checks that a throw leaves a Once ready to run again, that threads arriving together share a
 * single run, and that a Once can be constant initialised.
 */
#include "platform/os/once.h"

#include <gtest/gtest.h>

#include <new>
#include <thread>
#include <vector>

namespace wi::platform::os {
namespace {

TEST(Once, RunsOnceAndAgainOnlyAfterAThrow) {
  Once once;
  int runs = 0;
  EXPECT_THROW(once.Call([&] {
    ++runs;
    throw std::bad_alloc();
  }),
               std::bad_alloc);
  once.Call([&] { ++runs; });
  once.Call([&] { ++runs; });
  // The run that threw and the first retry make two; the third call finds the Once done and skips
  // its function.
  EXPECT_EQ(runs, 2);
}

TEST(Once, ThreadsThatComeTogetherRunItOnceAndAllSeeItDone) {
  Once once;
  std::atomic<int> runs = 0;
  std::atomic<int> seen_done = 0;
  std::vector<std::thread> threads;
  for (int i = 0; i < 8; ++i) {
    threads.emplace_back([&] {
      once.Call([&] {
        std::this_thread::yield();
        ++runs;
      });
      // Call returns only after the run has ended, so a thread that merely waited must read 1 too.
      if (runs.load() == 1) ++seen_done;
    });
  }
  for (auto& thread : threads) thread.join();
  EXPECT_EQ(runs.load(), 1);
  EXPECT_EQ(seen_done.load(), 8);
}

// Constant initialised, as the tables that hold one are.
constinit Once kConstant;

TEST(Once, CanBeConstantInitialised) {
  int runs = 0;
  kConstant.Call([&] { ++runs; });
  EXPECT_EQ(runs, 1);
}

}  // namespace
}  // namespace wi::platform::os
