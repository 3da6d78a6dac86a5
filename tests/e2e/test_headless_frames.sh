#!/usr/bin/env bash
# The executable runs headless frames and exits 0; bad arguments and bad scripts exit non-zero with a
# message. Arguments: the morvessa executable and a fresh data folder for this test.
set -u
. "$(dirname "$0")/e2e_opening.sh" "$@"

# 100 headless frames in a fresh data folder.
if ! "$exe" --headless --frames 100 --seed 7 --data-dir "$data/run" >"$data/run.out" 2>&1; then
    fail "100 headless frames did not exit 0: $(cat "$data/run.out")"
fi
[ -f "$data/run/morvessa.log" ] || fail "no log file in the data folder"
grep -q "stops after 100 frames" "$data/run/morvessa.log" || fail "the log does not show 100 frames"

# A script steps frames; --frames then tops the run up to the total. A byte-order mark is accepted.
printf '\xEF\xBB\xBFstep 20\n# comment\nstep 5\n' >"$data/ok.script"
if ! "$exe" --headless --script "$data/ok.script" --frames 40 --data-dir "$data/scripted" >"$data/scripted.out" 2>&1; then
    fail "a good script did not exit 0: $(cat "$data/scripted.out")"
fi
grep -q "stops after 40 frames" "$data/scripted/morvessa.log" || fail "script plus --frames did not run 40 frames"

# --frames also stops a script that runs longer, and the log says where.
printf 'step 20\nstep 20\n' >"$data/long.script"
if ! "$exe" --headless --script "$data/long.script" --frames 12 --data-dir "$data/cut" >"$data/cut.out" 2>&1; then
    fail "a script cut by --frames did not exit 0: $(cat "$data/cut.out")"
fi
grep -q "stops after 12 frames" "$data/cut/morvessa.log" || fail "--frames 12 did not stop a script of 40 frames"
grep -q "ends the script at line 1" "$data/cut/morvessa.log" || fail "the log does not say where --frames cut the script"

# wait: steps until a widget is ready (on a first launch the tutorial's tap button over the first battle is, once
# the splash has gone), fails with the name when one never is.
printf 'wait TutorialTapButton 400\nwait Nothing 7\nstep 1000\n' >"$data/wait.script"
if "$exe" --headless --script "$data/wait.script" --data-dir "$data/wait" >"$data/wait.out" 2>&1; then
    fail "a wait for a widget that never comes exited 0"
fi
grep -q 'line 2: "Nothing" did not become active and interactable within 7 frames' "$data/wait.out" ||
    fail "a failed wait gives no clear message: $(cat "$data/wait.out")"
grep -Eq "stops after [0-9]{1,3} frames" "$data/wait/morvessa.log" || fail "a failed wait did not end the run at once"

# Bad arguments: non-zero with a message naming the problem.
check_rejected() {
    local expect="$1"
    shift
    local out
    out="$("$exe" "$@" --data-dir "$data/bad" 2>&1)"
    local rc=$?
    [ "$rc" -ne 0 ] || fail "'$*' exited 0"
    echo "$out" | grep -q -- "$expect" || fail "'$*' did not say '$expect': $out"
}
check_rejected "--bogus" --headless --bogus
check_rejected '--frames: "ten" is not a whole number' --headless --frames ten
check_rejected '--frames: "-1" is not a whole number' --headless --frames -1
check_rejected '--frames: "1000000001" is too large' --headless --frames 1000000001
check_rejected '--seed: "-1" is not a whole number' --headless --seed -1
check_rejected '--seed: "18446744073709551616" is too large' --headless --seed 18446744073709551616
check_rejected '--seed: "99999999999999999999999999" is too large' --headless --seed 99999999999999999999999999
check_rejected '--seed: "1e3" is not a whole number' --headless --seed 1e3
check_rejected "File does not exist" --headless --script "$data/missing.script"
printf 'step 2\njump 3\n' >"$data/bad.script"
check_rejected "line 2" --headless --script "$data/bad.script"
"$exe" --headless --seed 18446744073709551615 --frames 10 --data-dir "$data/maxseed" >/dev/null 2>&1 ||
    fail "the largest 64-bit seed was refused"
grep -q "seed 18446744073709551615" "$data/maxseed/morvessa.log" || fail "the largest seed was not used as given"

# A script error quotes a short, escaped excerpt: a 50 MB line and random bytes stay out of the terminal.
head -c 50000000 /dev/zero | tr '\0' 'x' >"$data/huge.script"
"$exe" --headless --script "$data/huge.script" --data-dir "$data/bad" >"$data/huge.out" 2>&1
size=$(wc -c <"$data/huge.out")
[ "$size" -lt 2000 ] || fail "a 50 MB bad line gave $size bytes of messages"
grep -q "unknown command" "$data/huge.out" || fail "a 50 MB bad line gives no clear message: $(head -c 300 "$data/huge.out")"
printf 'step 1\npress \x1b[2J\x07\xff\x01\nstep\x9b1\n' >"$data/binary.script"
"$exe" --headless --script "$data/binary.script" --data-dir "$data/bad" >"$data/binary.out" 2>&1
LC_ALL=C grep -q '[^ -~]' "$data/binary.out" && fail "raw control bytes reached the terminal: $(od -c "$data/binary.out" | head -5)"
grep -q 'line 2: "\\x1B\[2J\\x07\\xFF\\x01" is not a widget name' "$data/binary.out" ||
    fail "control bytes are not shown escaped: $(cat "$data/binary.out")"

if "$exe" --help >"$data/help.out" 2>&1; then
    grep -q -- "--headless" "$data/help.out" || fail "--help does not list --headless"
else
    fail "--help did not exit 0"
fi

if [ "$failures" -eq 0 ]; then
    echo "1 passed, 0 failed"
    exit 0
fi
echo "0 passed, 1 failed"
exit 1
