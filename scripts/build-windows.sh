#!/usr/bin/env bash
# Builds the Windows console program from this tree with mingw-w64:
#   build-windows/i686/wendric-iaas.exe    32-bit, the program that is shipped
#   build-windows/x86_64/wendric-iaas.exe  its 64-bit twin, which runs the tests under wine64
# Both are static and import system DLLs only; the script checks that.
#
# Installs the Debian packages it needs (idempotent). RE2, utf8proc and libcurl
# have no mingw package: they are cross-built from Debian's source packages,
# once, into a cache folder that later runs reuse (WI_WINDOWS_CACHE, else
# $XDG_CACHE_HOME/wendric-iaas/windows, else ~/.cache/wendric-iaas/windows,
# else build-windows/cache). Fetching the sources leaves the machine's apt
# set-up alone: a private sources list with a deb-src line for the configured
# Debian mirror and suite.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/script-arguments.sh
usage() {
  cat <<USAGE
Usage: bash scripts/build-windows.sh

Builds the Windows console programs with mingw-w64:
  build-windows/i686/wendric-iaas.exe    the 32-bit program that is shipped
  build-windows/x86_64/wendric-iaas.exe  its 64-bit twin, with the Windows tests
and checks their headers, imports, hardening, manifest and version resource.
Installs the Debian packages it needs when missing (mingw-w64, the mingw zlib)
and cross-builds RE2, utf8proc and libcurl from Debian's source packages into a
cache: WI_WINDOWS_CACHE, else \$XDG_CACHE_HOME/wendric-iaas/windows, else
~/.cache/wendric-iaas/windows, else (with none of them set) build-windows/cache.
WI_WINDOWS_ARCHES chooses the architectures (default: i686 x86_64).
USAGE
}
take_no_arguments "$@"
root=$PWD
jobs=$(nproc)

source scripts/apt-packages.sh
install_packages "${windows_packages[@]}"

cache=$(windows_cache_folder "$root")
# The recipe below and the toolchain files are the cache key: changing them
# rebuilds the libraries.
recipe=$(cat <(sed -n '/^# --- recipe ---$/,/^# --- end of recipe ---$/p' "$0") cmake/mingw*.cmake |
  sha256sum | cut -c1-12)
deps_root=$cache/deps-$recipe
mkdir -p "$cache"
# Two builds at once on one machine share the cache: one fills it, the other waits.
exec 9>"$cache/.lock"
flock 9
# Libraries of earlier recipes are not used again.
find "$cache" -mindepth 1 -maxdepth 1 -name 'deps-*' ! -name "deps-$recipe" -exec rm -rf {} +

# The URI and suite of the configured Debian source, for the private deb-src line.
debian_source() {
  local uri suite
  if [ -f /etc/apt/sources.list.d/debian.sources ]; then
    uri=$(awk '/^URIs:/ {print $2; exit}' /etc/apt/sources.list.d/debian.sources)
    suite=$(awk '/^Suites:/ {print $2; exit}' /etc/apt/sources.list.d/debian.sources)
  fi
  if [ -z "${uri:-}" ] && [ -f /etc/apt/sources.list ]; then
    read -r uri suite < <(awk '$1 == "deb" && $2 !~ /security/ {print $2, $3; exit}' /etc/apt/sources.list)
  fi
  echo "deb-src ${uri:-http://deb.debian.org/debian} ${suite:-bookworm} main"
}

# --- recipe ---
fetch_sources() {
  local src=$cache/sources
  if [ -f "$src/.done" ]; then return; fi
  rm -rf "$src"
  mkdir -p "$src/apt/lists/partial" "$src/apt/cache/archives/partial"
  debian_source >"$src/apt/sources.list"
  local apt=(apt-get -q -o "Dir::Etc::SourceList=$src/apt/sources.list" -o Dir::Etc::SourceParts=/dev/null
    -o "Dir::State::Lists=$src/apt/lists" -o "Dir::Cache=$src/apt/cache")
  # apt's download user could not write into a private folder of root's.
  [ "$(id -u)" -ne 0 ] || apt+=(-o APT::Sandbox::User=root)
  "${apt[@]}" update >/dev/null
  (cd "$src" && "${apt[@]}" source --download-only re2 utf8proc curl >/dev/null)
  for dsc in "$src"/*.dsc; do
    (cd "$src" && dpkg-source --no-check -x "$dsc" >/dev/null)
  done
  # The source package leaves out three generated tables; make them again.
  local re2=("$src"/re2-*/)
  (cd "$re2" && perl re2/make_perl_groups.pl >re2/perl_groups.cc &&
    python3 re2/make_unicode_casefold.py >re2/unicode_casefold.cc &&
    python3 re2/make_unicode_groups.py >re2/unicode_groups.cc)
  touch "$src/.done"
}

