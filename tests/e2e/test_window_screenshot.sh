#!/usr/bin/env bash
# The executable in its window: without a display it says so, points to a bounded headless run and exits
# non-zero; under a virtual X server `--screenshot FILE --frames N` writes a PNG of the window and exits 0;
# a screenshot that cannot be written fails with the reason before any frame runs. Arguments: the morvessa
# executable and a fresh data folder for this test. The window checks are skipped (with a message) when
# xvfb-run is not installed. Under the sanitize preset, LeakSanitizer's suppressions (cmake/lsan.supp)
# cover what the display libraries keep.
set -u
. "$(dirname "$0")/e2e_opening.sh" "$@"

# No display at all (SDL's in-memory driver does not count as one).
if out="$(env -u DISPLAY -u WAYLAND_DISPLAY "$exe" --frames 5 --data-dir "$data/nodisplay" 2>&1)"; then
    fail "without a display the window run exited 0: $out"
fi
echo "$out" | grep -q -- "--headless --frames 500" || fail "without a display the message does not point to a bounded headless run: $out"
echo "$out" | grep -q -- "make headless" || fail "without a display the message does not point to make headless: $out"

# A screenshot path that cannot be written is refused before the run, with the reason.
mkdir -p "$data/folder.png" "$data/locked"
chmod 555 "$data/locked"
check_unwritable() {
    local path="$1" why="$2" out
    if out="$(env -u DISPLAY -u WAYLAND_DISPLAY "$exe" --screenshot "$path" --frames 2 --data-dir "$data/bad" 2>&1)"; then
        fail "the unwritable screenshot $path exited 0"
    fi
    echo "$out" | grep -q "cannot be written: $why" || fail "the unwritable screenshot $path does not say '$why': $out"
    echo "$out" | grep -q "no display" && fail "the screenshot $path was checked only after opening the window: $out"
}
check_unwritable "$data/missing/folder/shot.png" "the folder .*missing/folder does not exist"
check_unwritable "$data/folder.png" "it is a folder"
if [ "$(id -u)" -ne 0 ]; then
    check_unwritable "$data/locked/shot.png" "Permission denied"
fi
[ -e "$data/locked/shot.png" ] && fail "the check left a file behind"
chmod 755 "$data/locked"
echo "an older picture" >"$data/old.png"
env -u DISPLAY -u WAYLAND_DISPLAY "$exe" --screenshot "$data/old.png" --frames 2 --data-dir "$data/bad" >/dev/null 2>&1
[ "$(cat "$data/old.png")" = "an older picture" ] || fail "the check changed an existing file"
env -u DISPLAY -u WAYLAND_DISPLAY "$exe" --screenshot "$data/new.png" --frames 2 --data-dir "$data/bad" >/dev/null 2>&1
[ -e "$data/new.png" ] && fail "the check left the file it tried behind"

if echo "$out" | grep -q "has no window"; then
    echo "this build has no window backend: the screenshot checks are skipped"
elif ! command -v xvfb-run >/dev/null 2>&1; then
    echo "xvfb-run is not installed (install xvfb and xauth): the screenshot checks are skipped"
else
    # The picture is drawn by software, so Mesa's GL driver is kept out of the process: it is unloaded before
    # the leak check at exit, after which LeakSanitizer can no longer name it in a suppression.
    export LIBGL_DRIVERS_PATH=/nonexistent
    if ! xvfb-run -a "$exe" --screenshot "$data/shot.png" --frames 20 --data-dir "$data/run" >"$data/run.out" 2>&1; then
        fail "--screenshot did not exit 0: $(cat "$data/run.out")"
    fi
    if [ ! -s "$data/shot.png" ]; then
        fail "no screenshot was written"
    elif [ "$(head -c 8 "$data/shot.png" | od -An -tx1 | tr -d ' \n')" != "89504e470d0a1a0a" ]; then
        fail "the screenshot is not a PNG file"
    fi
    grep -q "stops after 20 frames" "$data/run/morvessa.log" || fail "the log does not show 20 frames"
fi

if [ "$failures" -eq 0 ]; then
    echo "1 passed, 0 failed"
    exit 0
fi
echo "0 passed, 1 failed"
exit 1
