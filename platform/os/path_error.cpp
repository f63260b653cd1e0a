#include "platform/os/path_error.h"

#include <cerrno>
#include <cstring>
#include <memory>
#include <utility>

namespace wi::platform::os {

PathError::PathError(std::string op, std::string path, int code)
    : op_(std::move(op)), path_(std::move(path)), code_(code) {}

std::string PathError::Error() const { return op_ + " " + path_ + ": " + std::strerror(code_); }

error NewPathError(std::string op, std::string path, int code) {
  return std::make_shared<PathError>(std::move(op), std::move(path), code);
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
