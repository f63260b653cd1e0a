#!/usr/bin/env bash
# Installs everything the whole test suite needs (scripts/test.sh runs it),
# after saying what it will change on the machine.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/script-arguments.sh
usage() {
  cat <<USAGE
Usage: bash scripts/install-test-deps.sh

Installs what the whole test suite needs beyond building the plug-in: the
analysis and fuzzing tools, the 32-bit x86 libraries and qemu's user-mode
emulation, the Windows cross-compilers and wine. It first prints what it will
change on this machine, then changes it (with apt-get, as root or through
sudo):
  - installs the Debian packages of those lists that are missing;
  - adds the dpkg architecture i386, when it is not there yet;
  - only when this kernel does not run a 32-bit x86 program itself and no
    handler does: mounts binfmt_misc and registers the handler qemu-i386,
    which runs such programs through qemu-i386-static (remove it with
    'echo -1 > /proc/sys/fs/binfmt_misc/qemu-i386').
It tries a 32-bit program in build-i386/, where the 32-bit tests run. It
changes nothing, says why and ends with status 1 when no program at all
starts there (a noexec file system), and when this machine has no apt-get
and dpkg, or no root or sudo while something is to change (then it names
the packages it would install).
USAGE
}
take_no_arguments "$@"
source scripts/apt-packages.sh

binfmt=/proc/sys/fs/binfmt_misc

all_packages=("${build_packages[@]}" "${test_packages[@]}" "${i386_packages[@]}" "${windows_packages[@]}"
  "${wine_packages[@]}")
require_debian_tools "${all_packages[@]}"
has_i386=0
dpkg --print-foreign-architectures | grep -qx i386 && has_i386=1
# Without the architecture, dpkg knows no i386 package: all of them are missing.
mapfile -t missing < <(missing_packages "${all_packages[@]}" | awk '!seen[$0]++')

# The probes run where the 32-bit test programs run, in build-i386/ (made for
# them when missing, and removed again if still empty), not in a temporary
# folder: /tmp is often mounted noexec, where nothing starts at all.
probe_parent=$PWD/build-i386
made_probe_parent=0
[ -d "$probe_parent" ] || { mkdir -p "$probe_parent"; made_probe_parent=1; }
probes=$(mktemp -d "$probe_parent/.probe.XXXXXX")
remove_probes() {
  rm -rf "$probes"
  if ((made_probe_parent)); then rmdir "$probe_parent" 2>/dev/null || true; fi
}
trap remove_probes EXIT
# A native program that only exits with 0, and a 93-byte static 32-bit x86
# one that does the same.
printf '#!/bin/sh\nexit 0\n' >"$probes/native"
printf '%b' '\x7fELF\x01\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x02\x00\x03\x00\x01\x00\x00\x00' \
  '\x54\x80\x04\x08\x34\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x34\x00\x20\x00\x01\x00\x00\x00' \
  '\x00\x00\x00\x00\x01\x00\x00\x00\x00\x00\x00\x00\x00\x80\x04\x08\x00\x80\x04\x08\x5d\x00\x00\x00' \
  '\x5d\x00\x00\x00\x05\x00\x00\x00\x00\x10\x00\x00\xb8\x01\x00\x00\x00\x31\xdb\xcd\x80' >"$probes/i386"
chmod +x "$probes/native" "$probes/i386"
# When not even the native program starts, the 32-bit one's failure proves
# nothing, and the tests could not run there either.
if ! "$probes/native" 2>/dev/null; then
  echo "install-test-deps.sh: no program starts in $probe_parent (is its file system mounted noexec?)." >&2
  echo "The tests run their programs there; nothing on this machine was changed." >&2
  exit 1
fi

# runs_32_bit: whether a 32-bit x86 program starts here, by the kernel itself
# or through a handler.
runs_32_bit() {
  "$probes/i386" 2>/dev/null
}
native_32_bit=0
runs_32_bit && native_32_bit=1

also=()
((has_i386)) || also+=("add the dpkg architecture i386")
((native_32_bit)) || also+=("register the binfmt_misc handler qemu-i386")
if ((${#missing[@]} || ${#also[@]})); then
  require_root "$(printf '%s and ' "${also[@]}" | sed 's/ and $//')" "${missing[@]}"
fi

echo "What the test suite changes on this machine:"
if ((${#missing[@]})); then
  echo "  - installs ${#missing[@]} Debian packages:"
  printf '%s\n' "${missing[@]}" | xargs | fold -s -w 72 | sed 's/^/      /'
else
  echo "  - installs no Debian package (all are there)"
fi
((has_i386)) || echo "  - adds the dpkg architecture i386"
if ((native_32_bit)); then
  echo "  - registers no binfmt handler (a 32-bit x86 program runs here)"
else
  echo "  - registers the binfmt_misc handler qemu-i386 (this kernel runs no 32-bit x86 program itself)"
fi
echo "  - caches the cross-built Windows libraries in $(windows_cache_folder "$PWD")"
echo "  and, in this checkout, build folders and a wine prefix (build-windows/wine-prefix)."

if ! ((has_i386)); then
  as_root dpkg --add-architecture i386
fi
install_packages "${missing[@]}"

# Asked again: installing qemu-user-static may have registered its own handler.
if ! ((native_32_bit)) && ! runs_32_bit; then
  if [ ! -e "$binfmt/register" ]; then
    as_root mount -t binfmt_misc binfmt_misc "$binfmt"
  fi
  if [ ! -e "$binfmt/qemu-i386" ]; then
    # F: the interpreter is opened now, so that it also serves programs
    # started in other mount namespaces (the tests' sandboxes, containers).
    magic='\x7fELF\x01\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x02\x00\x03\x00'
    mask='\xff\xff\xff\xff\xff\xfe\xfe\x00\xff\xff\xff\xff\xff\xff\xff\xff\xfe\xff\xff\xff'
    echo ":qemu-i386:M::$magic:$mask:/usr/bin/qemu-i386-static:FP" | as_root tee "$binfmt/register" >/dev/null
  fi
  runs_32_bit || {
    echo "install-test-deps.sh: a 32-bit x86 program still does not run here (is $binfmt/qemu-i386 enabled?)" >&2
    exit 1
  }
fi
