#!/usr/bin/env bash
# The developer terminal from a headless script: its commands answer in the log, bad arguments and unknown
# commands answer error lines, and a terminal line before start-up has made the terminal fails the run
# naming the line.
# Arguments: the executable, a data folder of this test's own.
set -euo pipefail

exe="$1"
data="$2"
rm -rf "$data"
mkdir -p "$data"
log="$data/terminal.log"
script="$data/terminal.txt"
here="$(cd "$(dirname "$0")" && pwd)"

fail() {
    echo "$1"
    cat "$log"
    exit 1
}

{
    echo "wait PlayButton 1000"
    echo "terminal FPS"
    echo "terminal coins 250"
    echo "terminal coins -3"
    echo "terminal fps now"
    echo "step 20"
} >"$script"
# --stage 1: the tutorial behind the player, so the menu shows.
"$exe" --headless --stage 1 --data-dir "$data" --script "$script" >"$log" 2>&1 || fail "the terminal script failed:"
grep -q "Terminal: FPS -> Method fps has been invoked!" "$log" || fail "FPS did not run:"
grep -q "Terminal: coins 250 -> Method coins : 250 has been invoked!" "$log" || fail "coins did not run:"
grep -q 'Method coins failed: "-3" is not a whole number from 1 to 1000000' "$log" || fail "a bad amount was not refused:"
grep -q "Terminal: fps now -> Method fps has not been registered yet!" "$log" || fail "two words ran a command:"

echo "terminal coins 1" >"$script"
if "$exe" --headless --data-dir "$data" --script "$script" >"$log" 2>&1; then
    fail "a terminal line before start-up did not fail the run:"
fi
grep -q "line 1: the developer terminal is not there" "$log" || fail "the failure does not name the line:"
echo "the terminal answers from a script"
