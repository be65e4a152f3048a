#!/usr/bin/env bash
# Start-up benchmark: the program against a minimal Qt window of the same size (menu bar, 100 ms
# timer), started alternately under Xvfb. Prints the median time from start to the mapped window and
# to its first frame, their ratios, the resident memory after start and the CPU use of an idle window.
#   scripts/pomiar_startu.sh [-n STARTS] [-e :DISPLAY] [-i IDLE_SECONDS] [-p PROGRAM]
# Needs Xvfb and the X11 headers (Debian: xvfb x11-utils libx11-dev libxdamage-dev); the program is
# built in build/ first.
set -euo pipefail
zrodla="$(cd "$(dirname "$0")/.." && pwd)"
starty=31
ekran=:95
bezczynnosc=10
program="$zrodla/build/src/razarad"
while getopts "n:e:i:p:" opcja; do
    case $opcja in
    n) starty=$OPTARG ;;
    e) ekran=$OPTARG ;;
    i) bezczynnosc=$OPTARG ;;
    p) program=$OPTARG ;;
    *) exit 2 ;;
    esac
done
program="$(readlink -f "$program")" # it is started from the data folder
[[ -x $program ]] || { echo "no program at $program (build it first: cmake --build build --target razarad)" >&2; exit 1; }

narzedzia="$zrodla/build-bench"
cmake -S "$zrodla/tests/bench/start" -B "$narzedzia" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$narzedzia" -j2 >/dev/null

# shellcheck source=scripts/xvfb_pomiarowy.sh
source "$zrodla/scripts/xvfb_pomiarowy.sh"

uruchom() { # $1 = which, rest = czas_startu options
    local ktory=$1
    shift
    if [[ $ktory == program ]]; then
        (cd "$robocze/dane" && "$narzedzia/czas_startu" "$@" "$program")
    else
        "$narzedzia/czas_startu" "$@" "$narzedzia/puste_okno"
    fi
}
# A first start of each, not counted: it writes the data files, so that every measured start is a
# start in a prepared folder, and it fills the file cache for both.
uruchom program -s 300 >/dev/null
uruchom pusty -s 300 >/dev/null
echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
: >"$robocze/program" && : >"$robocze/pusty"
for i in $(seq "$starty"); do
    # Alternate which one goes first, so a slow moment of the machine falls on both.
    if ((i % 2)); then kolejnosc="pusty program"; else kolejnosc="program pusty"; fi
    for ktory in $kolejnosc; do uruchom "$ktory" -s 1000 >>"$robocze/$ktory"; done
done
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"

mediana() { sort -n | awk '{a[NR]=$1} END {print (NR%2) ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2}'; }
for ktory in program pusty; do
    czas=$(cut -d' ' -f1 "$robocze/$ktory" | mediana)
    rss=$(cut -d' ' -f2 "$robocze/$ktory" | mediana)
    klatka=$(cut -d' ' -f5 "$robocze/$ktory" | mediana)
    eval "czas_$ktory=$czas rss_$ktory=$rss klatka_$ktory=$klatka"
    echo "$ktory: start-to-mapped ms: $(cut -d' ' -f1 "$robocze/$ktory" | sort -n | tr '\n' ' ')"
    echo "$ktory: start-to-first-frame ms: $(cut -d' ' -f5 "$robocze/$ktory" | sort -n | tr '\n' ' ')"
done
# The machine's speed drifts between rounds: each start over the empty window's start of its round
# moves less than the two medians do.
para=$(paste -d' ' "$robocze/program" "$robocze/pusty" | awk '{print $1 / $6}' | mediana)
para_klatki=$(paste -d' ' "$robocze/program" "$robocze/pusty" | awk '{print $5 / $10}' | mediana)
cpu_program=$(uruchom program -s 1000 -i "$bezczynnosc" | cut -d' ' -f4)
cpu_pusty=$(uruchom pusty -s 1000 -i "$bezczynnosc" | cut -d' ' -f4)
awk -v cp="$czas_program" -v cq="$czas_pusty" -v rp="$rss_program" -v rq="$rss_pusty" \
    -v kp="$klatka_program" -v kq="$klatka_pusty" \
    -v up="$cpu_program" -v uq="$cpu_pusty" -v n="$starty" -v pr="$para" -v pk="$para_klatki" 'BEGIN {
    printf "%d starts each, medians\n", n
    printf "%-12s %10s %12s %10s %10s\n", "", "mapped ms", "1st frame ms", "RSS MiB", "idle CPU %"
    printf "%-12s %10.1f %12.1f %10.1f %10.2f\n", "razarad", cp, kp, rp / 1024, up
    printf "%-12s %10.1f %12.1f %10.1f %10.2f\n", "empty window", cq, kq, rq / 1024, uq
    printf "ratio %.2f (first frame %.2f), %+.1f MiB resident\n", cp / cq, kp / kq, (rp - rq) / 1024
    printf "ratio start by start (each over the empty window started beside it): median %.2f (first frame %.2f)\n", pr, pk }'
