#!/usr/bin/env bash
# A whole battle: a headless run with a fixed seed goes from a first launch (start-up, then
# straight into stage 1 under the tutorial, whose opening text and roll it follows) through the battle of stage 1 and
# presses the roll button every 150 frames (a press while the button is not offered does nothing) until
# well after the stage has ended, then quits. The stage must be won: its passing and the coins are in the
# saved files, and analytics.jsonl holds the progression Start and Complete of stage 1, wave 1 (both
# counted from 1), in that order. A second run with the same seed and script writes the same analytics
# lines (their wall-clock stamps aside) and the same log (time stamps and the process id aside).
# Arguments: the executable, a data folder of this test's own.
set -euo pipefail
. "$(dirname "$0")/menu_prologue.sh"

. "$(dirname "$0")/e2e_opening.sh" "$@"
script="$data/battle.script"

{
    first_launch_prologue
    echo "step 60"
    for _ in $(seq 16); do
        echo "press RollButton"
        echo "step 150"
        echo "trypress PerkCard1"
    done
    echo "step 300"
    echo "quit"
} >"$script"

run() {
    local dir="$1"
    if ! "$exe" --headless --seed 3 --script "$script" --data-dir "$dir" >"$dir.out" 2>&1; then
        echo "morvessa exited with an error:"
        cat "$dir.out"
        [ -f "$dir/morvessa.log" ] && cat "$dir/morvessa.log"
        exit 1
    fi
}

fail() {
    echo "FAIL: $1"
    cat "$data/first/morvessa.log"
    exit 1
}

run "$data/first"
run "$data/second"

first="$data/first"
# The log's lines without their time stamps, and the run's start line without its process id.
unstamp() { sed -E -e 's/^[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9:.]+Z //' -e 's/, process [0-9]+ =====/ =====/' "$1/morvessa.log"; }
log="$first/morvessa.log.unstamped"
unstamp "$first" >"$log"
unstamp "$data/second" >"$data/second/morvessa.log.unstamped"
analytics="$first/analytics.jsonl"
grep -qE '^\[info\] Roll 1: ' "$log" || fail "no throw in the log"

# Progression: Start, then Complete, of stage 1 wave 1.
progressions=$(grep '"type":"progression"' "$analytics" | sed -E 's/.*"status":"([A-Za-z]+)","level1":"([0-9]+)","level2":"([0-9]+)".*/\1 \2 \3/')
[ "$(echo "$progressions" | head -n 2 | tr '\n' ';')" = "Start 1 1;Complete 1 1;" ] ||
    fail "analytics progressions are not 'Start 1 1' then 'Complete 1 1': $(echo "$progressions" | tr '\n' ';')"
echo "$progressions" | grep -q '^Fail' && fail "the hero died in a stage he should win"

# Saved: the stage is passed, the coins are credited.
waves="$first/0_Storage/WDM.bin"
coins="$first/0_Storage/CDMo.bin"
[ -f "$waves" ] && [ -f "$coins" ] || fail "the wave or currency model was not saved"
grep -aq '"_stage":1' "$waves" || fail "the saved wave model does not show stage 1 passed: $(strings "$waves")"
amount=$(grep -ao '"CurrencyType":2,"Amount":[0-9]*' "$coins" | sed 's/.*://')
[ -n "$amount" ] && [ "$amount" -gt 0 ] || fail "no coins saved: $(strings "$coins")"

# Determinism: the same seed and script give the same log and the same analytics lines.
strip() { sed -E 's/"time":"[^"]*",?//' "$1"; }
diff <(strip "$analytics") <(strip "$data/second/analytics.jsonl") >/dev/null ||
    fail "the second run's analytics lines differ: $(diff <(strip "$analytics") <(strip "$data/second/analytics.jsonl"))"
diff "$log" "$data/second/morvessa.log.unstamped" >/dev/null ||
    fail "the second run's log differs: $(diff "$log" "$data/second/morvessa.log.unstamped")"

echo "stage 1 won with seed 3: $(grep -cE '^\[info\] Roll [0-9]+: ' "$log") throws, $amount coins saved"
