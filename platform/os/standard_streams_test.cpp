#include "platform/os/standard_streams.h"

#include <gtest/gtest.h>

#include <cstdio>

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

}  // namespace
}  // namespace wi::platform::os
