#pragma once
// Numbers in plain decimal notation with the shortest digits that read back as
// the same double (1e23 gives 100000000000000000000000, 0.1 gives 0.1).

#include <string>

namespace wi::platform::text::format {

// The finite value in plain notation, never with an exponent; "NaN", "+Inf"
// or "-Inf" for the others.
std::string PlainDecimal(double value);

}  // namespace wi::platform::text::format
