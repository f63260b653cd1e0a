#!/usr/bin/env bash
# Configures and builds into build/ (-O2, no debug information) or, with
# --sanitize, into build-sanitize/ (AddressSanitizer and UndefinedBehaviorSanitizer,
# light optimisation and line tables so reports name files and lines), or with
# --i386 into build-i386/ (32-bit x86).
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "${1:-}" = "--sanitize" ]; then
  dir=build-sanitize
  flags=(-DWI_SANITIZE=ON -DCMAKE_BUILD_TYPE=None "-DCMAKE_CXX_FLAGS=-O1 -g1")
elif [ "${1:-}" = "--i386" ]; then
  # 32-bit x86 (cmake/linux-i386.cmake), the architecture of the shipped
  # Windows program, without the benchmark and the fuzz replays.
  dir=build-i386
  flags=(-DCMAKE_TOOLCHAIN_FILE=cmake/linux-i386.cmake -DWI_LEAN_TESTS=ON -DCMAKE_BUILD_TYPE=Release
    "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG")
else
  dir=build
  # -O2 rather than CMake's -O3: it compiles faster, and the benchmarks and the
  # start-up layout are measured at this level.
  flags=(-DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG")
fi
cmake -S . -B "$dir" -G Ninja "${flags[@]}" >/dev/null
cmake --build "$dir" -j "$(nproc)"
