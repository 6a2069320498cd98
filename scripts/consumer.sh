#!/usr/bin/env bash
# A game's ways in, built and run: tests/consumer/installed against a fresh install prefix
# (find_package), the same program through the prefix's touchline.pc, and
# tests/consumer/subdirectory with touchline's sources in its tree (add_subdirectory), whose
# build must hold none of touchline's tests, benchmarks or fuzz targets. Installs the given
# configured and built tree, or builds build/package first.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/build-env.sh
bash scripts/deps.sh
tree=${1:-}
if [ -z "$tree" ]; then
  tree=build/package
  cmake -S . -B "$tree" -DCMAKE_BUILD_TYPE=Release -DTOUCHLINE_TESTS=OFF -DTOUCHLINE_BENCH=OFF \
    -DTOUCHLINE_WERROR=ON "${launcher[@]}"
  cmake --build "$tree" "${jobs[@]}"
fi

prefix=$(pwd)/build/consumer/prefix
rm -rf build/consumer
cmake --install "$tree" --prefix "$prefix"
"$prefix/bin/touchline" --version

cmake -S tests/consumer/installed -B build/consumer/installed -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_PREFIX_PATH="$prefix" "${launcher[@]}"
cmake --build build/consumer/installed "${jobs[@]}"
build/consumer/installed/consumer

# The same game built by hand through pkg-config.
flags=$(PKG_CONFIG_PATH="$prefix/lib/pkgconfig" pkg-config --cflags --libs touchline)
# shellcheck disable=SC2086  # the flags are words
"${CXX:-g++}" -std=c++20 tests/consumer/Consumer.cpp -o build/consumer/pkg-config-consumer $flags
build/consumer/pkg-config-consumer

cmake -S tests/consumer/subdirectory -B build/consumer/subdirectory -DCMAKE_BUILD_TYPE=Release "${launcher[@]}"
cmake --build build/consumer/subdirectory "${jobs[@]}"
build/consumer/subdirectory/consumer
stray=$(find build/consumer/subdirectory -type f -perm -u+x \( -name 'test_*' -o -name 'bench_*' -o -name 'fuzz_*' \) | head -5)
if [ -n "$stray" ]; then
  echo "the add_subdirectory build made touchline's own targets:" >&2
  echo "$stray" >&2
  exit 1
fi
