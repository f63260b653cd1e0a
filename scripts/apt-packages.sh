# Sourced by the scripts that need Debian packages: the package lists, and
# the functions that install them.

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

# install_packages PACKAGE...: installs those of the packages that are not
# installed yet (as root, or through sudo), without asking.
install_packages() {
  local missing
  mapfile -t missing < <(missing_packages "$@")
  ((${#missing[@]})) || return 0
  as_root env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" </dev/null
}
