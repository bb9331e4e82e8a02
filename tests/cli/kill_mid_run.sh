#!/usr/bin/env bash
# Killing the game with SIGKILL in the middle of a run leaves a store that opens and holds every write
# of each committed frame: two keys written in the same frame always agree.
set -euo pipefail
umbravale="$1"
tmp="$(mktemp -d)"; trap 'rm -rf "$tmp"' EXIT
{
    echo "store fresh"
    echo "start episode2"
    for i in $(seq 1 120000); do
        echo "set \"Counter\" int $i"
        echo "set \"Mirror\" int $i"
        echo "frames 1"
    done
} >"$tmp/writes.scn"
for delay in 0.1 0.3 0.5; do
    rm -f "$tmp"/save.db*
    "$umbravale" run "$tmp/writes.scn" --store "$tmp/save.db" >/dev/null 2>&1 &
    pid=$!
    sleep "$delay"
    if ! kill -9 "$pid" 2>/dev/null; then echo "the run ended before the kill at ${delay}s"; exit 1; fi
    wait "$pid" 2>/dev/null || true
    if ls "$tmp"/save.db.unreadable-* >/dev/null 2>&1; then echo "a killed run left an unreadable store"; exit 1; fi
    "$umbravale" keys --store "$tmp/save.db" >"$tmp/keys"
    counter=$(sed -n 's/^  "Counter" int //p' "$tmp/keys")
    mirror=$(sed -n 's/^  "Mirror" int //p' "$tmp/keys")
    if [ "$counter" != "$mirror" ]; then echo "half a frame on disk after a kill at ${delay}s: $counter / $mirror"; exit 1; fi
    echo "killed at ${delay}s after frame ${counter:-0}"
done
