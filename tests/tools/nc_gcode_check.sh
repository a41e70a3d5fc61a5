#!/bin/sh
# The ring's NC programs (positive with a ball tool, negative with a flat end) read by an
# independent G-code reader. Usage: nc_gcode_check.sh ORVANE_CLI SOURCE_DIR WORK_DIR
# Exit 77 (skipped) when node or the reader is not installed.
set -e
command -v node >/dev/null 2>&1 || { echo "node is not installed"; exit 77; }
NODE_PATH="${NODE_PATH:-$(npm root -g 2>/dev/null || true)}"
export NODE_PATH
cli="$1"
source="$2"
work="$3"
mkdir -p "$work"
"$cli" nc "$source/tests/data/nc/ring.orv" "$work/ring.nc" --box -12,-4,-12,12,4,12
node "$source/tests/tools/nc_gcode_check.js" "$work/ring.nc" -12,-4,12,4,24
"$cli" nc "$source/tests/data/nc/ring.orv" "$work/ring-mould.nc" --box -12,-4,-12,12,4,12 \
    --negative --tool flat --offset 0.2 --fine 0.2,0.2,0.1
node "$source/tests/tools/nc_gcode_check.js" "$work/ring-mould.nc" -12,-4,12,4,24
