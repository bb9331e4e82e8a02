#!/usr/bin/env bash
# Runs a scenario twice and compares the transcripts; a scenario marked "# determinism: fps" must also
# give the same transcript (and so the same dumped keys and scenes) at 30, 60 and 120 frames a second.
set -euo pipefail
umbravale="$1"
scenario="$2"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
"$umbravale" run "$scenario" --fps 60 >"$tmp/a" 2>/dev/null
"$umbravale" run "$scenario" --fps 60 >"$tmp/b" 2>/dev/null
diff -u "$tmp/a" "$tmp/b" || { echo "transcripts of two runs differ"; exit 1; }
if grep -q '^# determinism: fps' "$scenario"; then
    for fps in 30 120; do
        "$umbravale" run "$scenario" --fps "$fps" >"$tmp/$fps" 2>/dev/null
        diff -u "$tmp/a" "$tmp/$fps" || { echo "transcript at $fps fps differs from 60 fps"; exit 1; }
    done
fi
echo "deterministic"
