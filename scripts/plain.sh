#!/usr/bin/env bash
# The build a new user types, with no preset: a Release tree with the given compiler (gcc, the
# default, or clang) in build/plain-<compiler>, and its suite. Warnings are errors here, as in
# every CI step, so that no optimisation level or compiler a user picks breaks their build.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/build-env.sh
compiler=${1:-gcc}
case "$compiler" in
  gcc) cxx=g++ ;;
  clang) cxx=clang++ ;;
  *) echo "usage: $0 [gcc | clang]" >&2; exit 2 ;;
esac
bash scripts/deps.sh
tree=build/plain-$compiler
cmake -S . -B "$tree" -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER="$cxx" -DTOUCHLINE_WERROR=ON "${launcher[@]}"
cmake --build "$tree" "${jobs[@]}"
ctest --test-dir "$tree" --output-on-failure "${jobs[@]}"
