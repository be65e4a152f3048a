#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, AddressSanitizer + UndefinedBehaviorSanitizer) in build-fuzz/
# and runs every target for a fixed number of executions from its seed corpus in tests/fuzz/korpus.
#   scripts/fuzz.sh [EXECUTIONS]     default 20000 per target; non-zero when any target fails
# Environment: FUZZ_SEKUNDY caps each target's time (default none), FUZZ_TIMEOUT the seconds one input
# may take (default 10). New inputs go to build-fuzz/korpus/<target>; a failing input to build-fuzz/awarie/.
set -euo pipefail
cd "$(dirname "$0")/.."

wykonania="${1:-20000}"
limit_wejscia="${FUZZ_TIMEOUT:-10}"
limit_czasu="${FUZZ_SEKUNDY:-0}"

bash scripts/pakiety.sh --fuzz

cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DRAZARAD_FUZZ=ON \
    -DRAZARAD_SANITIZE=OFF >/dev/null
cmake --build build-fuzz --target fuzz_wszystkie -j"$(nproc)"

export ASAN_OPTIONS=detect_leaks=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
mkdir -p build-fuzz/awarie
podsumowanie=()
bledy=0
for program in build-fuzz/tests/fuzz/fuzz_*; do
    nazwa="${program##*/fuzz_}"
    [[ -f "$program" && -x "$program" && "$nazwa" != nasiona ]] || continue
    korpus="build-fuzz/korpus/$nazwa"
    mkdir -p "$korpus"
    dziennik="build-fuzz/fuzz_$nazwa.log"
    if "$program" -runs="$wykonania" -max_total_time="$limit_czasu" -timeout="$limit_wejscia" \
        -rss_limit_mb=2048 -artifact_prefix="build-fuzz/awarie/$nazwa-" -print_final_stats=1 \
        "$korpus" "tests/fuzz/korpus/$nazwa" >"$dziennik" 2>&1; then
        stan=ok
    else
        stan=FAILED
        bledy=$((bledy + 1))
        tail -n 40 "$dziennik" >&2
    fi
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$dziennik" | grep -o '[0-9]*$' || echo '?')
    sekundy=$(grep -o 'Done [0-9]* runs in [0-9]* second' "$dziennik" | grep -o 'in [0-9]*' | grep -o '[0-9]*' || echo '?')
    podsumowanie+=("$(printf '%-12s %-6s %10s executions %5s s' "$nazwa" "$stan" "$runs" "$sekundy")")
done
printf '%s\n' "${podsumowanie[@]}"
exit $((bledy > 0))
