#!/usr/bin/env bash
# Damaged content, one case a row, each on a copy of the assets: the game reads a save that has passed
# stage 1 and bought the weapon's first level, visits the menu, tries to play and to buy, and must log the
# case's line, end without a crash or a stall and pay nothing; started again with the good assets, the
# save must read back as it was.
# Arguments: the executable, a data folder of this test's own.
set -uo pipefail
. "$(dirname "$0")/menu_prologue.sh"

exe="$1"
data="$2"
assets="${MORVESSA_ASSET_DIR:?}"
rm -rf "$data"
mkdir -p "$data"
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

coins_of() { grep -ao '"CurrencyType":2,"Amount":[0-9]*' "$1/0_Storage/CDMo.bin" | sed 's/.*://'; }
stage_of() { grep -ao '"_stage":[0-9]*' "$1/0_Storage/WDM.bin" | sed 's/.*://'; }
weapon_of() { grep -ao '"weapon","Level":[0-9]*' "$1/0_Storage/HeroUpgrade.bin" | sed 's/.*://'; }

# The save: stage 1 won, the weapon's first level bought.
win_and_buy_script >"$data/save.script"
"$exe" --headless --seed 3 --stage 1 --script "$data/save.script" --data-dir "$data/base" >"$data/base.out" 2>&1 ||
    { echo "FAIL: the save could not be made"; tail -n 30 "$data/base.out"; exit 1; }
coins=$(coins_of "$data/base")
stage=$(stage_of "$data/base")
weapon=$(weapon_of "$data/base")
[ "$stage" = 1 ] && [ "$weapon" = 1 ] || { echo "FAIL: the save holds stage $stage, weapon $weapon"; exit 1; }

# What a damaged run does: the menu, Play where there is one, a battle's first rolls, the upgrade tab and
# every purchase button there is, then back.
{
    echo "step 400"
    echo "tap 650 510"
    echo "step 100"
    for _ in 1 2 3; do
        echo "trypress RollButton"
        echo "step 150"
    done
    echo "trypress HUDSettingButton"
    echo "step 30"
    echo "trypress HomeButton"
    echo "step 30"
    echo "trypress ExitButton"
    echo "step 300"
    echo "trypress UpgradeHeroButton"
    echo "step 30"
    for item in weapon armor helmet boots ring; do
        echo "trypress UpgradeItem_$item"
        echo "step 20"
        echo "trypress UpgradeActionButton"
        echo "step 20"
        echo "trypress UpgradePopupCloseButton"
        echo "step 20"
    done
    echo "quit"
} >"$data/damaged.script"
printf 'wait PlayButton 1000\nquit\n' >"$data/restart.script"

# Edits of a copy of the assets: a JSON file's text changed by a small Python expression on `d` (the parsed
# file), replaced by a text, or removed.
edit() { python3 - "$1" "$2" <<'PY'
import json, sys
path, expression = sys.argv[1], sys.argv[2]
d = json.load(open(path))
exec(expression)
json.dump(d, open(path, "w"))
PY
}

run_case() {
    local name="$1" expect="$2" change="$3"
    local dir="$data/$name"
    rm -rf "$dir"
    cp -r "$assets" "$dir.assets"
    cp -r "$data/base" "$dir"
    (cd "$dir.assets" && eval "$change") || { fail "$name: the assets could not be changed"; return; }
    local rc=0
    MORVESSA_ASSET_DIR="$dir.assets" timeout 120 "$exe" --headless --seed 3 --frames 20000 \
        --script "$data/damaged.script" --data-dir "$dir" >"$dir.out" 2>&1 || rc=$?
    if [ "$rc" -ge 124 ]; then
        fail "$name: the run ended with $rc (a crash, a stall or an abort)"
        tail -n 20 "$dir.out"
    fi
    grep -qE 'ERROR: (Address|Leak)Sanitizer|runtime error:' "$dir.out" && fail "$name: a sanitizer report"
    grep -qF -- "$expect" "$dir/morvessa.log" || fail "$name: the log does not say \"$expect\""
    local now
    now=$(coins_of "$dir")
    [ -n "$now" ] && [ "$now" -le "$coins" ] || fail "$name: the balance went from $coins to ${now:-nothing}"
    "$exe" --headless --seed 3 --script "$data/restart.script" --data-dir "$dir" >"$dir.restart.out" 2>&1 ||
        fail "$name: with the good assets back the menu does not offer Play"
    [ "$(stage_of "$dir")" = "$stage" ] && [ "$(weapon_of "$dir")" = "$weapon" ] && [ "$(coins_of "$dir")" = "$now" ] ||
        fail "$name: the save changed: stage $(stage_of "$dir"), weapon $(weapon_of "$dir"), $(coins_of "$dir") coins"
    rm -rf "$dir.assets"
}

stages=tables/StagedataCollection.json
upgrades=tables/EquipmentlevelupdataCollection.json
run_case huge-board "sets a board of 3 x 2147483647" \
    "edit $stages 'd[\"Items\"][0][\"column\"] = 2147483647'"
run_case negative-board "sets a board of -3 x -3" \
    "edit $stages 'd[\"Items\"][0][\"row\"] = -3; d[\"Items\"][0][\"column\"] = -3'"
run_case no-health "gives its enemy a health of 0" "edit $stages 'd[\"Items\"][1][\"hp\"] = 0'"
run_case negative-health "gives its enemy a health of -5" "edit $stages 'd[\"Items\"][2][\"hp\"] = -5'"
run_case empty-stages "Nothing can be played" "edit $stages 'd[\"Items\"] = []'"
run_case no-items "has no \"Items\"" "edit $stages 'd.clear()'"
run_case string-fields '"stage" has the wrong type' \
    "edit $stages 'd[\"Items\"] = [{k: str(v) for k, v in r.items()} for r in d[\"Items\"]]'"
run_case negative-price "its price -30 is negative" \
    "edit $upgrades 'd[\"Items\"] = [dict(r, price=-30) for r in d[\"Items\"]]'"
run_case lowest-price "its price -2147483648 is negative" \
    "edit $upgrades 'd[\"Items\"] = [dict(r, price=-2147483648) for r in d[\"Items\"]]'"
run_case missing-sheet "none can be bought" "rm $upgrades"
run_case damaged-sheet "none can be bought" "printf 'not json' >$upgrades"
run_case empty-sheet "has no rows" "edit $upgrades 'd[\"Items\"] = []'"
run_case level-twice "the level is listed before" \
    "edit $upgrades 'd[\"Items\"].insert(0, dict(d[\"Items\"][1], price=0))'"
run_case empty-config "The resource table \"ResourceData\" is empty" "printf '{}' >config/ResourceData.json"
run_case empty-pools "The pool configuration \"PoolConfig\" is empty" "printf '{}' >config/PoolConfig.json"
run_case empty-screens "The screen configuration \"UIMainConfig\" is empty" "printf '{}' >config/UIMainConfig.json"
run_case empty-data "The data object HeroUpgradeConfig is empty" "printf '{}' >data/HeroUpgradeConfig.json"
run_case empty-sprites "menu.json: holds no" "printf '{}' >sprites/menu.json"
run_case missing-menu-sprites "in the sprite library" "rm sprites/menu.json"
run_case missing-ui-sprites "in the sprite library" "rm sprites/ui.json"

[ "$failures" -eq 0 ] && echo "every damaged content case logged its line, paid nothing and left the save as it was"
[ "$failures" -eq 0 ]
