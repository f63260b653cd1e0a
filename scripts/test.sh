#!/usr/bin/env bash
# Builds and runs the whole test suite: the normal build, the 32-bit x86 build
# (the shipped Windows program's architecture, through qemu where the kernel
# runs no 32-bit code), the Windows programs with their tests under wine64,
# then the same tests under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/script-arguments.sh
usage() {
  cat <<USAGE
Usage: bash scripts/test.sh

Installs what the tests need (scripts/install-test-deps.sh, which first says
what it will change on this machine), then builds and runs the whole test
suite: the normal build (build/), the 32-bit x86 build (build-i386/), the
Windows programs with their tests under wine64 (build-windows/), and the
AddressSanitizer and UndefinedBehaviorSanitizer build (build-sanitize/).
It stops at the first stage that fails, with its status.
USAGE
}
take_no_arguments "$@"
bash scripts/install-test-deps.sh
jobs=$(nproc)
bash scripts/build.sh
ctest --test-dir build --output-on-failure -j "$jobs"
bash scripts/build.sh --i386
ctest --test-dir build-i386 --output-on-failure -j "$jobs"
bash scripts/test-windows.sh
bash scripts/build.sh --sanitize
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-sanitize --output-on-failure -j "$jobs"
