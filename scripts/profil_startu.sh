#!/usr/bin/env bash
# Where a start's time goes: the program and the minimal window of the start-up benchmark, each started
# N times under Xvfb with perf sampling its CPU time for its first SECONDS, and the samples summed by
# what ran: the kernel (page faults, system calls, the rest), the dynamic linker, libc, Qt, the font
# libraries, the program. Milliseconds of CPU per start, both threads of the program together.
#   scripts/profil_startu.sh [-n STARTS] [-e :DISPLAY] [-s SECONDS] [-p PROGRAM]
# Needs perf (Debian: linux-perf) allowed to sample (kernel.perf_event_paranoid at most 2), Xvfb and
# the helpers scripts/pomiar_startu.sh builds.
set -euo pipefail
zrodla="$(cd "$(dirname "$0")/.." && pwd)"
starty=6
ekran=:94
sekundy=0.4
program="$zrodla/build/src/razarad"
while getopts "n:e:s:p:" opcja; do
    case $opcja in
    n) starty=$OPTARG ;;
    e) ekran=$OPTARG ;;
    s) sekundy=$OPTARG ;;
    p) program=$OPTARG ;;
    *) exit 2 ;;
    esac
done
program="$(readlink -f "$program")"
pusty="$zrodla/build-bench/puste_okno"
[[ -x $program ]] || { echo "no program at $program" >&2; exit 1; }
[[ -x $pusty ]] || { echo "no $pusty: run scripts/pomiar_startu.sh once first" >&2; exit 1; }
command -v perf >/dev/null || { echo "perf is missing (Debian: linux-perf)" >&2; exit 1; }
# shellcheck source=scripts/xvfb_pomiarowy.sh
source "$zrodla/scripts/xvfb_pomiarowy.sh"

czestotliwosc=4000
for ktory in program pusty; do
    [[ $ktory == program ]] && sciezka=$program || sciezka=$pusty
    (cd "$robocze/dane" && timeout -s INT "$sekundy" "$sciezka" >/dev/null 2>&1) || true # data files, file cache
    for i in $(seq "$starty"); do
        (cd "$robocze/dane" && timeout -s INT "$sekundy" perf record -q -F $czestotliwosc -g -e cpu-clock \
            -o "$robocze/$ktory.$i" "$sciezka" >/dev/null 2>&1) || true
        perf script -i "$robocze/$ktory.$i" -F ip,sym,dso 2>/dev/null
    done >"$robocze/$ktory.stosy"
done

printf "%-26s %10s %10s\n" "ms of CPU per start" "razarad" "empty"
for ktory in program pusty; do
    # One sample is a blank-line separated stack, innermost frame first.
    awk -v n="$starty" -v hz=$czestotliwosc 'BEGIN { RS = "" }
        {
            split($0, w, "\n"); pierwsza = w[1]
            if (pierwsza ~ /kernel/) k = ($0 ~ /exc_page_fault/) ? "kernel: page faults" : ($0 ~ /entry_SYSCALL/) ? "kernel: system calls" : "kernel: other"
            else if (pierwsza ~ /ld-linux/) k = "dynamic linker"
            else if (pierwsza ~ /libc\.so/) k = "libc"
            else if (pierwsza ~ /libQt6/) k = "Qt"
            else if (pierwsza ~ /fontconfig|freetype|harfbuzz|libexpat/) k = "fonts"
            else if (pierwsza ~ /razarad|puste_okno/) k = "the program itself"
            else k = "other libraries"
            s[k]++; suma++
        }
        END { for (k in s) printf "%s\t%.1f\n", k, s[k] * 1000 / hz / n; printf "total\t%.1f\n", suma * 1000 / hz / n }' \
        "$robocze/$ktory.stosy" | sort >"$robocze/$ktory.suma"
done
join -t $'\t' -a1 -a2 -e 0 -o 0,1.2,2.2 "$robocze/program.suma" "$robocze/pusty.suma" |
    awk -F '\t' '{ printf "%-26s %10s %10s\n", $1, $2, $3 }'
