#!/usr/bin/env bash
# Installs what the game needs, builds it and plays it; arguments go to `umbravale play`.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "${UMBRA_SKIP_DEPS:-0}" != 1 ]; then bash scripts/install-deps.sh >/dev/null; fi
bash scripts/build.sh -DUMBRA_BENCH=OFF >/dev/null
exec "${UMBRA_BUILD_DIR:-build}/umbravale" play "$@"
