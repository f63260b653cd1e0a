#!/usr/bin/env bash
# Writes cmake/startup_order.txt: the functions of wendric-iaas that start-up
# runs, in the order of the commands below, for the linker to place together
# (cmake/lean_executable.cmake). A command touches only a few hundred
# kilobytes of the executable's code; grouped, they are faulted in a few
# blocks instead of nearly every block of the image.
#
# Run it after changes to the start-up path (a stale list costs speed, not
# correctness: functions it does not name are placed after the ones it does).
# Needs valgrind and a build (bash scripts/build.sh).
# Usage: scripts/startup-order.sh [BUILD_DIR]   (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
plugin="$PWD/$build/wendric-iaas"
[ -x "$plugin" ] || { echo "startup-order.sh: $plugin is missing; build it first" >&2; exit 2; }
command -v valgrind > /dev/null || { echo "startup-order.sh: valgrind is needed" >&2; exit 2; }

folder="$(mktemp -d)"
trap 'rm -rf "$folder"' EXIT
mkdir -p "$folder/home" "$folder/config"
echo '{}' > "$folder/config/config.json"

# Every function of the executable that one run executes (callgrind names
# each one once per object); "'N" marks a recursion level, not a symbol.
functions_of() {
  env -i "PATH=/usr/bin:/bin" "HOME=$folder/home" "RUZIRUZIDARE_CONFIG_HOME=$folder/config" "LANG=C" \
    valgrind --tool=callgrind --demangle=no --compress-strings=no --compress-pos=no \
    --callgrind-out-file="$folder/out" "$plugin" "$@" > /dev/null 2>&1 || true
  awk -v exe="$plugin" '
    /^ob=/ { in_exe = (substr($0, 4) == exe) }
    /^fn=/ && in_exe { name = substr($0, 4); sub(/\047[0-9]+$/, "", name); print name }
  ' "$folder/out"
}

{
  functions_of SendMetadata          # the host asks every plug-in for its metadata
  functions_of instances             # a command refused before any request (no login)
  functions_of --help
  functions_of instances --help
} | awk '!seen[$0]++ && $0 !~ /^0x/ && $0 !~ /[ ()]/' > cmake/startup_order.txt
echo "cmake/startup_order.txt: $(wc -l < cmake/startup_order.txt) functions"
