#!/usr/bin/env bash
# Prints the plug-in's start-up and list numbers beside their floors, in one
# run (bench/README.md has them):
#  1. wi_bench: SendMetadata and a failed pre-check, each against `cat` of its
#     own answer, and `instances` with 100 items (table and --json) against
#     curl fetching the same URLs over one kept-alive connection through the
#     same proxy; runs alternate with their reference. Wall time, CPU, peak
#     RSS, requests and the TCP connections the service saw, and the ratios.
#     Then Sanitize's throughput on trace dumps of 100 KB, 1 MB and 10 MB.
#  2. hyperfine: SendMetadata and the failed pre-check against `cat` of their
#     answers, whole process, with the ratio.
#  3. /usr/bin/time: the peak RSS of the same.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/script-arguments.sh
usage() {
  cat <<USAGE
Usage: bash bench/run.sh [BUILD_DIR] [RUNS]

Prints the plug-in's start-up and list figures beside their floors (cat of
the same answer, curl fetching the same URLs), measured side by side in one
run; bench/README.md explains them. BUILD_DIR (default build) must hold the
built wendric-iaas and bench/wi_bench; RUNS (default 20) is the number of
runs of each measurement of wi_bench.
USAGE
}
take_no_options "$@"
[ $# -le 2 ] || usage_error "at most BUILD_DIR and RUNS, got $# arguments"
build="${1:-build}"
runs="${2:-20}"
[[ "$runs" =~ ^[0-9]{1,6}$ ]] && ((10#$runs > 0)) || usage_error "not a number of runs above 0: '$runs'"
plugin="$build/wendric-iaas"
for f in "$plugin" "$build/bench/wi_bench"; do
  [ -x "$f" ] || { echo "run.sh: $f is missing; build the wendric-iaas and wi_bench targets" >&2; exit 2; }
done

echo "machine: $(nproc) CPUs, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ *//'), load: $(cut -d' ' -f1-3 /proc/loadavg)"
echo
"$build/bench/wi_bench" --runs "$runs" "$plugin"

# A configuration folder without a login: SendMetadata needs none, and the
# pre-check of `instances` fails on it before any request.
folder="$(mktemp -d)"
trap 'rm -rf "$folder"' EXIT
mkdir -p "$folder/home" "$folder/config"
echo '{}' > "$folder/config/config.json"
clean_env=(env -i "PATH=/usr/bin:/bin" "HOME=$folder/home" "RUZIRUZIDARE_CONFIG_HOME=$folder/config" "LANG=C")

# The answers, for `cat` to write as the floor.
"${clean_env[@]}" "$plugin" SendMetadata > "$folder/metadata.txt"
"${clean_env[@]}" "$plugin" instances > "$folder/not-logged-in.txt" || true

echo
if command -v hyperfine > /dev/null; then
  "${clean_env[@]}" hyperfine --style basic -N --warmup 5 --runs 100 \
    -n SendMetadata "$plugin SendMetadata" \
    -n "cat of the metadata answer" "cat $folder/metadata.txt"
  echo
  "${clean_env[@]}" hyperfine --style basic -N --warmup 5 --runs 100 -i \
    -n "instances, not logged in" "$plugin instances" \
    -n "cat of its answer" "cat $folder/not-logged-in.txt"
else
  echo "hyperfine is not installed (scripts/install-test-deps.sh installs it)"
fi

echo
peak_rss() {
  # The pre-check failure exits with status 1; only the figure matters here.
  "${clean_env[@]}" /usr/bin/time -f "%M" "$@" 2>&1 >/dev/null | tail -1 || true
}
echo "/usr/bin/time peak RSS, wendric-iaas SendMetadata: $(peak_rss "$plugin" SendMetadata) KiB," \
  "cat of its answer: $(peak_rss cat "$folder/metadata.txt") KiB"
echo "/usr/bin/time peak RSS, wendric-iaas instances (not logged in): $(peak_rss "$plugin" instances) KiB," \
  "cat of its answer: $(peak_rss cat "$folder/not-logged-in.txt") KiB"
