#!/usr/bin/env bash
# Runs the scripts a person runs from a copy of them, with the commands that
# change the machine or build (apt-get, dpkg, mount, cmake, ...) replaced by
# stubs that note each call:
#  - each answers --help and -h with its usage on standard output, status 0;
#  - each refuses an argument it does not know with its usage on standard
#    error, status 2;
#  - neither calls a stub nor leaves a file behind;
#  - set-up asks for no package that only the tests need, adds no dpkg
#    architecture, mounts nothing, and names its log by a full path when a
#    step fails;
#  - the test command's installation says what it will change before it
#    changes anything;
#  - on a machine without Debian's apt-get and dpkg, or as a user without
#    root or sudo, each script that installs says what it needs and which
#    packages, and ends with status 1 before any work;
#  - the 32-bit probe is not fooled by a temporary folder mounted noexec, and
#    a build folder where nothing starts stops the test command's installation
#    before it changes anything.
# Usage: check_scripts.sh SOURCE_DIR
set -uo pipefail
source_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# A copy of the scripts in a checkout of their own, so that any file a script
# writes shows there.
checkout=$work/checkout
mkdir -p "$checkout/scripts" "$checkout/bench" "$checkout/tests/fuzz"
cp "$source_dir"/scripts/*.sh "$checkout/scripts/"
cp "$source_dir/bench/run.sh" "$checkout/bench/"
cp "$source_dir"/tests/fuzz/*_fuzz.cpp "$checkout/tests/fuzz/"
before=$(cd "$checkout" && find . | sort)

stubs=$work/stubs calls=$work/calls
mkdir -p "$stubs"
for command in apt-get sudo dpkg dpkg-query mount tee cmake ctest ninja afl-fuzz valgrind g++ gcc wine64; do
  cat >"$stubs/$command" <<STUB
#!/bin/sh
echo "$command \$*" >>"$calls"
echo "STUB $command \$*" >&2
case "$command" in
  sudo) exec "\$@" ;;
  tee) cat >/dev/null ;;
  dpkg-query | cmake | ctest) exit 1 ;;
esac
exit 0
STUB
  chmod +x "$stubs/$command"
done
export PATH="$stubs:$PATH"
# A script that did work anyway would keep its caches here.
export HOME=$work/home XDG_CACHE_HOME=$work/cache WI_WINDOWS_CACHE=$work/cache/windows

# Every script a person runs: those of scripts/ but the sourced helpers.
scripts=()
for script in "$checkout"/scripts/*.sh; do
  head -1 "$script" | grep -q '^#!' && scripts+=("scripts/$(basename "$script")")
done
scripts+=(bench/run.sh)
((${#scripts[@]} >= 9)) || fail "found only ${#scripts[@]} scripts: ${scripts[*]}"

for script in "${scripts[@]}"; do
  for help in --help -h; do
    : >"$calls"
    out=$(cd /tmp && bash "$checkout/$script" "$help" 2>"$work/err")
    status=$?
    [ "$status" -eq 0 ] || fail "$script $help: status $status"
    [[ "$out" == "Usage: "* ]] || fail "$script $help: standard output does not start with its usage: $out"
    [ ! -s "$work/err" ] || fail "$script $help: wrote to standard error: $(cat "$work/err")"
    [ ! -s "$calls" ] || fail "$script $help: did work: $(cat "$calls")"
  done
  for unknown in --no-such-option --sanitise; do
    : >"$calls"
    out=$(cd /tmp && bash "$checkout/$script" "$unknown" 2>"$work/err")
    status=$?
    [ "$status" -eq 2 ] || fail "$script $unknown: status $status, not 2"
    [ -z "$out" ] || fail "$script $unknown: wrote to standard output: $out"
    grep -q "^Usage: " "$work/err" || fail "$script $unknown: no usage on standard error: $(cat "$work/err")"
    grep -qF -- "$unknown" "$work/err" || fail "$script $unknown: the refusal does not name the argument"
    [ ! -s "$calls" ] || fail "$script $unknown: did work before refusing: $(cat "$calls")"
  done
done
after=$(cd "$checkout" && find . | sort)
[ "$before" = "$after" ] || fail "the scripts left files behind: $(diff <(echo "$before") <(echo "$after") | grep '^>')"

# Set-up on a machine without the packages (every dpkg-query says missing;
# the build's cmake fails).
: >"$calls"
out=$(cd /tmp && bash "$checkout/scripts/setup.sh" 2>&1)
status=$?
[ "$status" -ne 0 ] || fail "setup.sh succeeded with a failing build"
install=$(grep '^apt-get .*install' "$calls")
[ -n "$install" ] || fail "setup.sh installed nothing on a machine without the packages: $(cat "$calls")"
for test_only in ':i386' qemu wine mingw afl clang; do
  ! grep -q -- "$test_only" <<<"$install" || fail "setup.sh asks for a package only the tests need ($test_only): $install"
done
! grep -qE '^dpkg .*--add-architecture|^mount ' "$calls" ||
  fail "setup.sh changes more than the packages: $(grep -E '^dpkg .*--add-architecture|^mount ' "$calls")"
log=$checkout/build/setup.log
grep -qF "The whole output is in $log." <<<"$out" || fail "setup.sh does not name its log by its full path: $out"
[ -f "$log" ] || fail "setup.sh names a log that is not there: $log"

# The test command's installation: what it changes comes first.
: >"$calls"
out=$(cd /tmp && bash "$checkout/scripts/install-test-deps.sh" 2>&1)
reference_status=$? reference=$out
plan_line=$(grep -n "^What the test suite changes on this machine:" <<<"$out" | head -1 | cut -d: -f1)
change_line=$(grep -nE "^STUB (dpkg --add-architecture|apt-get|mount)" <<<"$out" | head -1 | cut -d: -f1)
[ -n "$plan_line" ] || fail "install-test-deps.sh does not say what it changes: $out"
[ -n "$change_line" ] || fail "install-test-deps.sh installs nothing on a machine without the packages: $out"
if [ -n "$plan_line" ] && [ -n "$change_line" ] && ((plan_line > change_line)); then
  fail "install-test-deps.sh changes the machine before it says so: $out"
fi
for named in "adds the dpkg architecture i386" "qemu-user-static" "libcurl4-openssl-dev:i386" "wine64" "afl++"; do
  grep -qF -- "$named" <<<"$out" || fail "install-test-deps.sh does not name '$named' among its changes: $out"
done


# without_commands FOLDER NAME...: fills FOLDER with links to every command of
# PATH but the named ones (earlier folders of PATH win): the PATH of a machine
# that lacks them.
without_commands() {
  local folder=$1 dir command i dirs
  shift
  mkdir -p "$folder"
  IFS=: read -ra dirs <<<"$PATH"
  for ((i = ${#dirs[@]} - 1; i >= 0; i--)); do
    dir=${dirs[i]}
    [[ "$dir" == /* ]] && [ -d "$dir" ] || continue
    for command in "$dir"/*; do
      [ -f "$command" ] && [ -x "$command" ] && [[ " $* " != *" ${command##*/} "* ]] && echo "$command"
    done
  done | xargs -r -d '\n' ln -sf -t "$folder"
}
# A user who is not root: id -u says 1000.
mkdir -p "$work/user" "$work/installed"
cat >"$work/user/id" <<STUB
#!/bin/sh
if [ "\$1" = -u ]; then echo 1000; exit 0; fi
exec $(command -v id) "\$@"
STUB
# A machine where every package is installed.
cat >"$work/installed/dpkg-query" <<STUB
#!/bin/sh
echo "dpkg-query \$*" >>"$calls"
printf 'install ok installed'
STUB
chmod +x "$work/user/id" "$work/installed/dpkg-query"
without_commands "$work/path-no-debian" apt-get dpkg dpkg-query
PATH="$work/user:$PATH" without_commands "$work/path-no-root" sudo
PATH="$work/installed:$work/user:$PATH" without_commands "$work/path-no-root-installed" sudo

