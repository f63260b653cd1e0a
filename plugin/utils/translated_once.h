#pragma once
// A command group's table labels, translated through T once, at their first
// use: after start-up has chosen the locale, and only by the commands that
// print a table.

namespace wi::plugin::utils {

// The labels that translate() gives, made by the first call (thread-safe) and
// kept for the process; one set per label type.
template <class LabelSet>
const LabelSet& TranslatedOnce(LabelSet (*translate)()) {
  static const LabelSet labels = translate();
  return labels;
}

}  // namespace wi::plugin::utils
