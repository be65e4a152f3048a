#!/usr/bin/env bash
# Builds everything and runs every test through ctest; non-zero on any failure.
#   scripts/testy.sh             normal build in build/
#   scripts/testy.sh --sanitize  AddressSanitizer + UndefinedBehaviorSanitizer build in build-asan/
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/pakiety.sh

katalog=build
opcje=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DRAZARAD_SANITIZE=OFF)
if [[ "${1:-}" == "--sanitize" ]]; then
    katalog=build-asan
    opcje=(-DCMAKE_BUILD_TYPE=Debug -DRAZARAD_SANITIZE=ON)
    export ASAN_OPTIONS=detect_leaks=0
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
fi

cmake -S . -B "$katalog" "${opcje[@]}"
cmake --build "$katalog" -j"$(nproc)"
cd "$katalog"
ctest --output-on-failure -j1
