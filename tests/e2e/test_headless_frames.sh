#!/usr/bin/env bash
# The executable runs headless frames and exits 0; bad arguments and bad scripts exit non-zero with a
# message. Arguments: the morvessa executable and a fresh data folder for this test.
set -u
exe="$1"
data="$2"
rm -rf "$data"
mkdir -p "$data"
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# 100 headless frames in a fresh data folder.
if ! "$exe" --headless --frames 100 --seed 7 --data-dir "$data/run" >"$data/run.out" 2>&1; then
    fail "100 headless frames did not exit 0: $(cat "$data/run.out")"
fi
[ -f "$data/run/morvessa.log" ] || fail "no log file in the data folder"
grep -q "stops after 100 frames" "$data/run/morvessa.log" || fail "the log does not show 100 frames"

# A script steps frames; --frames then tops the run up to the total.
printf 'step 20\n# comment\nstep 5\n' >"$data/ok.script"
if ! "$exe" --headless --script "$data/ok.script" --frames 40 --data-dir "$data/scripted" >"$data/scripted.out" 2>&1; then
    fail "a good script did not exit 0: $(cat "$data/scripted.out")"
fi
grep -q "stops after 40 frames" "$data/scripted/morvessa.log" || fail "script plus --frames did not run 40 frames"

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
check_rejected "--frames" --headless --frames ten
check_rejected "--frames" --headless --frames -1
check_rejected "File does not exist" --headless --script "$data/missing.script"
printf 'step 2\njump 3\n' >"$data/bad.script"
check_rejected "line 2" --headless --script "$data/bad.script"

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
