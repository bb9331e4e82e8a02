#!/usr/bin/env bash
# A store file that is not a save is kept aside byte for byte; the run goes on fresh and says where.
set -euo pipefail
umbravale="$1"; scenario="$2"
tmp="$(mktemp -d)"; trap 'rm -rf "$tmp"' EXIT
head -c 4096 /dev/urandom >"$tmp/save.db"
cp "$tmp/save.db" "$tmp/original"
"$umbravale" run "$scenario" --store "$tmp/save.db" >/dev/null 2>"$tmp/err"
aside=$(ls "$tmp"/save.db.unreadable-* | head -n 1)
cmp "$aside" "$tmp/original" || { echo "the unreadable file was not kept as it was"; exit 1; }
grep -qF "$aside" "$tmp/err" || { echo "no message naming $aside"; cat "$tmp/err"; exit 1; }
"$umbravale" keys --store "$tmp/save.db" | grep -qF '"FrameRate" int 60'
echo "kept aside: $aside"
