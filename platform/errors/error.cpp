/*
 * Implements error values as shared objects: plain text, a prefix around another error, and a
 * deadline error. Wrapped errors form a chain through Unwrap, which the deadline check follows to
 * its end.
 */
#include "platform/errors/error.h"

namespace wi::platform::errors {
namespace {

class TextError final : public ErrorValue {
 public:
  explicit TextError(std::string text) : text_(std::move(text)) {}
  std::string Error() const override { return text_; }

 private:
  std::string text_;
};

class WrappedError final : public ErrorValue {
 public:
  WrappedError(std::string prefix, error inner) : prefix_(std::move(prefix)), inner_(std::move(inner)) {}
  // Nothing is put between prefix and inner text, so the prefix must bring its own separator. A
  // null inner error leaves just the prefix.
  std::string Error() const override { return prefix_ + (inner_ ? inner_->Error() : std::string()); }
  const ErrorValue* Unwrap() const override { return inner_.get(); }

 private:
  std::string prefix_;
  error inner_;
};

class DeadlineError final : public ErrorValue {
 public:
  std::string Error() const override { return "context deadline exceeded"; }
  bool IsDeadlineExceededKind() const override { return true; }
};

}  // namespace

error New(std::string text) { return std::make_shared<TextError>(std::move(text)); }

error Wrap(std::string prefix, error inner) {
  return std::make_shared<WrappedError>(std::move(prefix), std::move(inner));
}

error DeadlineExceeded() {
  // One instance serves all callers, so repeated calls return the same pointer.
  static const error instance = std::make_shared<DeadlineError>();
  return instance;
}

bool IsDeadlineExceeded(const error& err) {
  // A null error skips the loop and gives false.
  for (const ErrorValue* e = err.get(); e != nullptr; e = e->Unwrap()) {
    if (e->IsDeadlineExceededKind()) return true;
  }
  return false;
}

}  // namespace wi::platform::errors
