#!/usr/bin/env bash
# Configures and builds into build/ (-O2, no debug information) or, with
# --sanitize, into build-sanitize/ (AddressSanitizer and UndefinedBehaviorSanitizer,
# light optimisation and line tables so reports name files and lines).
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "${1:-}" = "--sanitize" ]; then
  dir=build-sanitize
  flags=(-DWI_SANITIZE=ON -DCMAKE_BUILD_TYPE=None "-DCMAKE_CXX_FLAGS=-O1 -g1")
else
  dir=build
  # -O2 rather than CMake's -O3: it compiles faster, and the benchmarks and the
  # start-up layout are measured at this level.
  flags=(-DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG")
fi
cmake -S . -B "$dir" -G Ninja "${flags[@]}" >/dev/null
cmake --build "$dir" -j "$(nproc)"
