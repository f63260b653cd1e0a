#pragma once
// The error of an operating-system call on a path, with the errno value it
// failed with (Windows codes are turned into errno values), so that callers
// can tell the kinds they act on alike on every system.

#include <string>

#include "platform/errors/error.h"

namespace wi::platform::os {

// An operating-system failure on a path ("open /a/b: Permission denied").
// A failure the system has no words for carries its own reason, shown in
// place of the system's text.
class PathError final : public errors::ErrorValue {
 public:
  PathError(std::string op, std::string path, int code, std::string reason = {});
  std::string Error() const override;
  const std::string& Op() const { return op_; }
  const std::string& Path() const { return path_; }
  int Code() const { return code_; }

 private:
  std::string op_;
  std::string path_;
  int code_;
  std::string reason_;
};

error NewPathError(std::string op, std::string path, int code, std::string reason = {});

// Whether err (or what it wraps) says that the path does not exist.
bool IsNotExist(const error& err);
// Whether err (or what it wraps) says that the path exists already.
bool IsExist(const error& err);

}  // namespace wi::platform::os
