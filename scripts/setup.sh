#!/usr/bin/env bash
# Installs what is needed, builds, and runs the plug-in once as the host CLI would.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
if [ -x build/tests/demo/wi_demo ]; then
  build/tests/demo/wi_demo build/wendric-iaas
else
  build/wendric-iaas SendMetadata
fi
