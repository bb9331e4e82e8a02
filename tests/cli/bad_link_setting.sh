#!/usr/bin/env bash
# A link settings file with a bad address is reported once, at launch, before the first scene; that
# button then opens nothing and the run goes on to its end.
set -euo pipefail
umbravale="$1"; config="$2"; scenario="$3"
tmp="$(mktemp -d)"; trap 'rm -rf "$tmp"' EXIT
sed 's|"https://www.aparat.com/umbravale"|"-https://www.aparat.com/umbravale"|' "$config" >"$tmp/links.json"
grep -qF '"-https://' "$tmp/links.json" || { echo "the test could not spoil the Aparat address"; exit 1; }
UMBRAVALE_CONFIG="$tmp/links.json" "$umbravale" run "$scenario" >"$tmp/out" 2>"$tmp/err" ||
    { echo "the run did not play on:"; cat "$tmp/out" "$tmp/err"; exit 1; }
reports=$(grep -c "links.Aparat_Channel_Link" "$tmp/err" || true)
[ "$reports" = 1 ] || { echo "expected one report of the bad address, found $reports:"; cat "$tmp/err"; exit 1; }
if grep -q "open address -" "$tmp/out" "$tmp/err"; then echo "the refused address was opened"; exit 1; fi
echo "reported once: $(grep -F links.Aparat_Channel_Link "$tmp/err")"
