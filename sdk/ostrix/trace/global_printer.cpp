/*
 * Holds the printer in a function-local static, made on the first call, and swaps it atomically; a
 * caller's own pointer keeps a replaced printer alive while in use.
 */
#include "sdk/ostrix/trace/global_printer.h"

#include <atomic>

namespace wi::sdk::ostrix::trace {
namespace {

std::atomic<std::shared_ptr<Printer>>& Current() {
  static std::atomic<std::shared_ptr<Printer>> current{std::make_shared<NullLogger>()};
  return current;
}

}  // namespace

std::shared_ptr<Printer> GlobalPrinter() { return Current().load(); }

void SetGlobalPrinter(std::shared_ptr<Printer> printer) {
  if (!printer) printer = std::make_shared<NullLogger>();
  Current().store(std::move(printer));
}

}  // namespace wi::sdk::ostrix::trace
