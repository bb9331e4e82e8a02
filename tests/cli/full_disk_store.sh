#!/usr/bin/env bash
# A good save on a file system that is full keeps its place: the launch says what is wrong and moves
# nothing aside; once there is room again the save opens with every key. Runs on a small tmpfs in a
# mount namespace of its own, and is skipped (exit 77) where no such namespace can be made.
set -euo pipefail
umbravale="$1"; scenario="$2"
if [ "${3:-}" != "--inside" ]; then
    if ! unshare -rm true 2>/dev/null; then
        echo "skipped: this machine lets the test mount no small file system (unshare -rm failed)"
        exit 77
    fi
    exec unshare -rm bash "$0" "$umbravale" "$scenario" --inside
fi
tmp="$(mktemp -d)"; disk="$tmp/disk"; mkdir "$disk"
trap 'umount "$disk" 2>/dev/null; rm -rf "$tmp"' EXIT
mount -t tmpfs -o size=1m tmpfs "$disk"
"$umbravale" run "$scenario" --store "$disk/episode2.db" >/dev/null
cp "$disk/episode2.db" "$tmp/good"
dd if=/dev/zero of="$disk/fill" bs=4k >/dev/null 2>&1 || true
if "$umbravale" run "$scenario" --store "$disk/episode2.db" >/dev/null 2>"$tmp/err"; then
    echo "a launch on a full disk claimed to open the save"; exit 1
fi
grep -qF "$disk/episode2.db" "$tmp/err" || { echo "no message naming the save:"; cat "$tmp/err"; exit 1; }
grep -qi "no space left" "$tmp/err" || { echo "the message does not say the disk is full:"; cat "$tmp/err"; exit 1; }
if ls "$disk" | grep -q unreadable; then echo "a good save was moved aside: $(ls "$disk")"; exit 1; fi
cmp "$disk/episode2.db" "$tmp/good" || { echo "the save changed"; exit 1; }
rm "$disk/fill"
"$umbravale" keys --store "$disk/episode2.db" | grep -qF '"FrameRate" int 60'
echo "kept on a full disk: $(cat "$tmp/err")"
