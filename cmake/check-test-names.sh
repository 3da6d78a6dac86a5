#!/usr/bin/env bash
# Lists the tests of each GoogleTest executable given twice (two processes, so heap addresses differ) and
# fails when the listings differ or hold a byte that is not printable ASCII.
set -u
status=0
for exe in "$@"; do
    first=$("$exe" --gtest_list_tests) || { echo "FAIL: $exe --gtest_list_tests failed"; status=1; continue; }
    second=$("$exe" --gtest_list_tests)
    if [ "$first" != "$second" ]; then
        echo "FAIL: the test names of $(basename "$exe") change from run to run:"
        diff <(echo "$first") <(echo "$second") | head -n 10
        status=1
    fi
    if LC_ALL=C grep -n '[^ -~]' <<<"$first" | head -n 5 | grep .; then
        echo "FAIL: $(basename "$exe") has test names that are not printable ASCII (above)"
        status=1
    fi
done
[ "$status" -eq 0 ] && echo "the test names of $# executables are printable and stable"
exit "$status"
