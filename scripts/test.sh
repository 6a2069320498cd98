#!/usr/bin/env bash
# Builds and runs every test. With --sanitize, the same suite under ASan+UBSan.
set -euo pipefail
cd "$(dirname "$0")/.."
preset=dev
[ "${1:-}" = "--sanitize" ] && preset=asan
bash scripts/deps.sh
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset"
ctest --preset "$preset"
