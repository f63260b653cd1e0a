/*
 * Creates contexts and tells whether they have ended, by checking the flag and the clock at each
 * call; no timer runs.
 */
#include "platform/openapi/context.h"

namespace wi::platform::openapi {

std::shared_ptr<Context> Context::Background() { return std::make_shared<Context>(); }

std::shared_ptr<Context> Context::WithDeadline(http::Deadline deadline) {
  auto context = std::make_shared<Context>();
  context->deadline_ = deadline;
  return context;
}

error Context::Err() const {
  // Cancellation is tested first, so it wins over a deadline that has also passed.
  if (cancelled_.load()) return Canceled();
  if (deadline_ && http::Clock::now() >= *deadline_) return errors::DeadlineExceeded();
  return nullptr;
}

error Canceled() {
  static const error instance = errors::New("context canceled");
  return instance;
}

}  // namespace wi::platform::openapi
