#!/usr/bin/env bash
# `keys` only reads: on a file that is not a save, on a folder, in a folder that does not exist, it
# says why and exits non-zero, and it never moves, creates or writes a file.
set -euo pipefail
umbravale="$1"; scenario="$2"
tmp="$(mktemp -d)"; trap 'rm -rf "$tmp"' EXIT
fails() { # EXPECTED-MESSAGE ARGS...: keys must fail and say so on stderr
    local want="$1"; shift
    if "$umbravale" keys "$@" >"$tmp/out" 2>"$tmp/err"; then echo "keys $* succeeded"; exit 1; fi
    grep -qF "$want" "$tmp/err" || { echo "keys $*: no message \"$want\""; cat "$tmp/err"; exit 1; }
}
head -c 4096 /dev/urandom >"$tmp/garbage.db"
cp "$tmp/garbage.db" "$tmp/original"
fails "garbage.db: not a readable save" --store "$tmp/garbage.db"
cmp "$tmp/garbage.db" "$tmp/original" || { echo "keys changed a file that is not a save"; exit 1; }
[ "$(ls "$tmp")" = "$(printf 'err\ngarbage.db\noriginal\nout')" ] || { echo "keys left files:"; ls "$tmp"; exit 1; }
mkdir "$tmp/folder"
fails "folder: is a folder, not a save file" --store "$tmp/folder"
fails "the folder $tmp/missing does not exist" --store "$tmp/missing/save.db"
[ ! -e "$tmp/missing" ] || { echo "keys created the folder of its --store"; exit 1; }
# a good save is listed and left byte for byte as it was
"$umbravale" run "$scenario" --store "$tmp/save.db" >/dev/null
cp "$tmp/save.db" "$tmp/save.copy"
"$umbravale" keys --store "$tmp/save.db" | grep -qF '"FrameRate" int 60'
cmp "$tmp/save.db" "$tmp/save.copy" || { echo "keys wrote to the save it listed"; exit 1; }
echo "keys only reads"
