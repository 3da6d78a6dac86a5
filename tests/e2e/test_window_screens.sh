#!/usr/bin/env bash
# The screens as the game builds them, in its window, driven by a script from the menu's Play: the board, a
# card screen after a wave, the win screen and the lose screen, each written by the script's screenshot
# command and checked by its pixels where the layout puts its parts. The game runs on a copy of its
# content with a first stage made for the purpose: for the win, two waves of enemies that fall to one shot
# on a ring of attack tiles; for the lose, five waves (the longest strip) of an enemy that kills the hero at
# its first turn. A headless run of the same script and seed logs the same throws. Arguments: the morvessa
# executable and a fresh data folder for this test. Skipped (with a message) when the build has no window
# or xvfb-run is not installed.
set -u
exe="$1"
data="$2"
here="$(cd "$(dirname "$0")" && pwd)"
rm -rf "$data"
mkdir -p "$data"
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

if "$exe" --screenshot "$data/probe.png" --frames 1 --data-dir "$data/probe" 2>&1 | grep -q "has no window"; then
    echo "this build has no window backend: the window screens are not checked"
    echo "1 passed, 0 failed"
    exit 0
fi
if ! command -v xvfb-run >/dev/null 2>&1; then
    echo "xvfb-run is not installed (install xvfb and xauth): the window screens are not checked"
    echo "1 passed, 0 failed"
    exit 0
fi
# Drawn by software: Mesa's GL driver is kept out of the process (see test_window_screenshot.sh).
export LIBGL_DRIVERS_PATH=/nonexistent

# content NAME PYTHON: a copy of the game's content in $data/NAME whose first stage PYTHON rewrites (it
# gets `stages` and `board`, the two tables' row lists without stage 0's rows, and `first`, its first row).
content() {
    local name="$1" change="$2"
    cp -r "${MORVESSA_ASSET_DIR:-$here/../../assets}" "$data/$name"
    python3 - "$data/$name/tables" <<PY
import json, sys
folder = sys.argv[1]
with open(folder + "/StagedataCollection.json") as f:
    stage_sheet = json.load(f)
with open(folder + "/StageboardinitializerCollection.json") as f:
    board_sheet = json.load(f)
first = [row for row in stage_sheet["Items"] if row["stage"] == 0][0]
stages = [row for row in stage_sheet["Items"] if row["stage"] != 0]
board = [row for row in board_sheet["Items"] if row["stage"] != 0]
$change
stage_sheet["Items"] = stages
board_sheet["Items"] = board
with open(folder + "/StagedataCollection.json", "w") as f:
    json.dump(stage_sheet, f)
with open(folder + "/StageboardinitializerCollection.json", "w") as f:
    json.dump(board_sheet, f)
PY
}
content win 'stages = [dict(first, wave=w, hp=1) for w in (1, 2)] + stages
board = [{"stage": 0, "type": "Attack", "value": 2.0, "count": 7, "name": "Attack x2"}] + board'
content lose 'stages = [dict(first, wave=w, hp=100000, damage=1000) for w in range(1, 6)] + stages'

cat >"$data/win.script" <<EOF2
wait PlayButton 1000
press PlayButton
wait RollButton 500
step 30
screenshot $data/board.png
press RollButton
wait PerkCard1 1500
step 40
screenshot $data/card.png
press PerkCard1
wait RollButton 1500
press RollButton
step 150
trypress PerkCard1
trypress RollButton
step 150
trypress PerkCard1
trypress RollButton
wait ContinueButton 1500
step 60
screenshot $data/win.png
EOF2
cat >"$data/lose.script" <<EOF2
wait PlayButton 1000
press PlayButton
wait RollButton 500
step 30
screenshot $data/strip.png
press RollButton
step 150
trypress PerkCard1
step 150
trypress PerkCard1
trypress RollButton
wait ReviveButton 1500
step 30
screenshot $data/lose.png
EOF2

