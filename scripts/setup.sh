#!/usr/bin/env bash
# Installs what building needs, builds, and runs the plug-in once as the host
# CLI would, against a local test service with sample data (tests/demo),
# showing a few lines of each command's output; then names what to try next.
# The installation and the build write their output to build/setup.log; when
# one of them fails, the end of that log is shown and the script stops with
# its status.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/script-arguments.sh
usage() {
  cat <<USAGE
Usage: bash scripts/setup.sh

Installs the Debian packages that building the plug-in needs
(scripts/install-deps.sh, with apt-get as root or through sudo; nothing the
tests alone need), builds it into build/ (scripts/build.sh), and runs it once
as the host CLI would, against a local test service with sample data. The
output of the installation and the build goes to build/setup.log. Without
apt-get and dpkg, or without root or sudo while a package is missing, it
names what it needs and the packages, and ends with status 1 before any work.
USAGE
}
take_no_arguments "$@"
source scripts/apt-packages.sh
# A machine that cannot install the packages is told so before anything is made.
require_installer "${build_packages[@]}"
mkdir -p build
# Named by its full path, so that it can be opened from wherever the user is.
log=$PWD/build/setup.log
: >"$log"

# quietly WHAT COMMAND...: runs the command with its output added to the log.
quietly() {
  local what=$1 status=0 start=$SECONDS
  shift
  printf '%s ... ' "$what"
  "$@" >>"$log" 2>&1 || status=$?
  if ((status != 0)); then
    echo "failed (status $status)"
    echo "The end of $log:" >&2
    tail -n 30 "$log" >&2
    echo "The whole output is in $log." >&2
    exit "$status"
  fi
  echo "done ($((SECONDS - start)) s)"
}

echo "Output of the installation and the build: $log"
quietly "Installing the Debian packages (scripts/install-deps.sh)" bash scripts/install-deps.sh
quietly "Building into build/ (scripts/build.sh; minutes the first time)" bash scripts/build.sh
echo
build/tests/demo/wi_demo --summary build/wendric-iaas

cat <<'EOF'

Try next:
  build/wendric-iaas SendMetadata         the whole metadata answer (one line of JSON)
  build/wendric-iaas --help               the commands (instances --help: one command's help)
  build/tests/demo/wi_demo                this demo with the whole output of each command
  bash scripts/test.sh                    the whole test suite (also 32-bit, Windows, sanitizers;
                                          it installs more and says what first)
Against the service itself, a command needs a login to the public cloud through the host CLI
(ruziruzidare login) and WCLOUD_TENANT and WCLOUD_TOKEN set; users type ruziruzidare wi COMMAND.
More in README.md.
EOF
