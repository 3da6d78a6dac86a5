#!/usr/bin/env bash
# The whole loop a player meets, headless with a fixed seed, from a first launch and through the tutorial:
# start-up goes straight into stage 1 (the tutorial's opening text and roll followed), the stage is won and
# Continue leads to the menu, where the tutorial points at Play for stage 2; that stage is played too, and back
# in the menu the tutorial leads through the upgrade tab to the weapon, whose next level is bought with the
# coins the stages paid (what the same seed holds without the purchase, less the price). The program is then
# started again on the same data folder: the saved balance, the passed stages and the upgrade level must be
# read back (the second run's menu offers stage 3, whose Play, tapped rather than pressed, starts stage 3 with
# the balance and level unchanged), and the battle's settings lead back to the menu.
# Arguments: the executable, a data folder of this test's own.
set -euo pipefail
. "$(dirname "$0")/menu_prologue.sh"

. "$(dirname "$0")/e2e_opening.sh" "$@"
save="$data/save"
first="$data/first.script"
probe="$data/probe.script"
second="$data/second.script"

# Rolls until the battle has ended and its end screen has been left (Continue after a win, Menu after a loss).
play_out() {
    for _ in $(seq 20); do
        echo "trypress RollButton"
        echo "step 150"
        echo "trypress PerkCard1"
        echo "trypress ContinueButton"
        echo "trypress BackToMenuButton"
    done
}
# Stage 1 from the first launch, back in the menu, where the tutorial's Play starts stage 2; that battle too,
# and back in the menu the tutorial lifts the upgrade tab.
battles() {
    first_launch_prologue
    echo "step 60"
    play_out
    echo "wait PlayButton 1000"
    echo "press PlayButton"
    echo "step 60"
    play_out
    echo "wait TabButton0 1000"
}
{
    battles
    echo "quit"
} >"$probe"
{
    battles
    echo "press TabButton0"
    echo "wait UpgradeItem_weapon 200"
    echo "press UpgradeItem_weapon"
    echo "wait UpgradeActionButton 200"
    echo "press UpgradeActionButton"
    echo "step 30"
    echo "trypress UpgradePopupCloseButton"
    echo "step 30"
    echo "quit"
} >"$first"

{
    # Play taken by a tap on its place (screen pixels from the bottom left), through the first scene's event
    # system, as a mouse click would be.
    echo "wait PlayButton 1000"
    echo "tap 650 510"
    echo "step 100"
    # The battle's settings lead back to the menu too.
    echo "press HUDSettingButton"
    echo "wait HomeButton 200"
    echo "press HomeButton"
    echo "wait ExitButton 200"
    echo "press ExitButton"
    echo "wait UpgradeHeroButton 1000"
    echo "quit"
} >"$second"

run() {
    local script="$1" out="$2" dir="${3:-$save}"
    if ! "$exe" --headless --seed 3 --script "$script" --data-dir "$dir" >"$out" 2>&1; then
        echo "morvessa exited with an error:"
        cat "$out"
        [ -f "$save/morvessa.log" ] && tail -n 40 "$save/morvessa.log"
        exit 1
    fi
}

fail() {
    echo "FAIL: $1"
    tail -n 60 "$save/morvessa.log"
    exit 1
}

coins_of() { grep -ao '"CurrencyType":2,"Amount":[0-9]*' "${1:-$save}/0_Storage/CDMo.bin" | sed 's/.*://'; }
weapon_of() { grep -ao '"weapon"[^}]*' "$save/0_Storage/HeroUpgrade.bin" | grep -o '[0-9]\+' | head -n 1; }

# The same seed and battle without the purchase: what the player holds once back in the menu.
run "$probe" "$data/probe.out" "$data/probe"
won=$(coins_of "$data/probe")
run "$first" "$data/first.out"
grep -aq '"_stage":2' "$save/0_Storage/WDM.bin" || fail "stages 1 and 2 are not saved as passed: $(strings "$save/0_Storage/WDM.bin")"
grep -q '"status":"Complete","level1":"1"' "$save/analytics.jsonl" || fail "stage 1 was not won"
steps=$(grep -o '"id":"missionDone:[A-Za-z0-9]*"' "$save/analytics.jsonl" | sed 's/.*://; s/"//' | tr '\n' ' ')
[ "$steps" = "FirstTutorial ShowRollTutorial ClickOnTileTutorial StageTutorial UpgradeTutorial " ] ||
    fail "the tutorial steps did not complete in the chain's order: $steps"
grep -aq '"UpgradeKey"' "$save/0_Storage/AID.bin" || fail "the upgrade tab was not unlocked: $(strings "$save/0_Storage/AID.bin")"
coins=$(coins_of)
weapon=$(weapon_of || true)
[ "${weapon:-0}" = "1" ] || fail "the weapon's level 1 was not bought: $(strings "$save/0_Storage/HeroUpgrade.bin")"
# What the stages paid (the start balance, the enemies' coins and the stage rewards) less the level's price
# from the upgrade sheet.
price=$(grep -o '"itemid": *"weapon"[^}]*"level": *1,[^}]*' "$(dirname "$0")/../../assets/tables/EquipmentlevelupdataCollection.json" |
    grep -o '"price": *[0-9]*' | grep -o '[0-9]*$')
[ -n "$won" ] && [ -n "$price" ] && [ "$won" -ge "$price" ] || fail "the stages pay $won coins, short of the price $price"
[ "$coins" = "$((won - price))" ] || fail "the balance after the purchase is $coins, not $won - $price"

cp "$save/analytics.jsonl" "$data/first.analytics"
logged=$(wc -l <"$save/morvessa.log")
run "$second" "$data/second.out"
# The second run's Play starts the stage after the passed ones.
new=$(diff <(cat "$data/first.analytics") "$save/analytics.jsonl" | grep '^>' || true)
echo "$new" | grep -q '"type":"progression","status":"Start","level1":"3"' ||
    fail "the restarted game did not start stage 3: $new"
[ "$(coins_of)" = "$coins" ] || fail "the balance changed across the restart: $coins then $(coins_of)"
[ "$(weapon_of)" = "1" ] || fail "the weapon level changed across the restart"
[ "$(tail -n +$((logged + 1)) "$save/morvessa.log" | grep -c 'Start-up done')" -eq 2 ] || fail "the settings' exit did not reload the first scene"

echo "loop done: stages 1 and 2 won ($won coins), weapon level 1 bought for $price, balance $coins kept across a restart"
