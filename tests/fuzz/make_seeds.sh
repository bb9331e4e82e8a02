#!/usr/bin/env bash
# Builds the seed corpora of the fuzz targets from the project's own files.
#   tests/fuzz/make_seeds.sh SOURCE_DIR UMBRAVALE OUT_DIR
# OUT_DIR/TARGET/ receives: the scene files and fixtures (scene_loader), the scenarios
# (scenario_parser), every Farsi string literal of the text tables and scenarios (farsi_display_form),
# and stores written by the game itself plus an empty file (store_reader).
set -euo pipefail
src="$1"
umbravale="$2"
out="$3"
mkdir -p "$out"/{scene_loader,scenario_parser,farsi_display_form,store_reader}

n=0
while IFS= read -r f; do
    cp "$f" "$out/scene_loader/$((n += 1))_$(basename "$f")"
done < <(find "$src/scenes" "$src/tests/fixtures" -name '*.json' | sort)

n=0
while IFS= read -r f; do
    cp "$f" "$out/scenario_parser/$((n += 1))_$(basename "$f")"
done < <(find "$src/tests/scenarios" "$src/tests/fuzz/regressions/scenario_parser" -name '*.scn' | sort)

# A string literal with at least one letter of the Arabic block, escapes left as written.
n=0
while IFS= read -r literal; do
    literal="${literal#\"}"
    printf '%s' "${literal%\"}" >"$out/farsi_display_form/$((n += 1)).txt"
done < <(LC_ALL=C.UTF-8 grep -ohP '"(?:[^"\\]|\\.)*[\x{0600}-\x{06FF}](?:[^"\\]|\\.)*"' \
    "$src"/game/language/*.cpp "$src"/tests/scenarios/*.scn | sort -u)

: >"$out/store_reader/empty.db"
# A scenario that fails on the way still leaves the store it wrote.
for scenario in first_run chapter_state_reload puzzle_books; do
    "$umbravale" run "$src/tests/scenarios/$scenario.scn" --store "$out/store_reader/$scenario.db" \
        >/dev/null 2>&1 || true
done
echo "seeds: $(ls "$out/scene_loader" | wc -l) scenes, $(ls "$out/scenario_parser" | wc -l) scenarios," \
    "$(ls "$out/farsi_display_form" | wc -l) Farsi texts, $(ls "$out/store_reader" | wc -l) stores"
