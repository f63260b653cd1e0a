#!/usr/bin/env bash
# Reads a built Linux program's headers as a security reviewer would and fails
# when one of the protections cmake/hardening.cmake asks for is missing:
#   position-independent, full RELRO (GNU_RELRO and immediate binding),
#   non-executable stack, canaries (__stack_chk_fail called), checked copies
#   (a __*_chk function called that none of the system's static archives
#   linked in calls; not under the sanitizers, which check those calls
#   themselves), and, for every translation unit of ours (the compiler records
#   each one's options), the strong stack protector, stack probes and CET.
# The program as a whole carries no CET marking: Debian 12's start files and
# static archives are built without it, and the linker marks a program only
# when every part of it is.
# Usage: check_linux_program.sh [--without-fortify] PROGRAM [SYSTEM_ARCHIVE...]
set -uo pipefail
fortify=1
if [ "${1:-}" = --without-fortify ]; then
  fortify=0
  shift
fi
program=$1
shift
export LC_ALL=C
missing=()
lacks() { missing+=("$1"); }

header=$(readelf -h "$program") || exit 2
dynamic=$(readelf -d "$program") || exit 2
segments=$(readelf -lW "$program") || exit 2
imports=$(readelf --dyn-syms -W "$program" | awk '$7 == "UND" {sub(/@.*/, "", $8); print $8}') || exit 2

grep -q 'Type: *DYN' <<<"$header" || lacks "position-independent (ELF type DYN)"
grep -Eq 'FLAGS_1.*Flags:.* PIE' <<<"$dynamic" || lacks "position-independent (DF_1_PIE)"
grep -q 'GNU_RELRO' <<<"$segments" || lacks "RELRO segment"
grep -Eq '\(FLAGS\).* BIND_NOW|FLAGS_1.*Flags:.* NOW' <<<"$dynamic" || lacks "immediate binding (-z now)"
awk '$1 == "GNU_STACK" {found = 1; if ($7 ~ /E/) executable = 1} END {exit !found || executable}' <<<"$segments" ||
  lacks "non-executable stack"
grep -qx '__stack_chk_fail' <<<"$imports" || lacks "stack protector (__stack_chk_fail)"
if ((fortify)); then
  theirs=$(for archive in "$@"; do nm -u "$archive" 2>/dev/null; done | awk '{print $NF}' | sort -u)
  grep -Eqx '__[a-z0-9_]+_chk' <<<"$(grep -vxF -e __stack_chk_fail ${theirs:+-f <(echo "$theirs")} <<<"$imports")" ||
    lacks "FORTIFY_SOURCE (a __*_chk call of our own)"
fi

# Each distinct set of compiler options of our code, as recorded by
# -frecord-gcc-switches; the static archives of the system record none.
switches=$(readelf -p .GCC.command.line "$program" 2>/dev/null | grep -E '^ *\[' | sed 's/^ *\[ *[0-9a-f]*\] *//')
if [ -z "$switches" ]; then
  lacks "the compiler's record of our options (.GCC.command.line)"
else
  for option in -fstack-protector-strong -fstack-clash-protection -fcf-protection; do
    if grep -vqE -- "(^| )$option(=full)?( |$)" <<<"$switches"; then
      lacks "$option in every unit"
    fi
  done
fi

if ((${#missing[@]})); then
  printf '%s lacks:\n' "$program" >&2
  printf '  %s\n' "${missing[@]}" >&2
  exit 1
fi
echo "$program: position-independent, full RELRO, NX, stack protector, $( ((fortify)) && echo 'FORTIFY, ')stack-clash and CET"
