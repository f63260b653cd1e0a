#pragma once
// A trace with its clock readings taken out, so that the traces of two runs
// compare.

#include <regex>
#include <string>

namespace wi::tests::e2e {

// The trace with the dumps' times ("[2026-…]") and the elapsed milliseconds
// replaced by fixed text.
inline std::string WithoutTimes(const std::string& text) {
  static const std::regex time(R"(\[\d{4}-\d\d-\d\dT[^\]]*\])");
  static const std::regex elapsed(R"(Elapsed: \d+ms)");
  return std::regex_replace(std::regex_replace(text, time, "[time]"), elapsed, "Elapsed: -ms");
}

}  // namespace wi::tests::e2e
