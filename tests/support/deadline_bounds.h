#pragma once
// The bounds of deadline tests on a shared, slow machine.

#include <chrono>

namespace wi::tests::support {

// A reply delayed this long comes far later than any deadline a test sets
// (the test service cuts the wait short when it stops).
inline constexpr std::chrono::seconds kSilentReplyDelay{120};

// Waiting for a test's deadline takes less than this, however busy the
// machine; the test checks the lower bound (the deadline was honoured) itself.
inline constexpr std::chrono::seconds kFarAboveAnyDeadline{60};

}  // namespace wi::tests::support
