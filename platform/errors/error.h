#pragma once
// Errors as values: every fallible operation returns an `error` (null on
// success) or a `Result<T>`. Nothing on a normal path throws.

#include <expected>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace wi::platform::errors {

// The one polymorphic error type. Error() gives the text shown to users.
class ErrorValue {
 public:
  virtual ~ErrorValue() = default;
  virtual std::string Error() const = 0;
  // The error this one wraps, if any; used to recognise kinds through wrappers.
  virtual const ErrorValue* Unwrap() const { return nullptr; }
  // True for a request whose deadline or time-out passed.
  virtual bool IsDeadlineExceededKind() const { return false; }
};

using error = std::shared_ptr<const ErrorValue>;

template <class T>
using Result = std::expected<T, error>;

// A plain error with a fixed text (Go's errors.New).
error New(std::string text);

// An error whose text is prefix + inner's text and that unwraps to inner.
error Wrap(std::string prefix, error inner);

// The deadline-exceeded error ("context deadline exceeded").
error DeadlineExceeded();

// Whether err or anything it wraps is a deadline-exceeded error.
bool IsDeadlineExceeded(const error& err);

// Walks the Unwrap chain and returns the first error of type E, or null.
template <class E>
const E* As(const error& err) {
  for (const ErrorValue* e = err.get(); e != nullptr; e = e->Unwrap()) {
    if (auto* typed = dynamic_cast<const E*>(e)) return typed;
  }
  return nullptr;
}

// Shorthand for returning an error from a function that yields Result<T>.
inline std::unexpected<error> Fail(error err) { return std::unexpected<error>(std::move(err)); }
inline std::unexpected<error> Fail(std::string text) { return std::unexpected<error>(New(std::move(text))); }

}  // namespace wi::platform::errors

namespace wi {
using platform::errors::error;
using platform::errors::Result;
}  // namespace wi
