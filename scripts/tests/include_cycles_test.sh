#!/usr/bin/env bash
# Checks of scripts/check_include_cycles.py on the small trees beside this
# script: a circle is found and named with the lines that close it, a tree
# without one passes, and an include against a one-way order of folders is
# named.
#   scripts/tests/include_cycles_test.sh SOURCE_DIR
set -uo pipefail
src=$1
check=("${PYTHON:-python3}" "$src/scripts/check_include_cycles.py")
data="$src/scripts/tests/include_cycles"
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

out=$("${check[@]}" "$data/cycle" 2>&1); code=$?
[ "$code" = 1 ] || fail "a circle exited $code"
grep -q "include circle: .*cycle/a -> .*cycle/b -> .*cycle/a (.*cycle/a.h:2, .*cycle/b.cpp:2)" <<<"$out" ||
  fail "the circle was not named: $out"
grep -q "cycle/c" <<<"$out" && fail "a module outside the circle was named: $out"

out=$("${check[@]}" "$data/clean" 2>&1); code=$?
[ "$code" = 0 ] || fail "a tree without a circle exited $code: $out"

out=$("${check[@]}" --root "$data/layers" "$data/layers" 2>&1); code=$?
[ "$code" = 0 ] || fail "folders without an order exited $code: $out"
out=$("${check[@]}" --root "$data/layers" --one-way "$data/layers/top" "$data/layers/low" "$data/layers" 2>&1)
code=$?
[ "$code" = 1 ] || fail "an include against the one-way order exited $code"
grep -q "one-way order .*layers/top -> .*layers/low: .*low/z -> .*top/x (.*low/z.cpp:1)" <<<"$out" ||
  fail "the include against the order was not named: $out"

out=$("${check[@]}" "$data/no such folder" 2>&1); code=$?
[ "$code" = 2 ] || fail "a missing folder exited $code"

[ "$failures" = 0 ] && echo "include circle check: all cases pass"
exit $((failures > 0))
