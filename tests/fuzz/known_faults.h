#pragma once
// Allowances for faults that fuzzing found and that are not mended yet, so
// that the harnesses keep finding other faults meanwhile. Each names the
// input under findings/ that shows it; remove the allowance with the fix.

namespace wi_fuzz {

// None at the moment.

}  // namespace wi_fuzz
