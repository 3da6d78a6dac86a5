#!/usr/bin/env bash
# Start-up: the headless executable loads the first scene, builds the service container from the start-up
# list, runs the completion step and logs that start-up is done.
# Arguments: the executable, a data folder of this test's own.
set -euo pipefail

. "$(dirname "$0")/e2e_opening.sh" "$@"
log="$data/startup.log"

if ! "$exe" --headless --frames 10 --data-dir "$data" >"$log" 2>&1; then
    echo "morvessa exited with an error:"
    cat "$log"
    exit 1
fi
if ! grep -q "Start-up done" "$log"; then
    echo "no start-up line in the log:"
    cat "$log"
    exit 1
fi
echo "start-up done"
