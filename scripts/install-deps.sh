#!/usr/bin/env bash
# Installs the Debian packages that building the plug-in and running its demo
# need, and nothing else (scripts/install-test-deps.sh adds what the test
# suite needs). Safe to run again: packages already installed are skipped.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/script-arguments.sh
usage() {
  cat <<USAGE
Usage: bash scripts/install-deps.sh

Installs the Debian packages that building and running the plug-in need
(with apt-get, as root or through sudo): the compiler, CMake and Ninja, the
libraries it links, the local test service's libraries for the demo, and lld,
valgrind and python3 for the program's start-up layout. Packages already
installed are skipped; nothing else on the machine is changed. Without
apt-get and dpkg, or without root or sudo while a package is missing, it
names what it needs and the packages, and ends with status 1.
USAGE
}
take_no_arguments "$@"
source scripts/apt-packages.sh
install_packages "${build_packages[@]}"
