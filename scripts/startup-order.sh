#!/usr/bin/env bash
# Writes cmake/startup_order.txt: the functions of wendric-iaas that start-up
# runs, in the order of the commands below, then the data objects it reads or
# writes, for the linker to place together (cmake/lean_executable.cmake). A
# command touches only a few hundred kilobytes of the executable; grouped,
# they are faulted in a few blocks instead of nearly every block of the image
# (and, for written data, a few pages instead of one page in every few).
#
# Run it after changes to the start-up path (a stale list costs speed, not
# correctness: functions it does not name are placed after the ones it does).
# Needs valgrind, python3 and a build (bash scripts/build.sh).
# Usage: scripts/startup-order.sh [BUILD_DIR]   (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
plugin="$PWD/$build/wendric-iaas"
[ -x "$plugin" ] || { echo "startup-order.sh: $plugin is missing; build it first" >&2; exit 2; }
for tool in valgrind python3 nm readelf; do
  command -v "$tool" > /dev/null || { echo "startup-order.sh: $tool is needed" >&2; exit 2; }
done

folder="$(mktemp -d)"
trap 'rm -rf "$folder"' EXIT
mkdir -p "$folder/home" "$folder/config"
echo '{}' > "$folder/config/config.json"

# Every function of the executable that one run executes (callgrind names
# each one once per object); "'N" marks a recursion level, not a symbol.
# Each run's names are sorted, so that the list changes only with the code.
functions_of() {
  env -i "PATH=/usr/bin:/bin" "HOME=$folder/home" "RUZIRUZIDARE_CONFIG_HOME=$folder/config" "LANG=C" \
    valgrind --tool=callgrind --demangle=no --compress-strings=no --compress-pos=no \
    --callgrind-out-file="$folder/out" "$plugin" "$@" > /dev/null 2>&1 || true
  awk -v exe="$plugin" '
    /^ob=/ { in_exe = (substr($0, 4) == exe) }
    /^fn=/ && in_exe { name = substr($0, 4); sub(/\047[0-9]+$/, "", name); print name }
  ' "$folder/out" | LC_ALL=C sort -u
}

# Every data object of the executable that one run reads or writes: the
# addresses of every access (lackey), mapped to the objects nm lists with
# their sizes (the program is linked position-dependent, so addresses are
# those of the file).
data_of() {
  {
    env -i "PATH=/usr/bin:/bin" "HOME=$folder/home" "RUZIRUZIDARE_CONFIG_HOME=$folder/config" "LANG=C" \
      valgrind --tool=lackey --trace-mem=yes --log-file="$folder/trace" "$plugin" "$@" > /dev/null 2>&1 || true
    python3 - "$folder/symbols" "$folder/trace" <<'PY'
import bisect, sys
starts, ends, names = [], [], []
for line in open(sys.argv[1]):
    parts = line.split()
    if len(parts) == 4 and parts[2] in "dDbBrRvVu":
        starts.append(int(parts[0], 16)); ends.append(int(parts[0], 16) + int(parts[1], 16)); names.append(parts[3])
order = sorted(range(len(starts)), key=starts.__getitem__)
starts = [starts[i] for i in order]; ends = [ends[i] for i in order]; names = [names[i] for i in order]
seen = set()
for line in open(sys.argv[2]):
    if line[:1] != " " or line[1:2] not in "LSM":
        continue
    address = int(line[3:].split(",")[0], 16)
    at = bisect.bisect_right(starts, address) - 1
    if at >= 0 and address < ends[at] and at not in seen:
        seen.add(at)
        print(names[at])
PY
  } | LC_ALL=C sort -u
}

# Data addresses are mapped as they stand: a position-independent build
# (without lld) would be loaded elsewhere.
if ! LC_ALL=C readelf -h "$plugin" | grep -q 'Type: *EXEC'; then
  echo "startup-order.sh: $plugin is position-independent; build with lld (scripts/install-deps.sh)" >&2
  exit 2
fi
nm -S --defined-only "$plugin" > "$folder/symbols"
{
  functions_of SendMetadata          # the host asks every plug-in for its metadata
  functions_of instances             # a command refused before any request (no login)
  functions_of --help
  functions_of instances --help
  data_of SendMetadata
  data_of instances
  data_of --help
  data_of instances --help
} | awk '!seen[$0]++ && $0 !~ /^0x/ && $0 !~ /[ ()]/' > cmake/startup_order.txt
echo "cmake/startup_order.txt: $(wc -l < cmake/startup_order.txt) symbols"
