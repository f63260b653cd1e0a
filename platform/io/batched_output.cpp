/*
 * Hands the pending bytes to the target in one write, then empties the buffer even after a
 * failure, so it cannot grow without end.
 */
#include "platform/io/batched_output.h"

namespace wi::platform::io {

void BatchedOutput::Flush() {
  if (!failed_ && !pending_.empty() && target_->Write(pending_)) failed_ = true;
  pending_.clear();
}

}  // namespace wi::platform::io
