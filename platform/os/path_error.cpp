/*
 * Builds path errors as shared values and sorts them by errno: both tests look for a PathError
 * inside err and compare its code, so the wording of the message never matters.
 */
#include "platform/os/path_error.h"

#include <cerrno>
#include <cstring>
#include <memory>
#include <utility>

namespace wi::platform::os {

PathError::PathError(std::string op, std::string path, int code, std::string reason)
    : op_(std::move(op)), path_(std::move(path)), code_(code), reason_(std::move(reason)) {}

std::string PathError::Error() const {
  // The system's text is looked up only when the message is asked for, and copied out of
  // strerror's own storage.
  return op_ + " " + path_ + ": " + (reason_.empty() ? std::string(std::strerror(code_)) : reason_);
}

error NewPathError(std::string op, std::string path, int code, std::string reason) {
  return std::make_shared<PathError>(std::move(op), std::move(path), code, std::move(reason));
}

bool IsNotExist(const error& err) {
  const auto* path_error = errors::As<PathError>(err);
  return path_error != nullptr && path_error->Code() == ENOENT;
}

bool IsExist(const error& err) {
  const auto* path_error = errors::As<PathError>(err);
  return path_error != nullptr && path_error->Code() == EEXIST;
}

}  // namespace wi::platform::os
