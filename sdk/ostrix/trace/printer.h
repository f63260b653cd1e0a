#pragma once
// Trace printers: where the SDK's and the plug-in's diagnostic lines go.

#include <string_view>

#include "platform/errors/error.h"
#include "sdk/ostrix/trace/print_value.h"

namespace wi::sdk::ostrix::trace {

class Printer {
 public:
  virtual ~Printer() = default;
  // The values one after another, a blank between two neighbours when neither is text.
  virtual void Print(const PrintValues& values) = 0;
  // The format filled with the values (see FormatPrintf); values are never read as formats.
  virtual void Printf(std::string_view format, const PrintValues& values = {}) = 0;
  // The values separated by blanks, then a newline.
  virtual void Println(const PrintValues& values) = 0;
};

// A printer that can be closed, its operations in this order. A class that
// is both derives from Printer as well, so that it serves where a Printer is
// asked for.
class PrinterCloser {
 public:
  virtual ~PrinterCloser() = default;
  virtual error Close() = 0;
  virtual void Print(const PrintValues& values) = 0;
  virtual void Printf(std::string_view format, const PrintValues& values = {}) = 0;
  virtual void Println(const PrintValues& values) = 0;
};

// A printer that drops everything.
class NullLogger final : public Printer {
 public:
  void Print(const PrintValues&) override {}
  void Printf(std::string_view, const PrintValues& = {}) override {}
  void Println(const PrintValues&) override {}
};

}  // namespace wi::sdk::ostrix::trace
