#!/usr/bin/env bash
# The daily reward headless with the clock injected: the first launch claims day 1 from the top bar's
# button (the coins rise and are saved), a second launch on the same day finds nothing to claim, and a
# launch a day later claims day 2. The calendar and the notifications scheduled on quit follow the
# injected clock.
# Arguments: the executable, a data folder of this test's own.
set -euo pipefail

exe="$1"
data="$2"
rm -rf "$data"
mkdir -p "$data"
save="$data/save"
claim="$data/claim.script"
look="$data/look.script"

{
    echo "wait DailyRewardButton 1000"
    echo "press DailyRewardButton"
    echo "wait ClaimButton 200"
    echo "press ClaimButton"
    echo "step 60"
    echo "quit"
} >"$claim"
{
    echo "wait DailyRewardButton 1000"
    echo "press DailyRewardButton"
    echo "step 60"
    echo "trypress ClaimButton"
    echo "step 60"
    echo "quit"
} >"$look"

fail() {
    echo "FAIL: $1"
    tail -n 40 "$save/morvessa.log"
    exit 1
}

run() {
    local script="$1" clock="$2" out="$3"
    if ! "$exe" --headless --seed 5 --stage 1 --clock "$clock" --script "$script" --data-dir "$save" >"$out" 2>&1; then
        echo "morvessa exited with an error:"
        cat "$out"
        exit 1
    fi
}

coins() { grep -ao '"CurrencyType":2,"Amount":[0-9]*' "$save/0_Storage/CDMo.bin" | sed 's/.*://'; }
claims() { grep -ao '"_claimedCount":[0-9]*' "$save/0_Storage/dailyRewardData.bin" | sed 's/.*://'; }
day_reward() { grep -o '"amount": *[0-9]*' "$(dirname "$0")/../../assets/data/dailyRewardConfig.json" | sed -n "${1}p" | grep -o '[0-9]*$'; }

# A bad clock is refused before anything runs.
if "$exe" --headless --clock "tomorrow" --frames 1 --data-dir "$data/bad" >"$data/bad.out" 2>&1; then
    fail "a clock of \"tomorrow\" was taken"
fi
grep -q "not a UTC date and time" "$data/bad.out" || fail "the bad clock is not named: $(cat "$data/bad.out")"

# A first launch has the start balance; its claim adds day 1's reward.
run "$claim" "2027-01-05T10:00:00Z" "$data/first.out"
[ "$(claims)" = "1" ] || fail "day 1 was not claimed: $(strings "$save/0_Storage/dailyRewardData.bin")"
grep -aq '"_lastClaim":"2027-01-05T10:00:00.0000000Z"' "$save/0_Storage/dailyRewardData.bin" ||
    fail "the claim is not dated by the injected clock"
grep -q "Reward Claimed: Coin x$(day_reward 1)" "$save/morvessa.log" || fail "the claim is not logged"
after_first=$(coins)
grep -q '"fireTime":"2027-01-05T14:00:00Z"' "$save/notifications.jsonl" ||
    fail "the notifications are not scheduled from the injected clock: $(cat "$save/notifications.jsonl")"

# Later the same day: nothing to claim, nothing paid.
run "$look" "2027-01-05T20:00:00Z" "$data/second.out"
[ "$(claims)" = "1" ] || fail "a second claim on the same day"
[ "$(coins)" = "$after_first" ] || fail "the balance moved without a claim: $after_first then $(coins)"

# A day after the claim, day 2 is there.
run "$claim" "2027-01-06T10:00:00Z" "$data/third.out"
[ "$(claims)" = "2" ] || fail "day 2 was not claimable a day later"
[ "$(coins)" = "$((after_first + $(day_reward 2)))" ] || fail "day 2 paid $(( $(coins) - after_first )), not $(day_reward 2)"

echo "daily rewards: day 1 and day 2 claimed a day apart, balance $(coins)"
