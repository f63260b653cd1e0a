#!/usr/bin/env bash
# Builds the coverage-guided fuzzers (AFL++ with GCC's trace-pc coverage,
# AddressSanitizer and UndefinedBehaviorSanitizer) and runs each one for a
# bounded time.
#
#   scripts/fuzz.sh [SECONDS_PER_TARGET] [TARGET...]
#
# SECONDS_PER_TARGET defaults to 60; TARGET names such as json_parse or
# host_config (default: every harness in tests/fuzz). The build folder is
# build-fuzz (WI_FUZZ_BUILD_DIR chooses another). Findings are kept in
# <build>/findings/<target>/default/{crashes,hangs}; the script ends with
# status 1 when any target saved a crash or a hang, or when afl-fuzz itself
# failed for a target (its log is <build>/findings/<target>.log; the other
# targets still run). Replay one with
#   <build>/tests/fuzz/wi_fuzz_<target> FILE
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/script-arguments.sh
known_targets=()
for harness in tests/fuzz/*_fuzz.cpp; do
  known_targets+=("$(basename "$harness" _fuzz.cpp)")
done
usage() {
  cat <<USAGE
Usage: bash scripts/fuzz.sh [SECONDS_PER_TARGET] [TARGET...]

Builds the coverage-guided fuzzers (AFL++; installs afl++ and the build's
packages when missing) into build-fuzz/ (WI_FUZZ_BUILD_DIR chooses another)
and runs each target for SECONDS_PER_TARGET seconds (default 60). Ends with
status 1 when a target saved a crash or a hang, or when afl-fuzz itself failed
for a target (its log is build-fuzz/findings/<target>.log).
Targets (default: all): ${known_targets[*]}
USAGE
}
seconds=60
targets=()
take_no_options "$@"
if [ $# -gt 0 ]; then
  [[ "$1" =~ ^[0-9]{1,9}$ ]] && ((10#$1 > 0)) || usage_error "not a number of seconds above 0: '$1'"
  seconds=$1
  shift
fi
for argument in "$@"; do
  [[ " ${known_targets[*]} " == *" $argument "* ]] || usage_error "unknown target: '$argument'"
  targets+=("$argument")
done
((${#targets[@]})) || targets=("${known_targets[@]}")

source scripts/apt-packages.sh
install_packages "${build_packages[@]}" afl++
build=${WI_FUZZ_BUILD_DIR:-build-fuzz}
cmake -S . -B "$build" -G Ninja -DWI_FUZZ=ON -DWI_SANITIZE=ON >/dev/null
executables=()
for t in "${targets[@]}"; do executables+=("wi_fuzz_$t"); done
cmake --build "$build" -j "${WI_FUZZ_JOBS:-4}" --target "${executables[@]}"

# afl-fuzz wants the sanitizers to abort on a finding; the harnesses use one
# coverage map of the default size.
export ASAN_OPTIONS=abort_on_error=1:symbolize=0:detect_leaks=0:allocator_may_return_null=1
export UBSAN_OPTIONS=halt_on_error=1:abort_on_error=1:print_stacktrace=1
export AFL_MAP_SIZE=65536
export AFL_SKIP_CPUFREQ=1 AFL_NO_AFFINITY=1 AFL_NO_UI=1 AFL_I_DONT_CARE_ABOUT_MISSING_CRASHES=1
# The configuration harness writes its files in a scratch folder of its own.
export WI_FUZZ_TMPDIR="$PWD/$build/scratch"
mkdir -p "$WI_FUZZ_TMPDIR"

mkdir -p "$build/findings"
found=0
for t in "${targets[@]}"; do
  out="$build/findings/$t"
  rm -rf "$out"
  dict=()
  [ -f "tests/fuzz/dict/$t.dict" ] && dict=(-x "tests/fuzz/dict/$t.dict")
  echo "== $t: fuzzing for $seconds s"
  # -c 0: the same executable also runs in CmpLog mode (comparison operands).
  afl-fuzz -V "$seconds" -m none -t 2000 -c 0 -i "tests/fuzz/corpus/$t" "${dict[@]}" -o "$out" \
    -- "$build/tests/fuzz/wi_fuzz_$t" >"$build/findings/$t.log" 2>&1 </dev/null || {
    echo "afl-fuzz failed for $t; see $build/findings/$t.log" >&2
    found=1
    continue
  }
  stats="$out/default/fuzzer_stats"
  crashes=$(awk -F': *' '$1 ~ /^saved_crashes/ {print $2}' "$stats")
  hangs=$(awk -F': *' '$1 ~ /^saved_hangs/ {print $2}' "$stats")
  execs=$(awk -F': *' '$1 ~ /^execs_done/ {print $2}' "$stats")
  echo "   $execs runs, $crashes crashes, $hangs hangs"
  if ((crashes > 0 || hangs > 0)); then
    found=1
    ls "$out/default/crashes" "$out/default/hangs" 2>/dev/null | grep -v README || true
  fi
done
rm -rf "$WI_FUZZ_TMPDIR"
exit "$found"
