#!/usr/bin/env bash
# After the first run on a store file, `keys` lists the first-run settings with their types.
set -euo pipefail
umbravale="$1"; scenario="$2"
tmp="$(mktemp -d)"; trap 'rm -rf "$tmp"' EXIT
"$umbravale" run "$scenario" --store "$tmp/save.db" >/dev/null
"$umbravale" keys --store "$tmp/save.db" >"$tmp/keys"
for line in '"ShowSubtitle" int 1' '"Graphic_Quality" int 1' '"FrameRate" int 60' '"CafeBazaar" int 0' '"Myket" int 1'; do
    grep -qF "  $line" "$tmp/keys" || { echo "missing: $line"; cat "$tmp/keys"; exit 1; }
done
echo "keys listed"
