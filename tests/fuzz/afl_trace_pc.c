// Edge coverage for the coverage-guided fuzz build. GCC's
// -fsanitize-coverage=trace-pc calls __sanitizer_cov_trace_pc at the start of
// every basic block; this turns the caller's address into a block id and
// counts the edge from the previous block in the fuzzer's shared coverage map
// (__afl_area_ptr, set up by the fuzzer's run-time object). Without that
// object the pointer is null and nothing is counted, so instrumented
// libraries still link into ordinary executables.

#include <stdint.h>

#define WI_COVERAGE_MAP_SIZE (1u << 16)  // the fuzzer's default map size

extern uint8_t* __afl_area_ptr __attribute__((weak));

static __thread uint32_t previous_block;

void __sanitizer_cov_trace_pc(void) {
  if (!&__afl_area_ptr) return;
  uint8_t* map = __afl_area_ptr;
  if (!map) return;
  uintptr_t pc = (uintptr_t)__builtin_return_address(0);
  uint32_t block = (uint32_t)((pc ^ (pc >> 15)) * 0x9E3779B1u) >> 16;
  map[(block ^ previous_block) & (WI_COVERAGE_MAP_SIZE - 1)]++;
  previous_block = block >> 1;
}

// trace-cmp calls. AFL++'s run-time object records the integer comparisons
// for CmpLog; these weak stand-ins let instrumented libraries link without it.
// GCC also reports floating-point comparisons, which AFL++ does not take.
#define WI_IGNORED_CMP(name, type)                  \
  __attribute__((weak)) void name(type a, type b) { \
    (void)a;                                        \
    (void)b;                                        \
  }
WI_IGNORED_CMP(__sanitizer_cov_trace_cmp1, uint8_t)
WI_IGNORED_CMP(__sanitizer_cov_trace_cmp2, uint16_t)
WI_IGNORED_CMP(__sanitizer_cov_trace_cmp4, uint32_t)
WI_IGNORED_CMP(__sanitizer_cov_trace_cmp8, uint64_t)
WI_IGNORED_CMP(__sanitizer_cov_trace_const_cmp1, uint8_t)
WI_IGNORED_CMP(__sanitizer_cov_trace_const_cmp2, uint16_t)
WI_IGNORED_CMP(__sanitizer_cov_trace_const_cmp4, uint32_t)
WI_IGNORED_CMP(__sanitizer_cov_trace_const_cmp8, uint64_t)
WI_IGNORED_CMP(__sanitizer_cov_trace_cmpf, float)
WI_IGNORED_CMP(__sanitizer_cov_trace_cmpd, double)

__attribute__((weak)) void __sanitizer_cov_trace_switch(uint64_t value, uint64_t* cases) {
  (void)value;
  (void)cases;
}