# Each script that installs, and a package it names when it cannot.
installing=(
  "scripts/setup.sh cmake"
  "scripts/install-deps.sh libre2-dev"
  "scripts/test.sh qemu-user-static"
  "scripts/install-test-deps.sh libcurl4-openssl-dev:i386"
  "scripts/build-windows.sh g++-mingw-w64-x86-64-posix"
  "scripts/test-windows.sh wine64"
  "scripts/fuzz.sh afl++"
)
# The machine (its PATH) and a word of what the scripts must say they need.
for machine in "no-debian apt-get" "no-root sudo"; do
  read -r name needs <<<"$machine"
  for entry in "${installing[@]}"; do
    read -r script package <<<"$entry"
    : >"$calls"
    before=$(cd "$checkout" && find . | sort)
    out=$(cd /tmp && PATH=$work/path-$name bash "$checkout/$script" 2>"$work/err")
    status=$?
    after=$(cd "$checkout" && find . | sort)
    what="$script ($name)"
    [ "$status" -eq 1 ] || fail "$what: status $status, not 1: $(tail -3 "$work/err")"
    for named in "$needs" " $package" DEVELOPING.md; do
      grep -qF -- "$named" "$work/err" || fail "$what: does not say '$named': $(cat "$work/err")"
    done
    ! grep -q 'command not found\|No such file' "$work/err" || fail "$what: $(cat "$work/err")"
    work_done=$(grep -vE '^(dpkg-query |dpkg --print-foreign-architectures)' "$calls")
    [ -z "$work_done" ] || fail "$what: did work first: $work_done"
    [ "$before" = "$after" ] ||
      fail "$what: left files behind: $(diff <(echo "$before") <(echo "$after") | grep '^>')"
  done
