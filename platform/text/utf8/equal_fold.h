#pragma once
// Text comparison without regard to letter case under Unicode simple case
// folding: two characters match when one folds to the other, so the Kelvin
// sign matches k and the long s matches s, but the dotted capital I matches
// only itself.

#include <string_view>

namespace wi::platform::text::utf8 {

bool EqualFold(std::string_view a, std::string_view b);

}  // namespace wi::platform::text::utf8
