#!/usr/bin/env bash
# Builds the libFuzzer targets with clang, everything they link instrumented, and runs each for
# the given seconds (default 60) on a copy of its seeds.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/build-env.sh
seconds=${1:-60}
bash scripts/deps.sh
cmake --preset fuzz "${launcher[@]}" >/dev/null
cmake --build --preset fuzz "${jobs[@]}"
for target in build/fuzz/fuzz/fuzz_*; do
  [ -x "$target" ] || continue
  name=$(basename "$target")
  corpus=$(mktemp -d)
  seeds=fuzz/corpus/${name#fuzz_}
  [ -d "$seeds" ] && cp -r "$seeds"/. "$corpus"/
  "$target" -max_total_time="$seconds" -print_final_stats=0 "$corpus"
  rm -rf "$corpus"
done
