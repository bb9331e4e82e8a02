#!/usr/bin/env bash
# Replays the regression inputs of every fuzz target, then fuzzes each for SECONDS on its seed corpus.
#   tests/fuzz/run_fuzz.sh FUZZ_BUILD_DIR UMBRAVALE [SECONDS]
# UMBRAVALE (any build of the game) writes the store seeds.
# A crash leaves its input in BUILD_DIR/fuzz-artifacts/: add it to tests/fuzz/regressions/TARGET/.
set -euo pipefail
build="$(cd "$1" && pwd)"
umbravale="$(cd "$(dirname "$2")" && pwd)/$(basename "$2")"
seconds="${3:-60}"
here="$(cd "$(dirname "$0")" && pwd)"
work="$build/fuzz-work"
rm -rf "$work"
mkdir -p "$work" "$build/fuzz-artifacts"
bash "$here/make_seeds.sh" "$here/../.." "$umbravale" "$work/seeds"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
for target in scene_loader scenario_parser farsi_display_form store_reader; do
    fuzzer="$build/tests/fuzz/fuzz_$target"
    regressions=("$here/regressions/$target"/*)
    if [ -e "${regressions[0]}" ]; then
        "$fuzzer" -runs=0 "${regressions[@]}" >"$work/$target.replay.log" 2>&1 ||
            { cat "$work/$target.replay.log"; echo "fuzz_$target: a regression input fails again"; exit 1; }
    fi
    mkdir -p "$work/corpus/$target"
    start=$SECONDS
    dict=()
    if [ -f "$here/$target.dict" ]; then dict=(-dict="$here/$target.dict"); fi
    # A fixed seed: CI explores the same inputs as the runs the project was checked with.
    "$fuzzer" "$work/corpus/$target" "$work/seeds/$target" -seed="${UMBRA_FUZZ_SEED:-1}" -max_total_time="$seconds" -timeout=10 "${dict[@]}" \
        -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$build/fuzz-artifacts/$target-" \
        >"$work/$target.log" 2>&1 || { tail -60 "$work/$target.log"; echo "fuzz_$target found a fault"; exit 1; }
    echo "fuzz_$target: clean for $((SECONDS - start)) s, $(grep -o 'stat::number_of_executed_units: *[0-9]*' "$work/$target.log" | grep -o '[0-9]*$') runs"
done
