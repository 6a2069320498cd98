#!/usr/bin/env bash
# Builds the touchline command and runs its demo on the embedded defaults.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/build-env.sh
bash scripts/deps.sh
cmake --preset release "${launcher[@]}" >/dev/null
cmake --build --preset release "${jobs[@]}" --target touchline
exec build/release/host/touchline demo "$@"
