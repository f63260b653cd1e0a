/*
 * Replaces the global allocation functions with malloc-based ones that consult a shared counter.
 * Arming resets the counter and sets which allocation fails; stopping disarms it and returns the
 * count.
 */
#include "tests/support/failing_allocations.h"

#include <cstdlib>
#include <new>

namespace {

long allocations = 0;
long fail_at = -1;  // -1: nothing fails
bool fail_every_later_one = false;
bool counting = false;

bool ShouldFail() {
  if (!counting) return false;
  // Numbers start at 0 and failed allocations count too. With fail_at 2, numbers 0 and 1 succeed
  // and 2 fails; 3 onwards fail only if fail_every_later_one is set.
  const long number = allocations++;
  return fail_at >= 0 && (number == fail_at || (fail_every_later_one && number > fail_at));
}

}  // namespace

void* operator new(std::size_t size) {
  if (ShouldFail()) throw std::bad_alloc();
  // malloc(0) may return null, which would look like exhausted memory.
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
// The forms that free what these allocate are replaced too (a sanitizer's
// own would report a mismatch).
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  return ShouldFail() ? nullptr : std::malloc(size == 0 ? 1 : size);
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }

namespace wi::tests::support {

void FailAllocations(long at, bool every_later_one) {
  allocations = 0;
  fail_at = at;
  fail_every_later_one = every_later_one;
  counting = true;
}

void CountAllocations() { FailAllocations(-1, false); }

long StopFailingAllocations() {
  counting = false;
  fail_at = -1;
  return allocations;
}

}  // namespace wi::tests::support
