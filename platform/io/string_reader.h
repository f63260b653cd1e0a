#pragma once
// A Reader over a fixed text; at its end it reports EndOfInput().

#include <algorithm>
#include <string>

#include "platform/io/reader.h"

namespace wi::platform::io {

class StringReader final : public Reader {
 public:
  explicit StringReader(std::string text) : text_(std::move(text)) {}
  Result<std::size_t> Read(std::span<char> buffer) override {
    if (buffer.empty()) return 0;
    if (position_ >= text_.size()) return errors::Fail(EndOfInput());
    const std::size_t count = std::min(buffer.size(), text_.size() - position_);
    std::copy_n(text_.data() + position_, count, buffer.data());
    position_ += count;
    return count;
  }

 private:
  std::string text_;
  std::size_t position_ = 0;
};

}  // namespace wi::platform::io
