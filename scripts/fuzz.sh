#!/usr/bin/env bash
# Runs every fuzz target from its committed seeds, with its dictionary, for SECONDS each: by
# default 60 on 8 or more cores and less on fewer (never under 15), the targets side by side, as
# many at once as there are cores. A crash, leak, hang or runaway allocation fails the run and
# prints its reproducer: the input in base64 and the command that replays it.
# Usage: scripts/fuzz.sh [BUILD_DIR [SECONDS]]   (BUILD_DIR: a fuzz build, by default build/fuzz)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$(cd "${1:-$root/build/fuzz}" && pwd)"
cores="$(nproc)"
seconds="${2:-$((cores >= 8 ? 60 : (60 * cores / 8 > 15 ? 60 * cores / 8 : 15)))}"

# target | dictionary | seed folders (the materials the build writes seed the material reader)
targets=(
    "design_reader_fuzz|fuzz/design.dict|tests/data/design"
    "design_writers_fuzz|fuzz/design.dict|tests/data/design"
    "dxf_reader_fuzz|fuzz/dxf.dict|tests/data/dxf tests/data/exchange"
    "picture_reader_fuzz||tests/data/bitmap tests/data/exchange $build/bin/MATERIAL"
    "slc_reader_fuzz|fuzz/slc.dict|tests/data/slc"
    "nc_path_reader_fuzz|fuzz/nc.dict|tests/data/nc"
    "db_index_fuzz|fuzz/db.dict|tests/data/db"
    "stone_setting_fuzz|fuzz/design.dict|tests/data/stones"
    "mapping_fuzz|fuzz/design.dict|tests/data/design"
    "ring_trim_fuzz||"
)

runs="$build/fuzz-runs"
rm -rf "$runs"
mkdir -p "$runs"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1}"

# One target's run in its own folder: a fresh corpus grown from the seeds, findings beside it.
run_target() {
    local name="$1" dict="$2" seeds="$3" dir="$runs/$1"
    mkdir -p "$dir/corpus"
    local options=(-max_total_time="$seconds" -timeout=30 -rss_limit_mb=2048
                   -artifact_prefix="$dir/" -print_final_stats=1)
    [ -n "$dict" ] && options+=(-dict="$root/$dict")
    local folders=()
    for seed in $seeds; do
        case "$seed" in /*) ;; *) seed="$root/$seed" ;; esac
        [ -d "$seed" ] && folders+=("$seed")
    done
    "$build/bin/$name" "${options[@]}" "$dir/corpus" "${folders[@]}" >"$dir/log" 2>&1
}

# What one finished target says: its executions, or its finding and how to replay it.
report_target() {
    local name="$1" status="$2" dir="$runs/$1"
    local executions
    executions="$(sed -n 's/^stat::number_of_executed_units: *//p' "$dir/log" | tail -n 1)"
    if [ "$status" -eq 0 ]; then
        echo "fuzz: $name: ${executions:-?} executions in ${seconds} s, no finding"
        return 0
    fi
    echo "fuzz: $name FAILED (exit $status) after ${executions:-?} executions; its log ends:" >&2
    tail -n 60 "$dir/log" >&2
    local found=0
    for input in "$dir"/crash-* "$dir"/leak-* "$dir"/timeout-* "$dir"/oom-*; do
        [ -f "$input" ] || continue
        found=1
        echo "fuzz: reproducer $(basename "$input") ($(stat -c %s "$input") bytes), base64:" >&2
        base64 -w 76 "$input" >&2
        echo "fuzz: replay with: base64 -d > input <<'EOF' ... EOF; $build/bin/$name input" >&2
    done
    [ "$found" -eq 1 ] || echo "fuzz: $name wrote no reproducer" >&2
    return 1
}

echo "fuzz: ${#targets[@]} targets, ${seconds} s each, up to $cores at once"
declare -A running=()
failed=0
finish_one() {
    local pid status=0
    wait -n -p pid "${!running[@]}" || status=$?
    report_target "${running[$pid]}" "$status" || failed=1
    unset "running[$pid]"
}
for entry in "${targets[@]}"; do
    IFS='|' read -r name dict seeds <<<"$entry"
    if [ ! -x "$build/bin/$name" ]; then
        echo "fuzz: $build/bin/$name is missing (build the fuzz preset first)" >&2
        exit 2
    fi
    [ "${#running[@]}" -lt "$cores" ] || finish_one
    run_target "$name" "$dict" "$seeds" &
    running[$!]="$name"
done
while [ "${#running[@]}" -gt 0 ]; do
    finish_one
done
exit "$failed"
