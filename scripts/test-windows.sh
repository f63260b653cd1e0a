#!/usr/bin/env bash
# Builds the Windows programs (scripts/build-windows.sh) and runs the 64-bit
# twin under wine64 against the local HTTPS test service and proxy, beside the
# Linux program (build/, which this script builds when it is missing). The
# 32-bit program cannot run here: this machine's kernel does not execute 32-bit
# code, so it is built and checked (PE header, imports) but not run.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/script-arguments.sh
usage() {
  cat <<USAGE
Usage: bash scripts/test-windows.sh

Builds the Windows programs (scripts/build-windows.sh) and runs the 64-bit
one's tests under wine64 (installing the Debian package wine64 when missing,
with a wine prefix in build-windows/wine-prefix), beside the Linux program in
build/ (built first when missing).
USAGE
}
take_no_arguments "$@"
root=$PWD
source scripts/apt-packages.sh
# A machine that cannot install the packages is told so before anything is built.
require_installer "${windows_packages[@]}" "${wine_packages[@]}"

bash scripts/build-windows.sh

install_packages "${wine_packages[@]}"
wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver64

[ -d build ] || bash scripts/build.sh
cmake --build build -j "$(nproc)" --target wendric-iaas wi_windows_e2e

# wine's own settings: a prefix of ours, no debugger on a crash (it would write
# its report onto standard output), no display, no Mono or Gecko installer.
export WINEPREFIX=$root/build-windows/wine-prefix
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY
trap '"$wineserver" -k >/dev/null 2>&1 || true' EXIT
if [ ! -f "$WINEPREFIX/.ready" ]; then
  rm -rf "$WINEPREFIX"
  timeout 300 "$wine" wineboot -i </dev/null >/dev/null 2>&1
  timeout 120 "$wine" reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\AeDebug' /v Debugger /d '' /f >/dev/null 2>&1
  timeout 120 "$wineserver" -w
  touch "$WINEPREFIX/.ready"
fi

# One wine session for all the runs rather than one started for each: a
# persistent server, and wine's background services started now with their
# output going nowhere (started by a test's run they would hold its pipes open).
"$wineserver" -p
timeout 300 "$wine" wineboot </dev/null >/dev/null 2>&1
# The Windows tests of platform/ (CTest starts them through wine64).
ctest --test-dir build-windows/x86_64 --output-on-failure -j "$(nproc)"
WI_BINARY_DIR=$root/build WI_SOURCE_DIR=$root WI_WINE=$wine \
  WI_WINDOWS_PROGRAM=$root/build-windows/x86_64/wendric-iaas.exe \
  build/tests/windows/wi_windows_e2e
