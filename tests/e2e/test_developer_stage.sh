#!/usr/bin/env bash
# The developer shortcut --stage N: the menu's Play then starts stage N, because the stages before it count
# as passed in the data folder's save. It never lowers what a folder has passed, a stage the sheet lacks
# changes nothing, and a bad number is refused before anything runs.
# Arguments: the executable, a data folder of this test's own.
set -euo pipefail
. "$(dirname "$0")/menu_prologue.sh"

exe="$1"
data="$2"
rm -rf "$data"
mkdir -p "$data"
script="$data/play.script"
{
    menu_prologue
    echo "step 50"
    echo "quit"
} >"$script"

fail() {
    echo "FAIL: $1"
    exit 1
}

# play FOLDER [OPTIONS]: Play from the menu; prints the stage the battle started (its progression Start).
play() {
    local dir="$1"
    shift
    "$exe" --headless --seed 4 --script "$script" --data-dir "$dir" "$@" >"$dir.out" 2>&1 ||
        fail "morvessa $* exited with an error: $(cat "$dir.out")"
    grep -o '"status":"Start","level1":"[0-9]*"' "$dir/analytics.jsonl" | tail -n 1 | grep -o '[0-9]*"$' | tr -d '"'
}
passed() { grep -ao '"_stage":[0-9]*' "$1/0_Storage/WDM.bin" | grep -o '[0-9]*$'; }

[ "$(play "$data/three" --stage 3)" = 3 ] || fail "--stage 3 did not start stage 3"
[ "$(passed "$data/three")" = 2 ] || fail "--stage 3 did not save two stages as passed"
# The folder keeps its progress without the option, and a lower --stage does not take it back.
[ "$(play "$data/three")" = 3 ] || fail "the folder of --stage 3 did not start stage 3 again"
[ "$(play "$data/three" --stage 2)" = 3 ] || fail "--stage 2 lowered a folder that had passed two stages"
grep -q -- "--stage 2: the data folder has passed 2 stages already" "$data/three/morvessa.log" ||
    fail "a lower --stage says nothing"

# A stage the sheet does not have: an error in the log, and the first stage as without the option.
[ "$(play "$data/beyond" --stage 999)" = 1 ] || fail "--stage 999 did not leave the first stage current"
grep -q -- "--stage 999: the stage sheet has no such stage" "$data/beyond/morvessa.log" || fail "--stage 999 logs no error"

for bad in 0 -1 two 2147483648; do
    if "$exe" --headless --frames 1 --stage "$bad" --data-dir "$data/bad" >"$data/bad.out" 2>&1; then
        fail "--stage $bad was accepted"
    fi
    grep -q -- "--stage" "$data/bad.out" || fail "--stage $bad is refused without naming the option: $(cat "$data/bad.out")"
done
echo "--stage checked"
