#!/usr/bin/env bash
# Builds and runs the whole test suite: the normal build, the 32-bit x86 build
# (the shipped Windows program's architecture, through qemu where the kernel
# runs no 32-bit code), the Windows programs with their tests under wine64,
# and the same tests under AddressSanitizer and UndefinedBehaviorSanitizer.
#
# Two lines of work run side by side: the normal and the sanitizer builds with
# their tests here, the 32-bit build with its tests and the Windows programs'
# build in the background, its output held until it ends. Each line leaves
# cores idle at times (downloads, configure checks that run one at a time,
# links, the longest tests at the end of a run), which the other fills. The
# Windows tests run last, on the programs built and the normal build's program.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
jobs=$(nproc)

side_log=$(mktemp)
setsid -w bash -c '
  set -euo pipefail
  bash scripts/build.sh --i386
  ctest --test-dir build-i386 --output-on-failure -j "$1"
  bash scripts/build-windows.sh
' side "$jobs" >"$side_log" 2>&1 &
side=$!
# Whatever ends this script ends the background line too.
trap 'kill -- "-$side" 2>/dev/null || true; rm -f "$side_log"' EXIT

bash scripts/build.sh
ctest --test-dir build --output-on-failure -j "$jobs"
bash scripts/build.sh --sanitize
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-sanitize --output-on-failure -j "$jobs"

echo "== the 32-bit build and its tests, and the Windows programs' build (run beside the above) =="
side_status=0
wait "$side" || side_status=$?
cat "$side_log"
if ((side_status != 0)); then
  echo "the 32-bit or Windows build or tests failed (status $side_status)" >&2
  exit "$side_status"
fi
bash scripts/test-windows.sh
