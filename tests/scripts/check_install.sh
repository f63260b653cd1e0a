#!/usr/bin/env bash
# cmake --install BUILD --prefix DIR puts a working program at DIR/bin/wendric-iaas.
# Usage: check_install.sh CMAKE BUILD_DIR
set -euo pipefail
cmake=$1 build=$2
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
"$cmake" --install "$build" --prefix "$folder/prefix" >/dev/null
program=$folder/prefix/bin/wendric-iaas
[ -x "$program" ] || { echo "FAIL: no executable at $program" >&2; exit 1; }
mkdir -p "$folder/home" "$folder/config"
answer=$(env -i "PATH=/usr/bin:/bin" "HOME=$folder/home" "RUZIRUZIDARE_CONFIG_HOME=$folder/config" LANG=C \
  "$program" SendMetadata)
[[ "$answer" == '{"Name":"wendric-iaas",'* ]] ||
  { echo "FAIL: the installed program's metadata answer: $answer" >&2; exit 1; }
echo "installed and ran $program"
