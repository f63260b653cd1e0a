/*
 * Checks when batches reach the target and what happens after a failed write, using a writer that
 * records each call and fails on request.
 */
#include "platform/io/batched_output.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace wi::platform::io {
namespace {

// Records each write; fails those listed.
struct RecordingWriter final : Writer {
  std::vector<std::string> writes;
  std::vector<bool> fails;
  error Write(std::string_view bytes) override {
    writes.emplace_back(bytes);
    // The nth write looks at fails[n - 1], and writes past the end of the list succeed. A failing
    // write has been recorded already, so tests can see that it was tried.
    const bool fail = writes.size() <= fails.size() && fails[writes.size() - 1];
    return fail ? errors::New("write: No space left on device") : nullptr;
  }
};

TEST(BatchedOutputTest, WritesFullBatchesThenTheRest) {
  RecordingWriter target;
  BatchedOutput output(target);
  // One byte short of a batch stays pending. Two more make kBatch + 1, and all of it goes out in
  // one write, since a batch is not cut at the limit.
  output.Pending() += std::string(BatchedOutput::kBatch - 1, 'a');
  output.Batch();
  EXPECT_TRUE(target.writes.empty());
  output.Pending() += "bc";
  output.Batch();
  ASSERT_EQ(target.writes.size(), 1u);
  EXPECT_EQ(target.writes[0].size(), BatchedOutput::kBatch + 1);
  EXPECT_TRUE(output.Pending().empty());
  output.Pending() += "rest";
  output.Flush();
  output.Flush();  // nothing pending: no write
  ASSERT_EQ(target.writes.size(), 2u);
  EXPECT_EQ(target.writes[1], "rest");
}

// A single write of the whole stops at its first failure; so do the batches.
TEST(BatchedOutputTest, NothingIsWrittenAfterAFailedWrite) {
  RecordingWriter target;
  // The second write fails, so "two" is still recorded, but "three" is dropped without reaching
  // the target.
  target.fails = {false, true};
  BatchedOutput output(target);
  for (const char* piece : {"one", "two", "three"}) {
    output.Pending() += piece;
    output.Flush();
  }
  EXPECT_EQ(target.writes, (std::vector<std::string>{"one", "two"}));
}

}  // namespace
}  // namespace wi::platform::io
