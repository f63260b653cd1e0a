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
#    changes anything.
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

((failures == 0)) || exit 1
echo "${#scripts[@]} scripts checked: ${scripts[*]}"
