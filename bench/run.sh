#!/usr/bin/env bash
# Prints the plug-in's start-up and list numbers (bench/README.md has them):
#  1. wi_bench: SendMetadata, a failed pre-check, and `instances` with 100
#     items (table and --json) against the local test service behind the proxy;
#     wall time, CPU, peak RSS, requests and TCP connections.
#  2. hyperfine: SendMetadata and the failed pre-check, whole process.
#  3. /usr/bin/time -v: the peak RSS of the same two.
# Usage: bench/run.sh [BUILD_DIR] [RUNS]   (defaults: build, 20)
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
runs="${2:-20}"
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

echo
if command -v hyperfine > /dev/null; then
  "${clean_env[@]}" hyperfine --style basic -N --warmup 5 --runs 50 -i \
    -n SendMetadata "$plugin SendMetadata" \
    -n "instances, not logged in" "$plugin instances"
  if command -v curl > /dev/null; then
    echo
    echo "reference: the curl tool, which loads the same libcurl and its libraries"
    "${clean_env[@]}" hyperfine --style basic -N --warmup 5 --runs 50 "curl --version"
  fi
else
  echo "hyperfine is not installed (scripts/install-deps.sh installs it)"
fi

echo
for args in "SendMetadata" "instances"; do
  # The pre-check failure exits with status 1; only the figure matters here.
  rss=$("${clean_env[@]}" /usr/bin/time -f "%M" "$plugin" $args 2>&1 >/dev/null | tail -1 || true)
  echo "/usr/bin/time -v peak RSS, wendric-iaas $args: ${rss} KiB"
done
