/*
 * Passes the text on unchanged; the splitting itself is done by SplitAtWhiteSpace.
 */
#include "plugin/utils/words.h"

#include "platform/text/utf8/white_space.h"

namespace wi::plugin::utils {

std::vector<std::string> SplitWords(std::string_view text) { return platform::text::utf8::SplitAtWhiteSpace(text); }

}  // namespace wi::plugin::utils
