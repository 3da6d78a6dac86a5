#!/usr/bin/env bash
# The developer panel in the real game, from a headless script: the terminal's "uitest" opens it over the
# menu, and its buttons open the pair-dice rewards (a card chosen closes them), the item upgrades and the
# area menu of the current stage, each from the game's own screen configuration and pools; every press
# and wait must find its widget, or the run fails naming the line.
# Arguments: the executable, a data folder of this test's own.
set -euo pipefail

exe="$1"
data="$2"
rm -rf "$data"
mkdir -p "$data"
log="$data/panel.log"
script="$data/panel.txt"

fail() {
    echo "$1"
    cat "$log"
    exit 1
}

{
    echo "wait PlayButton 1000"
    echo "terminal uitest"
    echo "wait UiTestPairDice 20"
    echo "press UiTestPairDice"
    echo "wait HealCard 50"
    echo "press HealCard"
    echo "step 30"
    echo "terminal uitest"
    echo "wait UiTestItemUpgrade 20"
    echo "press UiTestItemUpgrade"
    echo "wait UpgradeButton 50"
    echo "press UpgradeButton"
    echo "press UpgradeItemScreen/Panel/CloseButton"
    echo "step 30"
    echo "terminal uitest"
    echo "wait UiTestAreaMenu 20"
    echo "press UiTestAreaMenu"
    echo "wait GateItemUI 50"
    echo "press BackButton"
    echo "step 30"
    echo "wait PlayButton 50"
} >"$script"
# --stage 2: the tutorial behind the player and stage 2 current, so the menu shows and the area menu lists
# the waves of stage 2.
"$exe" --headless --stage 2 --data-dir "$data" --script "$script" >"$log" 2>&1 || fail "the panel script failed:"
grep -q "The developer panel is open" "$log" || fail "the panel did not open:"
grep -q "Terminal: uitest -> Method uitest has been invoked!" "$log" || fail "uitest did not run:"
echo "the developer panel opens the screens nothing else opens"