# build_library <arch> <name> <source folder> <cmake options...>
build_library() {
  local arch=$1 name=$2 source=$3
  shift 3
  local prefix=$deps_root/$arch work=$cache/work/$arch-$name
  if [ -f "$prefix/.$name" ]; then return; fi
  rm -rf "$work"; mkdir -p "$cache/work"
  cmake -S "$source" -B "$work" -G Ninja -Wno-dev \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-$arch.cmake" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_SHARED_LIBS=OFF -DBUILD_TESTING=OFF "$@" >"$work.log" 2>&1 ||
    { cat "$work.log"; return 1; }
  cmake --build "$work" -j "$jobs" >>"$work.log" 2>&1 && cmake --install "$work" >>"$work.log" 2>&1 ||
    { tail -50 "$work.log"; return 1; }
  rm -rf "$work"
  touch "$prefix/.$name"
}

build_dependencies() {
  local arch=$1 src=$cache/sources triple=$1-w64-mingw32
  build_library "$arch" utf8proc "$(echo "$src"/utf8proc-*/)"
  build_library "$arch" re2 "$(echo "$src"/re2-*/)" -DRE2_BUILD_TESTING=OFF
  build_library "$arch" curl "$(echo "$src"/curl-*/)" \
    -DCURL_USE_SCHANNEL=ON -DCURL_USE_OPENSSL=OFF -DCURL_USE_LIBSSH2=OFF -DUSE_LIBIDN2=OFF \
    -DUSE_NGHTTP2=OFF -DCURL_BROTLI=OFF -DCURL_ZSTD=OFF -DCURL_DISABLE_LDAP=ON -DHTTP_ONLY=ON \
    -DBUILD_CURL_EXE=OFF -DCURL_STATICLIB=ON -DENABLE_MANUAL=OFF \
    -DCURL_ZLIB=ON -DZLIB_INCLUDE_DIR="/usr/$triple/include" -DZLIB_LIBRARY="/usr/$triple/lib/libz.a"
  # The Windows tests run on the 64-bit twin only.
  if [ "$arch" = x86_64 ]; then
    build_library "$arch" googletest /usr/src/googletest -DBUILD_GMOCK=ON -DINSTALL_GTEST=ON
  fi
}
# --- end of recipe ---

# Only the mingw root and the dependency folder are searched; nlohmann/json is
# header-only and reached through a folder holding a link to it, since adding
# /usr/include itself would bring in the glibc headers.
build_program() {
  local arch=$1 out=$root/build-windows/$1
  local embed=$root/build-windows/host/wi_embed_files
  # The message-file embedder runs during the build, so it is built for this machine.
  # It reads message files with the program's own reader (and its UTF-8 check).
  local embed_sources=("$root/platform/i18n/embed/embed_files.cpp" "$root/platform/text/utf8/utf8.cpp")
  local embed_inputs=("${embed_sources[@]}" "$root/platform/i18n/plain_message_reader.h" "$root/platform/i18n/message.h"
    "$root/platform/i18n/prepared_messages.h"
    "$root/platform/text/utf8/utf8.h")
  local stale=0 input
  [ -x "$embed" ] || stale=1
  for input in "${embed_inputs[@]}"; do
    if [ "$input" -nt "$embed" ]; then stale=1; fi
  done
  if ((stale)); then
    mkdir -p "$(dirname "$embed")"
    g++ -std=c++23 -O2 -I"$root" "${embed_sources[@]}" -lz -o "$embed"
  fi
  mkdir -p "$out/host-headers"
  ln -sfn /usr/include/nlohmann "$out/host-headers/nlohmann"
  # The 64-bit twin also builds the Windows tests, which CTest runs under wine64.
  local tests=(-DBUILD_TESTING=OFF) targets=(--target wendric-iaas)
  if [ "$arch" = x86_64 ]; then
    tests=(-DBUILD_TESTING=ON -DCMAKE_CROSSCOMPILING_EMULATOR=/usr/lib/wine/wine64)
    targets=()
  fi
  # A build folder configured against another recipe's libraries keeps their
  # paths in its cache: configure it afresh.
  if [ -f "$out/CMakeCache.txt" ] && grep -o "$cache/deps-[0-9a-f]*" "$out/CMakeCache.txt" | grep -qvx "$deps_root"; then
    rm -f "$out/CMakeCache.txt"
  fi
  WI_WINDOWS_DEPS=$deps_root/$arch cmake -S "$root" -B "$out" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-$arch.cmake" -DCMAKE_BUILD_TYPE=Release \
    "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG" -DWI_WINDOWS_DEPS="$deps_root/$arch" \
    -DWI_HOST_HEADERS="$out/host-headers" -DWI_HOST_EMBED_FILES="$embed" "${tests[@]}" >/dev/null
  cmake --build "$out" -j "$jobs" "${targets[@]}"
}

