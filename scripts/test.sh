#!/usr/bin/env bash
# Installs what is missing, builds Orvane with its tests (warnings are errors), runs them all,
# then checks that the C++ files are formatted.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/install-deps.sh" test
cmake -S "$root" -B "$root/build/test" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DORVANE_WERROR=ON
cmake --build "$root/build/test" --parallel
cd "$root/build/test"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(nproc)" --timeout 300
"$root/scripts/check-format.sh"
