#!/usr/bin/env bash
# Installs what is missing, builds Orvane (Release) and starts it. Arguments go to the program,
# e.g. scripts/run.sh ring.orv
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/install-deps.sh" run
cmake -S "$root" -B "$root/build/release" -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DORVANE_BUILD_TESTS=OFF
cmake --build "$root/build/release" --parallel
exec "$root/build/release/bin/orvane" "$@"
