#!/usr/bin/env bash
# The log file: every line is stamped with the UTC time, each run begins with a marked line, the in-game
# console's colour tags are dropped from the file and from a standard error that is no terminal (and shown
# as ANSI colours on one), and a log past its limit is set aside as morvessa.log.1 rather than growing
# without end.
# Arguments: the morvessa executable and a fresh data folder for this test.
set -u
. "$(dirname "$0")/e2e_opening.sh" "$@"
log="$data/run/morvessa.log"

for run in 1 2; do
    "$exe" --headless --frames 20 --seed "$run" --data-dir "$data/run" >"$data/stderr.$run" 2>&1 ||
        fail "run $run did not exit 0: $(cat "$data/stderr.$run")"
done
[ "$(grep -c '===== Morvessa .* starts headless: seed [12], at most 20 frames' "$log")" -eq 2 ] ||
    fail "the two runs are not each marked in the log: $(head -n 3 "$log")"
bad=$(grep -Evc '^[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9]{2}:[0-9]{2}:[0-9]{2}\.[0-9]{3}Z \[(debug|info|warning|error)\] ' "$log")
[ "$bad" -eq 0 ] || fail "$bad log lines are not stamped: $(grep -Ev '^[0-9]{4}-' "$log" | head -n 3)"
grep -q "\[Analytics\]" "$log" || fail "the analytics lines are missing from the log"
grep -q "<color=\|</color>" "$log" "$data/stderr.1" && fail "colour tags reached the log or standard error"
LC_ALL=C grep -q $'\x1b' "$data/stderr.1" && fail "ANSI escapes on a standard error that is no terminal"

# On a terminal (script(1) gives the run one) the tags become ANSI colours, unless NO_COLOR is set.
if command -v script >/dev/null 2>&1; then
    script -qec "'$exe' --headless --frames 20 --data-dir '$data/tty'" /dev/null >"$data/tty.out" 2>&1
    LC_ALL=C grep -q $'\x1b\\[38;2;0;255;0m\\[Analytics\\]' "$data/tty.out" ||
        fail "a terminal does not get the analytics tag as a colour: $(head -c 400 "$data/tty.out" | od -c | head -5)"
    grep -q "<color=" "$data/tty.out" && fail "colour tags reached the terminal"
    NO_COLOR=1 script -qec "'$exe' --headless --frames 20 --data-dir '$data/tty'" /dev/null >"$data/nocolor.out" 2>&1
    LC_ALL=C grep -q $'\x1b\\[' "$data/nocolor.out" && fail "NO_COLOR still gives colours"
    grep -q "\[Analytics\]" "$data/nocolor.out" || fail "the run on a terminal shows no analytics line"
else
    echo "script(1) is not installed: the terminal checks are skipped"
fi

# A 100 MB log from earlier runs is set aside at the next start; the new one starts small.
truncate -s 100M "$log"
"$exe" --headless --frames 20 --data-dir "$data/run" >/dev/null 2>&1 || fail "the run after a 100 MB log failed"
[ "$(stat -c %s "$data/run/morvessa.log.1")" -eq $((100 * 1024 * 1024)) ] || fail "the big log was not moved to morvessa.log.1"
[ "$(stat -c %s "$log")" -lt 100000 ] || fail "the new log is not small: $(stat -c %s "$log") bytes"
grep -q "continues from morvessa.log.1" "$log" || fail "the new log does not say where the old one went"
rm -f "$data/run/morvessa.log.1"

if [ "$failures" -eq 0 ]; then
    echo "1 passed, 0 failed"
    exit 0
fi
echo "0 passed, 1 failed"
exit 1
