#!/usr/bin/env bash
# Writes the start-up order list of a wendric-iaas program: the functions that
# start-up runs, in the order of the commands below, then the data objects it
# reads or writes, for the linker to place together (cmake/lean_executable.cmake
# runs it at every build on a twin of the program linked without the list, and
# links the program with what it writes). A command touches only a few hundred
# kilobytes of the executable; grouped, they are faulted in a few blocks
# instead of nearly every block of the image (and, for written data, a few
# pages instead of one page in every few), which also keeps the resident
# memory of a short command small.
# Needs valgrind and python3.
set -euo pipefail
source "$(dirname "$0")/script-arguments.sh"
usage() {
  cat <<USAGE
Usage: bash scripts/startup-order.sh PROGRAM OUTPUT

Writes to OUTPUT the start-up order list of the wendric-iaas program PROGRAM:
the functions and data its start-up commands touch, found by running them
under valgrind, for the linker to place together. The build runs it itself
(cmake/lean_executable.cmake). Needs valgrind, python3, nm and readelf.
USAGE
}
take_no_options "$@"
[ $# -eq 2 ] || usage_error "wants PROGRAM and OUTPUT, got $# arguments"
plugin=$(realpath "$1")
output=$2
[ -x "$plugin" ] || { echo "startup-order.sh: $plugin is missing" >&2; exit 2; }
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
# their sizes, moved by the address valgrind loads a position-independent
# program at (checked: the run must have executed main there).
data_of() {
  {
    env -i "PATH=/usr/bin:/bin" "HOME=$folder/home" "RUZIRUZIDARE_CONFIG_HOME=$folder/config" "LANG=C" \
      valgrind --tool=lackey --trace-mem=yes --log-file="$folder/trace" "$plugin" "$@" > /dev/null 2>&1 || true
    python3 - "$folder/symbols" "$folder/trace" "$base" <<'PY'
import bisect, sys
base = int(sys.argv[3], 16)
starts, ends, names = [], [], []
main = None
for line in open(sys.argv[1]):
    parts = line.split()
    if len(parts) == 4 and parts[2] in "dDbBrRvVu":
        starts.append(base + int(parts[0], 16)); ends.append(base + int(parts[0], 16) + int(parts[1], 16)); names.append(parts[3])
    if len(parts) == 4 and parts[3] == "main":
        main = base + int(parts[0], 16)
order = sorted(range(len(starts)), key=starts.__getitem__)
starts = [starts[i] for i in order]; ends = [ends[i] for i in order]; names = [names[i] for i in order]
seen = set()
ran_main = False
for line in open(sys.argv[2]):
    if line.startswith("I  ") and int(line[3:].split(",")[0], 16) == main:
        ran_main = True
    if line[:1] != " " or line[1:2] not in "LSM":
        continue
    address = int(line[3:].split(",")[0], 16)
    at = bisect.bisect_right(starts, address) - 1
    if at >= 0 and address < ends[at] and at not in seen:
        seen.add(at)
        print(names[at])
if not ran_main:
    sys.exit("startup-order.sh: the program was not loaded where expected")
PY
  } | LC_ALL=C sort -u
}

# Valgrind loads a position-independent program at this address on x86-64.
base=0
if LC_ALL=C readelf -h "$plugin" | grep -q 'Type: *DYN'; then base=108000; fi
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
} | awk '!seen[$0]++ && $0 !~ /^0x/ && $0 !~ /[ ()]/' > "$output.new"
mv "$output.new" "$output"
