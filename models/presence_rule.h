#pragma once
// How a model field is held, written, read and validated.

namespace wi::models {

enum class Rule {
  R,      // required: key always written (null when absent); Validate requires presence
  O,      // optional plain value: key left out when "", 0 or false
  OStar,  // optional value that may be absent: key left out only when absent
  N,      // list never left out: absent written as null; no required check
  Os,     // always-present date-time: the zero date-time when never set
};

}  // namespace wi::models
