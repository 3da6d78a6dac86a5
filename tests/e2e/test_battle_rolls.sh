#!/usr/bin/env bash
# Battle rolls: headless runs with fixed seeds go from a first launch (start-up, then
# straight into stage 1 under the tutorial, whose opening text and roll they follow) to the battle of stage 1 and press
# the roll button (a press while the button is not offered does nothing) until ten throws have been
# checked. For each throw the log's line must show two faces that add up to the sum, a sum of 2 to 12,
# and the outlined tile the walk of the sum reaches from where the last walk ended (from the home tile at
# the start of a level). Stage 1 redraws the second face until it differs from the first, so no throw is a
# pair and no tile is doubled.
#
# Stage 1 is won in a few throws; each run checks the throws of its first level only. A press that finds
# no roll button because the won level is being replaced ends that run's script, which is expected then.
# Arguments: the executable, a data folder of this test's own.
set -euo pipefail
. "$(dirname "$0")/menu_prologue.sh"

. "$(dirname "$0")/e2e_opening.sh" "$@"

pattern='^\[info\] Roll ([0-9]+): ([0-9]) \+ ([0-9]) = ([0-9]+), outlined tile (-?[0-9]+) of ([0-9]+)$'
checked=0

for seed in $(seq 7 30); do
    [ "$checked" -lt 10 ] || break
    run="$data/seed$seed"
    mkdir -p "$run"
    log="$run/rolls.log"
    script="$run/rolls.script"
    {
        first_launch_prologue
        echo "step 60"
        for _ in $(seq 8); do
            echo "press RollButton"
            echo "step 150"
            echo "trypress PerkCard1"
        done
        echo "quit"
    } >"$script"

    fail() {
        echo "seed $seed: $1"
        cat "$log"
        exit 1
    }

    if ! "$exe" --headless --seed "$seed" --script "$script" --data-dir "$run" >"$log" 2>&1; then
        # Only a press that found no roll button after the level was played (it is being left) is expected.
        if ! grep -qE "$pattern" "$log" || ! grep -q 'there is no widget named "RollButton"' "$log"; then
            fail "morvessa exited with an error"
        fi
    fi

    at=""
    while read -r n a b sum outlined length; do
        [ "$checked" -lt 10 ] || break
        if [ "$n" -eq 1 ]; then
            [ -z "$at" ] || break # the next level: this run's first level is checked
            # A level starts on the home tile; stage 1's ring is 3 x 3: 8 tiles, home at 2 x 3 + 3 - 3 = 6.
            [ "$length" -eq 8 ] || fail "stage 1's ring has $length tiles, not 8"
            at=6
        fi
        [ -n "$at" ] || fail "roll $n comes before the level's first roll"
        [ $((a + b)) -eq "$sum" ] || fail "roll $n: $a + $b is not $sum"
        { [ "$sum" -ge 2 ] && [ "$sum" -le 12 ]; } || fail "roll $n: the sum $sum is not 2 to 12"
        [ "$a" -ne "$b" ] || fail "roll $n: stage 1 throws no pairs"
        target=$(((at + sum) % length))
        [ "$outlined" -eq "$target" ] || fail "roll $n: tile $outlined is outlined; $sum steps from tile $at reach $target"
        echo "seed $seed, roll $n: $a + $b = $sum, tile $at -> $target of $length"
        at="$target"
        checked=$((checked + 1))
    done < <(sed -nE "s/$pattern/\1 \2 \3 \4 \5 \6/p" "$log")

    if grep -q "pair, action tiles doubled" "$log"; then
        fail "a doubling without a pair"
    fi
done

if [ "$checked" -lt 10 ]; then
    echo "only $checked throws were checked"
    exit 1
fi
echo "ten throws checked"
