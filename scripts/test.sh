#!/usr/bin/env bash
# Builds and runs every test (the dev preset). With --sanitize, the same suite under
# ASan+UBSan; with --thread, the transport tests (HTTP client, launcher requests, the embedded
# launcher service and the command that serves it) under ThreadSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/build-env.sh
case "${1:-}" in
  "") preset=dev ;;
  --sanitize) preset=asan ;;
  --thread) preset=tsan ;;
  *) echo "usage: $0 [--sanitize | --thread]" >&2; exit 2 ;;
esac
bash scripts/deps.sh
cmake --preset "$preset" "${launcher[@]}" >/dev/null
cmake --build --preset "$preset" "${jobs[@]}"
ctest --preset "$preset" "${jobs[@]}"
