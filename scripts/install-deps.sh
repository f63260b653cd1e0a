#!/usr/bin/env bash
# Installs every Debian package that building, testing and benchmarking need.
# Safe to run again: apt-get skips what is already there.
set -euo pipefail
packages=(
  build-essential cmake ninja-build pkg-config clang libclang-rt-14-dev
  clang-format
  libcurl4-openssl-dev nlohmann-json3-dev libre2-dev zlib1g-dev libutf8proc-dev libssl-dev
  libcpp-httplib-dev libgtest-dev libgmock-dev openssl hyperfine tmux time lld valgrind
  afl++ python3
)
source "$(dirname "$0")/apt-packages.sh"
install_packages "${packages[@]}"

# The 32-bit x86 build of the tests (scripts/build.sh --i386): Debian's i386
# libraries beside the native ones, and qemu's user-mode emulation for
# kernels that execute no 32-bit code (as root, as CI runs).
i386_packages=(
  gcc-multilib g++-multilib qemu-user-static
  libcurl4-openssl-dev:i386 libre2-dev:i386 zlib1g-dev:i386 libutf8proc-dev:i386 libssl-dev:i386
  libgtest-dev:i386 libgmock-dev:i386 libcpp-httplib-dev:i386
)
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
if ! dpkg --print-foreign-architectures | grep -qx i386; then
  $sudo dpkg --add-architecture i386
  DEBIAN_FRONTEND=noninteractive $sudo apt-get update -qq
fi
install_packages "${i386_packages[@]}"
# An i386 program must start like any other (the tests start the plug-in and
# helpers as programs): binfmt_misc mounted and an i386 entry registered that
# hands it to qemu, unless the kernel runs it itself or an entry exists.
binfmt=/proc/sys/fs/binfmt_misc
if [ ! -e "$binfmt/register" ]; then
  $sudo mount -t binfmt_misc binfmt_misc "$binfmt"
fi
if [ ! -e "$binfmt/qemu-i386" ]; then
  magic='\x7fELF\x01\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x02\x00\x03\x00'
  mask='\xff\xff\xff\xff\xff\xfe\xfe\x00\xff\xff\xff\xff\xff\xff\xff\xff\xfe\xff\xff\xff'
  echo ":qemu-i386:M::$magic:$mask:/usr/bin/qemu-i386-static:FP" | $sudo tee "$binfmt/register" >/dev/null
fi
