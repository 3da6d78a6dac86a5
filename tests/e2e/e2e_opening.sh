# The shared opening of every end-to-end script: its two arguments, the executable ($exe) and a data
# folder of the test's own ($data), which is made afresh; and fail, which says what went wrong and counts
# it in $failures for the script's end. Source it first: `. "$(dirname "$0")/e2e_opening.sh" "$@"`.
exe="$1"
data="$2"
rm -rf "$data"
mkdir -p "$data"
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}
