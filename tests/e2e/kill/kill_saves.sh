#!/usr/bin/env bash
# Saves survive a kill at any instant. A headless run with a fixed seed wins stage 1 from the menu, goes
# back to the menu and buys the weapon's first level, under a preloaded library that kills the process
# with SIGKILL right after its n-th rename (every one of them) or its n-th write (a spread sample). Each
# killed run is followed by a normal start on the same data folder, which must reach the menu's Play; the
# saves it left must then be one of the states a player may be in:
#   - stage 1 not passed, no level bought, coins between the first launch's and what the battle paid;
#   - stage 1 passed with its reward paid, no level bought;
#   - stage 1 passed and the level bought for its price.
# Nothing may be left of an unfinished save (no record, no staged file) and no file may be damaged.
# Arguments: the executable, a data folder of this test's own, the kill library.
set -euo pipefail
. "$(dirname "$0")/../menu_prologue.sh"

exe="$1"
data="$2"
lib="$3"
rm -rf "$data"
mkdir -p "$data"
tables="$(dirname "$0")/../../../assets/tables"

win_and_buy_script >"$data/play.script"
{
    echo "wait PlayButton 1000"
    echo "quit"
} >"$data/restart.script"

fail() {
    echo "FAIL: $1"
    [ -n "${2:-}" ] && [ -f "$2/morvessa.log" ] && tail -n 40 "$2/morvessa.log"
    exit 1
}

storage() { echo "$1/0_Storage"; }
coins_of() { grep -ao '"CurrencyType":2,"Amount":[0-9]*' "$(storage "$1")/CDMo.bin" 2>/dev/null | sed 's/.*://' || echo 5; }
stage_of() { grep -ao '"_stage":[0-9]*' "$(storage "$1")/WDM.bin" 2>/dev/null | sed 's/.*://' || echo 0; }
weapon_of() { grep -ao '"weapon","Level":[0-9]*' "$(storage "$1")/HeroUpgrade.bin" 2>/dev/null | sed 's/.*://' || echo 0; }

first_coins=5
reward=$(grep -o '"stage": *0,[^}]*"stagereward": *[0-9]*' "$tables/StagedataCollection.json" | grep -o '[0-9]*$')
price=$(grep -o '"itemid": *"weapon"[^}]*"level": *1,[^}]*' "$tables/EquipmentlevelupdataCollection.json" |
    grep -o '"price": *[0-9]*' | grep -o '[0-9]*$')

# The whole run once, unharmed, counting the calls to kill at.
clean="$data/clean"
LD_PRELOAD="$lib" MORVESSA_KILL_COUNTS="$data/counts" "$exe" --headless --seed 3 --stage 1 --script "$data/play.script" \
    --data-dir "$clean" >"$data/clean.out" 2>&1 || fail "the unharmed run failed" "$clean"
read -r _ renames _ writes <"$data/counts"
final=$(coins_of "$clean")
[ "$(stage_of "$clean")" = 1 ] && [ "$(weapon_of "$clean")" = 1 ] || fail "the unharmed run did not win and buy" "$clean"
won=$((final + price))
[ "$renames" -gt 0 ] && [ "$writes" -gt 0 ] || fail "no renames or writes were counted: $(cat "$data/counts")"

check() {
    local at="$1" dir="$2"
    local status=0
    LD_PRELOAD="$lib" MORVESSA_KILL_AFTER="$at" "$exe" --headless --seed 3 --stage 1 --script "$data/play.script" \
        --data-dir "$dir" >"$dir.killed.out" 2>&1 || status=$?
    [ "$status" -eq 137 ] || fail "the run to be killed after $at ended with $status instead" "$dir"
    "$exe" --headless --seed 3 --stage 1 --script "$data/restart.script" --data-dir "$dir" >"$dir.out" 2>&1 ||
        fail "the start after a kill after $at did not reach the menu's Play" "$dir"
    local stage coins weapon
    stage=$(stage_of "$dir")
    coins=$(coins_of "$dir")
    weapon=$(weapon_of "$dir")
    local state="stage $stage, $coins coins, weapon level $weapon"
    if [ "$stage" = 0 ]; then
        [ "$weapon" = 0 ] && [ "$coins" -ge "$first_coins" ] && [ "$coins" -le $((won - reward)) ] ||
            fail "killed after $at: $state (the battle pays at most $((won - reward)) before its reward)" "$dir"
    elif [ "$stage" = 1 ] && [ "$weapon" = 0 ]; then
        [ "$coins" = "$won" ] || fail "killed after $at: $state; a passed stage holds its reward ($won coins)" "$dir"
    elif [ "$stage" = 1 ] && [ "$weapon" = 1 ]; then
        [ "$coins" = "$final" ] || fail "killed after $at: $state; the level costs $price of $won" "$dir"
    else
        fail "killed after $at: $state" "$dir"
    fi
    ! ls "$(storage "$dir")" | grep -qE '\.pending$|^SaveTransaction|\.damaged$' ||
        fail "killed after $at: left $(ls "$(storage "$dir")")" "$dir"
    echo "$state" >>"$data/states"
    rm -rf "$dir" "$dir.out" "$dir.killed.out"
}

for n in $(seq "$renames"); do
    check "rename $n" "$data/rename-$n"
done
# Writes: every one near the win and the purchase would be many; a spread sample of about a hundred, on
# a step that is not a round number so that it meets every phase of the run.
step=$(((writes + 99) / 100))
[ $((step % 2)) = 1 ] || step=$((step + 1))
for n in $(seq 1 "$step" "$writes"); do
    check "write $n" "$data/write-$n"
done

states=$(sort "$data/states" | uniq -c | tr -s ' ' | tr '\n' ';')
echo "kills after $renames renames and $((writes / step + 1)) of $writes writes, every one recovered: $states"
# Each of the three states must have been met, or the kills never fell inside the win and the purchase.
[ "$(sort -u "$data/states" | wc -l)" -ge 3 ] || fail "the kills met only: $states"
