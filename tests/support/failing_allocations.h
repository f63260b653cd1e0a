#pragma once
// Allocation failures on demand for tests of running out of memory. A test
// binary that calls these replaces the global operator new (and delete) with
// a counting one: once armed, the allocation numbered `at` from then on throws
// std::bad_alloc, and with `every_later_one` every allocation after it too.

namespace wi::tests::support {

void FailAllocations(long at, bool every_later_one);
// No allocation fails any more; the count of those since arming.
long StopFailingAllocations();
// Counts allocations from now on without failing any.
void CountAllocations();

}  // namespace wi::tests::support
