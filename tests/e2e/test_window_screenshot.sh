#!/usr/bin/env bash
# The executable in its window: without a display it says so, points to --headless and exits non-zero;
# under a virtual X server `--screenshot FILE --frames N` writes a PNG of the window and exits 0; a
# screenshot that cannot be written fails with a message. Arguments: the morvessa executable and a fresh
# data folder for this test. Skipped (with a message) when xvfb-run is not installed.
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

# No display at all (SDL's in-memory driver does not count as one).
if out="$(env -u DISPLAY -u WAYLAND_DISPLAY "$exe" --frames 5 --data-dir "$data/nodisplay" 2>&1)"; then
    fail "without a display the window run exited 0: $out"
fi
echo "$out" | grep -q -- "--headless" || fail "without a display the message does not point to --headless: $out"

if echo "$out" | grep -q "has no window"; then
    echo "this build has no window backend: the screenshot checks are skipped"
elif ! command -v xvfb-run >/dev/null 2>&1; then
    echo "xvfb-run is not installed (install xvfb and xauth): the screenshot checks are skipped"
else
    export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" # SDL's system libraries keep memory
    if ! xvfb-run -a "$exe" --screenshot "$data/shot.png" --frames 20 --data-dir "$data/run" >"$data/run.out" 2>&1; then
        fail "--screenshot did not exit 0: $(cat "$data/run.out")"
    fi
    if [ ! -s "$data/shot.png" ]; then
        fail "no screenshot was written"
    elif [ "$(head -c 8 "$data/shot.png" | od -An -tx1 | tr -d ' \n')" != "89504e470d0a1a0a" ]; then
        fail "the screenshot is not a PNG file"
    fi
    grep -q "stops after 20 frames" "$data/run/morvessa.log" || fail "the log does not show 20 frames"
    if out="$(xvfb-run -a "$exe" --screenshot "$data/missing/folder/shot.png" --frames 2 --data-dir "$data/bad" 2>&1)"; then
        fail "a screenshot that cannot be written exited 0"
    fi
    echo "$out" | grep -q "could not be written" || fail "an unwritable screenshot gives no clear message: $out"
fi

if [ "$failures" -eq 0 ]; then
    echo "1 passed, 0 failed"
    exit 0
fi
echo "0 passed, 1 failed"
exit 1
