#!/usr/bin/env bash
# Configures and builds into build/ (-O2, no debug information) or, with
# --sanitize, into build-sanitize/ (AddressSanitizer and UndefinedBehaviorSanitizer,
# light optimisation and line tables so reports name files and lines), or with
# --i386 into build-i386/ (32-bit x86).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/script-arguments.sh
usage() {
  cat <<USAGE
Usage: bash scripts/build.sh [--sanitize | --i386]

Configures and builds the plug-in and its tests with CMake and Ninja:
  (none)       into build/, optimised (-O2); the program is build/wendric-iaas
  --sanitize   into build-sanitize/, under AddressSanitizer and
               UndefinedBehaviorSanitizer
  --i386       into build-i386/, as 32-bit x86 code (needs the i386 packages
               of scripts/install-test-deps.sh)
The packages it needs are installed by scripts/install-deps.sh.
USAGE
}
kind=normal
for argument in "$@"; do
  case $argument in
    -h | --help) usage; exit 0 ;;
    --sanitize | --i386)
      [ "$kind" = normal ] || usage_error "only one of --sanitize and --i386"
      kind=${argument#--}
      ;;
    *) usage_error "unknown argument: '$argument'" ;;
  esac
done
case $kind in
  sanitize)
    dir=build-sanitize
    flags=(-DWI_SANITIZE=ON -DCMAKE_BUILD_TYPE=None "-DCMAKE_CXX_FLAGS=-O1 -g1")
    ;;
  i386)
    # 32-bit x86 (cmake/linux-i386.cmake), the architecture of the shipped
    # Windows program, without the benchmark and the fuzz replays.
    dir=build-i386
    flags=(-DCMAKE_TOOLCHAIN_FILE=cmake/linux-i386.cmake -DWI_LEAN_TESTS=ON -DCMAKE_BUILD_TYPE=Release
      "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG")
    ;;
  normal)
    dir=build
    # -O2 rather than CMake's -O3: it compiles faster, and the benchmarks and the
    # start-up layout are measured at this level.
    flags=(-DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG")
    ;;
esac
cmake -S . -B "$dir" -G Ninja "${flags[@]}" >/dev/null
cmake --build "$dir" -j "$(nproc)"
