#pragma once
// A std::ostream over a Writer, so code written for iostreams (the
// command-line framework's help and usage texts) prints through the same
// writer as everything else and its bytes keep their order with the rest.

#include <ostream>
#include <streambuf>
#include <string>

#include "platform/io/writer.h"

namespace wi::platform::io {

class WriterStreamBuf final : public std::streambuf {
 public:
  explicit WriterStreamBuf(Writer& writer) : writer_(writer) {}
  ~WriterStreamBuf() override { sync(); }

 protected:
  int_type overflow(int_type ch) override;
  std::streamsize xsputn(const char* s, std::streamsize n) override;
  int sync() override;

 private:
  Writer& writer_;
  std::string pending_;
};

class WriterStream final : public std::ostream {
 public:
  explicit WriterStream(Writer& writer) : std::ostream(nullptr), buffer_(writer) { rdbuf(&buffer_); }

 private:
  WriterStreamBuf buffer_;
};

}  // namespace wi::platform::io