# The program must be hardened as Windows expects: loadable at a random
# address (with its base relocations), data not executable, aware of terminal
# services, the 64-bit twin relocatable anywhere (high-entropy ASLR), the
# 32-bit program large-address aware; and its functions must carry canaries,
# seen in the stack protector's run time being linked in (its message).
check_hardening() {
  local arch=$1 exe=$2 dump=$3 flag missing=()
  local wanted=(DYNAMIC_BASE NX_COMPAT TERMINAL_SERVICE_AWARE)
  [ "$arch" = x86_64 ] && wanted+=(HIGH_ENTROPY_VA)
  for flag in "${wanted[@]}"; do
    awk '/^DllCharacteristics/ {on = 1; next} on && /^[^[:space:]]/ {on = 0} on {print $1}' <<<"$dump" |
      grep -qx "$flag" || missing+=("$flag")
  done
  if [ "$arch" = i686 ]; then
    awk '/^Characteristics/ {on = 1; next} on && /^[^[:space:]]/ {on = 0} on' <<<"$dump" |
      grep -q "large address aware" || missing+=("large address aware")
  fi
  grep -qE "Entry 5 [0-9a-f]+ 0*[1-9a-f][0-9a-f]* Base Relocation Directory" <<<"$dump" ||
    missing+=("base relocations")
  grep -qa "stack smashing detected" "$exe" || missing+=("stack protector")
  if ((${#missing[@]})); then
    echo "$exe lacks: ${missing[*]}" >&2
    return 1
  fi
  echo "$exe: hardened (${wanted[*]}$([ "$arch" = i686 ] && echo ", large address aware"), base relocations, stack protector)"
}

# The program must be a console program of the right machine that needs no DLL
# beyond those every Windows has.
check_program() {
  local arch=$1 exe=$root/build-windows/$1/wendric-iaas.exe want_format want_machine
  case $arch in
    i686) want_format=pei-i386 want_machine="i386," ;;
    x86_64) want_format=pei-x86-64 want_machine="i386:x86-64," ;;
  esac
  local dump
  dump=$("$arch-w64-mingw32-objdump" -p "$exe")
  grep -q "file format $want_format" <<<"$dump" || { echo "$exe: not $want_format" >&2; return 1; }
  grep -qE "^Subsystem[[:space:]]+0*3[[:space:]]" <<<"$dump" || { echo "$exe: not a console program" >&2; return 1; }
  "$arch-w64-mingw32-objdump" -f "$exe" | grep -q "architecture: $want_machine" ||
    { echo "$exe: not for $want_machine" >&2; return 1; }
  local dlls unexpected
  dlls=$(awk '/DLL Name:/ {print tolower($3)}' <<<"$dump" | sort -u)
  unexpected=$(grep -vxE 'kernel32\.dll|user32\.dll|advapi32\.dll|shell32\.dll|ws2_32\.dll|crypt32\.dll|bcrypt\.dll|secur32\.dll|winmm\.dll|msvcrt\.dll|api-ms-win-.*\.dll' <<<"$dlls" || true)
  if [ -n "$unexpected" ]; then
    echo "$exe imports DLLs that are not part of Windows:" >&2
    echo "$unexpected" >&2
    return 1
  fi
  check_hardening "$arch" "$exe" "$dump"
  echo "$exe: $want_format console program; imports $(tr '\n' ' ' <<<"$dlls")"
}

# The program's papers: an embedded manifest (run as the invoking user, so
# without file and registry virtualization; Windows 7 to 11 supported; long
# paths) and a version resource with the plug-in's name and version as its
# metadata answer gives them. The manifest is UTF-8 text, the version
# resource's strings UTF-16.
check_papers() {
  local exe=$root/build-windows/$1/wendric-iaas.exe version manifest details want
  version=$(sed -n 's/.*metadata\.Version = {\([0-9]*\), \([0-9]*\), \([0-9]*\)};.*/\1.\2.\3/p' \
    plugin/wendric_iaas_cli_plugin.cpp)
  manifest=$(strings -a "$exe")
  for want in 'requestedExecutionLevel level="asInvoker" uiAccess="false"' \
    'supportedOS Id="{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"' 'supportedOS Id="{35138b9a-5d96-4fbd-8e2d-a2440225f93a}"' \
    '>true</longPathAware>'; do
    grep -qF "$want" <<<"$manifest" || { echo "$exe: no manifest with $want" >&2; return 1; }
  done
  details=$(strings -a -e l "$exe")
  for want in "ProductName=wendric-iaas" "OriginalFilename=wendric-iaas.exe" "FileVersion=$version" \
    "ProductVersion=$version"; do
    grep -A1 -xF "${want%%=*}" <<<"$details" | grep -qxF "${want#*=}" ||
      { echo "$exe: the version resource lacks $want" >&2; return 1; }
  done
  echo "$exe: manifest (asInvoker, supported versions, long paths), version resource wendric-iaas $version"
}

fetch_sources
arches=(${WI_WINDOWS_ARCHES:-i686 x86_64})
# The libraries of both architectures build at once: their configure steps
# run one check at a time and would leave the other cores idle.
pids=()
for arch in "${arches[@]}"; do
  build_dependencies "$arch" &
  pids+=($!)
done
for pid in "${pids[@]}"; do
  wait "$pid"
done
for arch in "${arches[@]}"; do
  build_program "$arch"
  check_program "$arch"
  check_papers "$arch"
done
