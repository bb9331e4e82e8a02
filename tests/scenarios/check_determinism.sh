#!/usr/bin/env bash
# Runs a scenario twice and compares the transcripts and the keys saved at its end. A scenario whose
# steps are all timed in seconds (no `frames` or `drag` line), or one marked "# determinism: fps", must
# also give the same transcript and saved keys at 30, 60 and 120 frames a second.
set -euo pipefail
umbravale="$1"
scenario="$2"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
play() { # NAME FPS: the transcript in $tmp/NAME, the saved keys in $tmp/NAME.keys
    "$umbravale" run "$scenario" --fps "$2" --store "$tmp/$1.db" >"$tmp/$1" 2>/dev/null
    "$umbravale" keys --store "$tmp/$1.db" 2>/dev/null | tail -n +2 >"$tmp/$1.keys" # past the line naming the file
}
same() { # A B WHAT
    diff -u "$tmp/$1" "$tmp/$2" >&2 || { echo "$3"; exit 1; }
    diff -u "$tmp/$1.keys" "$tmp/$2.keys" >&2 || { echo "$3 (saved keys)"; exit 1; }
}
play a 60
play b 60
same a b "two runs differ"
if grep -q '^# determinism: fps' "$scenario" || ! grep -qE '^(frames|drag) ' "$scenario"; then
    for fps in 30 120; do
        play "$fps" "$fps"
        same a "$fps" "the run at $fps fps differs from 60 fps"
    done
fi
echo "deterministic"
