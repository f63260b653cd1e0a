# Sourced by the scripts that need Debian packages: the package lists, and
# the functions that install them or say why this machine cannot.

# Building the plug-in and running its demo (scripts/setup.sh): the compiler,
# the libraries, the test service's libraries, and lld, valgrind and python3
# for the start-up layout of the program.
build_packages=(
  build-essential cmake ninja-build pkg-config
  libcurl4-openssl-dev nlohmann-json3-dev libre2-dev zlib1g-dev libutf8proc-dev libssl-dev
  libcpp-httplib-dev libgtest-dev libgmock-dev openssl lld valgrind python3
)
# What only the test suite, the fuzzers and the benchmarks add.
test_packages=(clang libclang-rt-14-dev clang-format hyperfine tmux time curl afl++)
# The 32-bit x86 build of the tests: Debian's i386 libraries beside the
# native ones (the dpkg architecture i386), and qemu's user-mode emulation.
i386_packages=(
  gcc-multilib g++-multilib qemu-user-static
  libcurl4-openssl-dev:i386 libre2-dev:i386 zlib1g-dev:i386 libutf8proc-dev:i386 libssl-dev:i386
  libgtest-dev:i386 libgmock-dev:i386 libcpp-httplib-dev:i386
)
# The Windows programs (scripts/build-windows.sh) and their tests under wine.
windows_packages=(
  g++-mingw-w64-i686-posix g++-mingw-w64-x86-64-posix libz-mingw-w64-dev
  cmake ninja-build g++ zlib1g-dev dpkg-dev perl python3 unicode-data nlohmann-json3-dev googletest
)
wine_packages=(wine64)

# windows_cache_folder ROOT: where scripts/build-windows.sh keeps the
# cross-built Windows libraries (ROOT is the checkout).
windows_cache_folder() {
  if [ -n "${WI_WINDOWS_CACHE:-}" ]; then
    echo "$WI_WINDOWS_CACHE"
  elif [ -n "${XDG_CACHE_HOME:-}" ] || [ -n "${HOME:-}" ]; then
    echo "${XDG_CACHE_HOME:-$HOME/.cache}/wendric-iaas/windows"
  else
    echo "$1/build-windows/cache"
  fi
}

# missing_packages PACKAGE...: prints those of the packages that are not
# installed, one a line.
missing_packages() {
  local p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || echo "$p"
  done
}

# as_root COMMAND...: runs the command as root, through sudo unless this is root.
as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# cannot_install NEED ALSO PACKAGE...: says on standard error that changing
# this machine takes NEED, which Debian packages the script would install,
# what else it would change (ALSO, may be empty) and where building without
# the scripts is described; then ends the script with status 1.
cannot_install() {
  local need=$1 also=$2
  shift 2
  {
    echo "$(basename "$0"): cannot set up this machine: that takes $need."
    if (($#)); then
      echo "The Debian packages it would install:"
      printf '%s\n' "$@" | awk '!seen[$0]++' | xargs | fold -s -w 72 | sed 's/^/    /'
    fi
    [ -z "$also" ] || echo "It would also $also."
    echo "Have them installed another way (by root, or under another system's own names),"
    echo "then build as DEVELOPING.md describes (\"Builds and build folders\": scripts/build.sh,"
    echo "or cmake itself)."
  } >&2
  exit 1
}

# require_debian_tools PACKAGE...: ends the script (cannot_install, naming the
# packages) unless Debian's apt-get and dpkg are here.
require_debian_tools() {
  local tool
  for tool in apt-get dpkg dpkg-query; do
    command -v "$tool" >/dev/null ||
      cannot_install "Debian's apt-get and dpkg, and this machine has no $tool" "" "$@"
  done
}

# require_root ALSO PACKAGE...: ends the script (cannot_install) unless it
# runs as root or sudo is here.
require_root() {
  [ "$(id -u)" -eq 0 ] || command -v sudo >/dev/null ||
    cannot_install "root or sudo, and this runs as user $(id -u) without sudo" "$@"
}

# require_installer PACKAGE...: ends the script (cannot_install) unless this
# machine can install those of the packages that are missing: Debian's tools,
# and root or sudo when any is missing.
require_installer() {
  local missing
  require_debian_tools "$@"
  mapfile -t missing < <(missing_packages "$@")
  ((${#missing[@]} == 0)) || require_root "" "${missing[@]}"
}

# install_packages PACKAGE...: installs those of the packages that are not
# installed yet (as root, or through sudo), without asking; says what it
# needs and ends the script with status 1 when it cannot.
install_packages() {
  local missing
  require_debian_tools "$@"
  mapfile -t missing < <(missing_packages "$@")
  ((${#missing[@]})) || return 0
  require_root "" "${missing[@]}"
  as_root env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" </dev/null
}
