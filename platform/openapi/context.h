#pragma once
// A request context: an optional deadline and a cancellation flag. A request
// submitted with a context runs under that context alone.

#include <atomic>
#include <memory>
#include <optional>

#include "platform/errors/error.h"
#include "platform/http/request.h"

namespace wi::platform::openapi {

class Context {
 public:
  // A context without deadline that is never cancelled unless Cancel is called.
  static std::shared_ptr<Context> Background();
  // A context that ends at the deadline.
  static std::shared_ptr<Context> WithDeadline(http::Deadline deadline);

  const std::optional<http::Deadline>& Deadline() const { return deadline_; }
  void Cancel() { cancelled_.store(true); }
  // Null while the context is live; "context canceled" once cancelled; the
  // deadline error once its deadline has passed.
  error Err() const;

 private:
  std::optional<http::Deadline> deadline_;
  std::atomic<bool> cancelled_{false};
};

// The error of a cancelled context ("context canceled").
error Canceled();

}  // namespace wi::platform::openapi
