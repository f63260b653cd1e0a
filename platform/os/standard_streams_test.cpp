#include "platform/os/standard_streams.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "platform/os/testing/slow_pipe.h"

namespace wi::platform::os {
namespace {

TEST(StandardStreams, BehaveAsTheStandardOutputAndErrorStreams) {
  std::ostream& output = StandardOutput();
  std::ostream& error = StandardError();
  EXPECT_EQ(&StandardOutput(), &output);  // one stream each, made once
  EXPECT_EQ(&StandardError(), &error);
  EXPECT_EQ(error.tie(), &output);  // the error stream flushes the output first
  EXPECT_TRUE(error.flags() & std::ios_base::unitbuf);
  EXPECT_FALSE(output.flags() & std::ios_base::unitbuf);
}

TEST(StandardStreams, WriteThroughTheCStreamsInOrder) {
  ::testing::internal::CaptureStdout();
  std::printf("a");
  StandardOutput() << "b" << 1;
  std::printf("c");
  StandardOutput() << "d";
  FlushStandardStreams();
  std::fflush(stdout);
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "ab1cd");

  ::testing::internal::CaptureStderr();
  StandardError() << "failed: " << 2 << '\n';
  std::fputs("after\n", stderr);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "failed: 2\nafter\n");
}

// Standard output on a full non-blocking pipe that is read slowly: the
// stream waits for room and every byte arrives, in order.
TEST(StandardStreams, WaitForRoomInANonBlockingPipe) {
  testing::SlowPipe pipe;
  ASSERT_TRUE(pipe.Ready());
  std::string text;
  for (int i = 0; i < 10000; ++i) text += "line " + std::to_string(i) + "\n";
  ASSERT_GT(text.size(), 20u * static_cast<std::size_t>(pipe.Capacity()));
  std::fflush(stdout);
  const int saved = ::dup(1);
  ASSERT_GE(saved, 0);
  ::dup2(pipe.WriteEnd(), 1);
  StandardOutput() << text << std::flush;
  const bool good = StandardOutput().good();
  ::dup2(saved, 1);
  ::close(saved);
  const std::string read = pipe.Finish();
  EXPECT_TRUE(good);
  EXPECT_EQ(read.size(), text.size());
  EXPECT_TRUE(read == text);
}

}  // namespace
}  // namespace wi::platform::os
