#!/usr/bin/env bash
# Battle rolls: a headless run with a fixed seed goes from start-up straight to the battle of stage 1,
# presses the roll button ten times and checks the log's line for each throw: the two faces add up to the
# sum, the sum is 2 to 12, the outlined tile is the one the walk of the sum reaches from where the last
# walk ended (the first from the home tile), and stage 1 throws no pairs, so nothing is doubled.
# Arguments: the executable, a data folder of this test's own.
set -euo pipefail

exe="$1"
data="$2"
rm -rf "$data"
mkdir -p "$data"
log="$data/rolls.log"
script="$data/rolls.script"

{
    echo "step 60"
    for _ in $(seq 10); do
        echo "press RollButton"
        echo "step 100"
    done
    echo "quit"
} >"$script"

if ! "$exe" --headless --seed 7 --script "$script" --data-dir "$data" >"$log" 2>&1; then
    echo "morvessa exited with an error:"
    cat "$log"
    exit 1
fi

fail() {
    echo "$1"
    cat "$log"
    exit 1
}

rolls=$(grep -cE '^\[info\] Roll [0-9]+: [0-9] \+ [0-9] = ' "$log" || true)
[ "$rolls" -eq 10 ] || fail "expected ten rolls in the log, found $rolls"

previous=""
while read -r n a b sum from to length outlined; do
    [ $((a + b)) -eq "$sum" ] || fail "roll $n: $a + $b is not $sum"
    { [ "$sum" -ge 2 ] && [ "$sum" -le 12 ]; } || fail "roll $n: the sum $sum is not 2 to 12"
    [ "$to" -eq $(((from + sum) % length)) ] || fail "roll $n: $sum steps from tile $from do not reach tile $to"
    [ "$outlined" -eq "$to" ] || fail "roll $n: tile $outlined is outlined, not the target tile $to"
    if [ -n "$previous" ]; then
        [ "$from" -eq "$previous" ] || fail "roll $n starts at tile $from, the last walk ended at $previous"
    else
        # Stage 1's ring is 3 x 3: 8 tiles, home at index 2 x 3 + 3 - 3 = 6.
        { [ "$length" -eq 8 ] && [ "$from" -eq 6 ]; } || fail "the first walk starts at tile $from of $length, not home"
    fi
    previous="$to"
    # The first stage redraws the second face until it differs from the first.
    [ "$a" -ne "$b" ] || fail "roll $n: stage 1 throws no pairs"
    echo "roll $n: $a + $b = $sum, tile $from -> $to of $length"
done < <(sed -nE 's/^\[info\] Roll ([0-9]+): ([0-9]) \+ ([0-9]) = ([0-9]+), from tile ([0-9]+) to tile ([0-9]+) of ([0-9]+), outlined tile (-?[0-9]+)$/\1 \2 \3 \4 \5 \6 \7 \8/p' "$log")

grep -q "pair, action tiles doubled" "$log" && fail "a doubling without a pair"
echo "ten rolls checked"
