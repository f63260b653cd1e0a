#!/usr/bin/env bash
# Installs every Debian package that building, testing and benchmarking need.
# Safe to run again: apt-get skips what is already there.
set -euo pipefail
packages=(
  build-essential cmake ninja-build pkg-config clang libclang-rt-14-dev
  libcurl4-openssl-dev nlohmann-json3-dev libre2-dev zlib1g-dev libutf8proc-dev libssl-dev
  libcpp-httplib-dev libgtest-dev libgmock-dev openssl hyperfine tmux time lld valgrind
  afl++ python3
)
source "$(dirname "$0")/apt-packages.sh"
install_packages "${packages[@]}"