done
# Without root or sudo, nothing to install is no reason to stop: set-up builds.
: >"$calls"
out=$(cd /tmp && PATH=$work/path-no-root-installed bash "$checkout/scripts/setup.sh" 2>&1)
grep -q '^cmake ' "$calls" || fail "setup.sh without root, with every package there, does not build: $out"

# A file system mounted noexec, for the folders NOEXEC_FOLDER names: chmod
# there changes nothing, so no file written there starts (the shell says
# "Permission denied", status 126, as on such a mount).
mkdir -p "$work/noexec" "$work/noexec-tmp"
cat >"$work/noexec/chmod" <<STUB
#!/bin/sh
for argument; do
  case \$argument in "\$NOEXEC_FOLDER"/*) exit 0 ;; esac
done
exec $(command -v chmod) "\$@"
STUB
chmod +x "$work/noexec/chmod"
# The test command's installation above, with this machine's kernel and
# handlers, is the reference.
reference_binfmt=$(grep binfmt <<<"$reference")
before=$(cd "$checkout" && find . | sort)

: >"$calls"
out=$(cd /tmp && TMPDIR=$work/noexec-tmp NOEXEC_FOLDER=$work/noexec-tmp PATH=$work/noexec:$PATH \
  bash "$checkout/scripts/install-test-deps.sh" 2>&1)
status=$?
binfmt=$(grep binfmt <<<"$out")
[ "$binfmt" = "$reference_binfmt" ] ||
  fail "install-test-deps.sh with a noexec TMPDIR: '$binfmt', not as with TMPDIR usable: '$reference_binfmt'"
if [[ "$reference_binfmt" == *"registers no binfmt handler"* ]]; then
  [ "$status" -eq 0 ] || fail "install-test-deps.sh with a noexec TMPDIR, where 32-bit programs run: status $status: $out"
  ! grep -qE '^mount |^tee .*binfmt' "$calls" ||
    fail "install-test-deps.sh with a noexec TMPDIR registers a handler: $(grep -E '^mount |^tee ' "$calls")"
fi
[ "$status" -eq "$reference_status" ] ||
  fail "install-test-deps.sh with a noexec TMPDIR: status $status, not $reference_status as with TMPDIR usable"

: >"$calls"
out=$(cd /tmp && NOEXEC_FOLDER=$checkout/build-i386 PATH=$work/noexec:$PATH \
  bash "$checkout/scripts/install-test-deps.sh" 2>"$work/err")
status=$?
[ "$status" -eq 1 ] || fail "install-test-deps.sh where nothing starts in build-i386/: status $status, not 1"
grep -qF "$checkout/build-i386" "$work/err" && grep -qF noexec "$work/err" ||
  fail "install-test-deps.sh does not say that nothing starts in build-i386/: $(cat "$work/err")"
changes=$(grep -E '^(apt-get|mount|tee|dpkg --add-architecture)' "$calls")
[ -z "$changes" ] || fail "install-test-deps.sh where nothing starts in build-i386/ changes the machine: $changes"
after=$(cd "$checkout" && find . | sort)
[ "$before" = "$after" ] ||
  fail "install-test-deps.sh's probes left files behind: $(diff <(echo "$before") <(echo "$after") | grep '^>')"

((failures == 0)) || exit 1
echo "${#scripts[@]} scripts checked: ${scripts[*]}"
