#pragma once
// A Writer that keeps everything written to it; tests capture output with it.

#include <mutex>
#include <string>

#include "platform/io/writer.h"

namespace wi::platform::io {

class StringWriter final : public Writer {
 public:
  error Write(std::string_view bytes) override {
    std::lock_guard lock(mutex_);
    text_.append(bytes);
    return nullptr;
  }
  std::string Text() const {
    std::lock_guard lock(mutex_);
    return text_;
  }

 private:
  mutable std::mutex mutex_;
  std::string text_;
};

}  // namespace wi::platform::io
