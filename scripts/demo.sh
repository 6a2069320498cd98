#!/usr/bin/env bash
# Builds the touchline command and runs its demo on the embedded defaults.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target touchline
exec build/release/host/touchline demo "$@"
