#pragma once
// A byte sink. Output of the UI, the trace printer and the tests all goes through this one interface.

#include <string_view>

#include "platform/errors/error.h"

namespace wi::platform::io {

class Writer {
 public:
  virtual ~Writer() = default;
  // Writes all of bytes, or fails.
  virtual error Write(std::string_view bytes) = 0;
  // The operating-system file under this writer, or -1 when there is none.
  virtual int FileDescriptor() const { return -1; }
};

}  // namespace wi::platform::io