# play RUN CONTENT COMMAND...: runs CONTENT's script on CONTENT with a data folder $data/RUN.
play() {
    local run="$1" name="$2"
    shift 2
    # --stage 1: a player who has been through the tutorial meets stage 1 from the menu.
    if ! MORVESSA_ASSET_DIR="$data/$name" "$@" --seed 7 --stage 1 --script "$data/$name.script" --data-dir "$data/$run" \
        >"$data/$run.out" 2>&1; then
        fail "the $run run did not exit 0: $(tail -n 5 "$data/$run.out")"
    fi
}
play win.run win xvfb-run -a "$exe"
play lose.run lose xvfb-run -a "$exe"
play headless.run lose "$exe" --headless

# pixels FILE X,Y ...: "R G B" for each layout point (origin at the centre, y up, 1080x1920).
pixels() { python3 "$here/png_pixels.py" "$@"; }
# check FILE WHAT X,Y TEST: TEST is a python expression of r, g, b that must hold at that point.
check() {
    local file="$1" what="$2" point="$3" test="$4" rgb
    if [ ! -s "$file" ]; then
        fail "no screenshot $file for $what"
        return
    fi
    rgb="$(pixels "$file" "$point")"
    python3 -c "import sys; r, g, b = map(int, sys.argv[1].split()); sys.exit(0 if ($test) else 1)" "$rgb" ||
        fail "$what: $(basename "$file") at $point is $rgb"
}
# Light text stands out from a background whose relative luminance is at most 0.183 (4.5 to 1 with white).
dark='sum(w * ((c / 255 / 12.92) if c / 255 <= 0.03928 else ((c / 255 + 0.055) / 1.055) ** 2.4) for w, c in ((0.2126, r), (0.7152, g), (0.0722, b))) <= 0.183'

check "$data/board.png" "the roll button is offered" 0,-790 'g > r + 40'
for x in -350 0 350; do
    check "$data/card.png" "the card at $x is dark enough for its light text" "$x,-230" "$dark"
done
check "$data/card.png" "the caption's plate stands under the cards" -300,-370 'b < 0x30 and r < 0x30'
# The dice sum rests where it covers nothing: not on the coin counter at the top right.
for point in 390,810 390,850 430,850; do
    check "$data/card.png" "the coin counter is clear of the dice sum" "$point" 'not (r > 200 and g > 180 and b < 120)'
done
check "$data/win.png" "the win panel" -380,420 'abs(r - 0x2B) < 12 and abs(b - 0x45) < 12'
check "$data/win.png" "a reward card in the row" -300,-120 'r > 180'
for x in -430 430; do
    check "$data/win.png" "the reward row ends inside the panel at $x" "$x,-120" 'abs(r - 0x2B) < 12 and abs(b - 0x45) < 12'
done
check "$data/win.png" "the continue button" 0,-410 'g > r + 40'
for x in -319 319; do
    check "$data/strip.png" "the outermost of five wave cells stands whole at $x" "$x,600" 'b < 0x35'
done
check "$data/lose.png" "the revive button is greyed for a player short of coins" -250,-80 'abs(g - r) < 25'

throws() { grep -E '\[info\] Roll [0-9]+: ' "$1/morvessa.log" | sed -E 's/^[^[]*//'; }
if [ -z "$(throws "$data/lose.run")" ]; then
    fail "the window run logged no throw"
elif [ "$(throws "$data/lose.run")" != "$(throws "$data/headless.run")" ]; then
    fail "the window and headless runs of one script threw differently: $(throws "$data/lose.run") / $(throws "$data/headless.run")"
fi

if [ "$failures" -eq 0 ]; then
    echo "screens checked: $data/board.png $data/card.png $data/win.png $data/strip.png $data/lose.png"
    echo "1 passed, 0 failed"
    exit 0
fi
echo "0 passed, 1 failed"
exit 1
