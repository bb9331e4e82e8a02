#!/usr/bin/env bash
# Installs what the game needs, builds it and plays it; arguments go to `umbravale play`.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "${UMBRA_SKIP_DEPS:-0}" != 1 ]; then bash scripts/install-deps.sh >/dev/null; fi
dir="${UMBRA_BUILD_DIR:-build}"
cmake -S . -B "$dir" -G Ninja >/dev/null
cmake --build "$dir" --target umbravale -j"$(nproc 2>/dev/null || echo 2)" >/dev/null
exec "$dir/umbravale" play "$@"
