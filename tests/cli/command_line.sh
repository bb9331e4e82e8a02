#!/usr/bin/env bash
# The command line, tidy: --version, an unknown command with its nearest name, --store in a folder that
# does not exist, the farsi warnings, and the message without a display.
set -euo pipefail
umbravale="$1"; scenario="$2"
tmp="$(mktemp -d)"; trap 'rm -rf "$tmp"' EXIT
says() { # WHAT EXPECTED-TEXT FILE
    grep -qF "$2" "$3" || { echo "$1: no \"$2\" in:"; cat "$3"; exit 1; }
}
"$umbravale" --version >"$tmp/out"
grep -qE '^umbravale [0-9]+\.[0-9]+' "$tmp/out" || { echo "--version:"; cat "$tmp/out"; exit 1; }
if "$umbravale" plya 2>"$tmp/err"; then echo "an unknown command succeeded"; exit 1; fi
says "plya" 'the commands are play, run, keys, farsi, scenes' "$tmp/err"
says "plya" 'Did you mean "play"?' "$tmp/err"
if "$umbravale" run "$scenario" --store "$tmp/missing/save.db" >/dev/null 2>"$tmp/err"; then
    echo "run on a store in a missing folder succeeded"; exit 1
fi
says "run --store" "the folder $tmp/missing does not exist" "$tmp/err"
[ ! -e "$tmp/missing" ] || { echo "run created the folder of its --store"; exit 1; }
[ "$("$umbravale" farsi "Hello" 2>"$tmp/err")" = "olleH" ] || { echo "farsi changed its output"; exit 1; }
says "farsi Hello" 'warning: Latin letters ("Hello") come out reversed' "$tmp/err"
"$umbravale" farsi "سلام 3.14" >/dev/null 2>"$tmp/err"
says "farsi 3.14" 'a number with a point ("3.14") comes out as "14.3"' "$tmp/err"
"$umbravale" farsi "سلام" >/dev/null 2>"$tmp/err"
[ ! -s "$tmp/err" ] || { echo "farsi warned about plain Farsi:"; cat "$tmp/err"; exit 1; }
if env -u SDL_VIDEODRIVER -u WAYLAND_DISPLAY DISPLAY=:987 "$umbravale" play --quit-after 0 >/dev/null 2>"$tmp/err"; then
    echo "play without a display succeeded"; exit 1
fi
says "play on DISPLAY=:987" 'the display named by DISPLAY (":987") could not be opened' "$tmp/err"
echo "command line checked"
