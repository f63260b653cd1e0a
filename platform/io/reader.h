#pragma once
// A byte source. End of input is the error EndOfInput(), recognised by identity.

#include <cstddef>
#include <span>

#include "platform/errors/error.h"

namespace wi::platform::io {

class Reader {
 public:
  virtual ~Reader() = default;
  // Reads up to buffer.size() bytes. Zero bytes without an error is a valid result;
  // no more input is the error EndOfInput().
  virtual Result<std::size_t> Read(std::span<char> buffer) = 0;
  // The operating-system file under this reader, or -1 when there is none.
  virtual int FileDescriptor() const { return -1; }
};

// The one end-of-input error ("EOF").
const error& EndOfInput();

bool IsEndOfInput(const error& err);

}  // namespace wi::platform::io
