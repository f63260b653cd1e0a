#pragma once
// Output produced piece by piece and written a batch at a time: the producer
// appends to Pending() and calls Batch() between pieces, so what is held is
// one batch and the piece being made, never the whole output.

#include <cstddef>
#include <string>

#include "platform/io/writer.h"

namespace wi::platform::io {

class BatchedOutput {
 public:
  static constexpr std::size_t kBatch = 64 * 1024;

  explicit BatchedOutput(Writer& target) : target_(&target) {}
  BatchedOutput(const BatchedOutput&) = delete;
  BatchedOutput& operator=(const BatchedOutput&) = delete;

  // The bytes made but not written yet.
  std::string& Pending() { return pending_; }
  // Writes the pending bytes once they fill a batch.
  void Batch() {
    if (pending_.size() >= kBatch) Flush();
  }
  // Writes the pending bytes. Write errors are ignored, and after a failed
  // write nothing more is written: the output stops where a single write of
  // the whole would have stopped.
  void Flush();

 private:
  Writer* target_;
  std::string pending_;
  bool failed_ = false;
};

}  // namespace wi::platform::io
