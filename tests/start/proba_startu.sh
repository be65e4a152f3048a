#!/usr/bin/env bash
# Smoke test of the real program on a display server: proba_startu.sh wayland|xcb PROGRAM
# (PROGRAM: razarad, or its launcher razarad-uruchom, which then prepares the folder under HOME)
#   wayland: a headless Weston on its own socket, the program native on it (QT_QPA_PLATFORM=wayland);
#   xcb:     a private Xvfb, the program on it through X11.
# The program starts in a fresh data folder and runs the actions of proba_okien.txt through its test
# script (RAZARAD_SKRYPT_TESTOWY): the main window comes up, a calculation runs, a secondary window
# opens, and the program ends through its own questions with exit code 0. Exit code 77: the display
# server is not installed (scripts/pakiety.sh installs it).
set -uo pipefail
platforma="$1"
program="$(readlink -f "$2")"
skrypt="$(cd "$(dirname "$0")" && pwd)/proba_okien.txt"
tmp="$(mktemp -d /tmp/razarad_proba.XXXXXX)"
serwer=""
sprzataj() {
    [[ -n "$serwer" ]] && kill "$serwer" 2>/dev/null && wait "$serwer" 2>/dev/null
    rm -rf "$tmp"
}
trap sprzataj EXIT
porazka() {
    echo "FAIL ($platforma): $*" >&2
    exit 1
}
[[ -x "$program" ]] || porazka "no program at $2"

mkdir -m 700 "$tmp/run"
export XDG_RUNTIME_DIR="$tmp/run" HOME="$tmp/dom"
unset DISPLAY WAYLAND_DISPLAY XDG_DATA_HOME
case "$platforma" in
wayland)
    command -v weston >/dev/null || { echo "SKIP: weston is not installed" >&2; exit 77; }
    gniazdo="razarad-proba-$$"
    weston --backend=headless-backend.so --socket="$gniazdo" --idle-time=0 --log="$tmp/weston.log" &
    serwer=$!
    for _ in $(seq 100); do
        [[ -S "$XDG_RUNTIME_DIR/$gniazdo" ]] && break
        kill -0 "$serwer" 2>/dev/null || break
        sleep 0.1
    done
    [[ -S "$XDG_RUNTIME_DIR/$gniazdo" ]] || porazka "weston did not start: $(cat "$tmp/weston.log")"
    export WAYLAND_DISPLAY="$gniazdo" QT_QPA_PLATFORM=wayland XDG_SESSION_TYPE=wayland
    ;;
xcb)
    command -v Xvfb >/dev/null || { echo "SKIP: Xvfb is not installed" >&2; exit 77; }
    # Xvfb picks a free display itself and writes its number.
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$tmp/ekran" 2>"$tmp/xvfb.log" &
    serwer=$!
    for _ in $(seq 100); do
        [[ -s "$tmp/ekran" ]] && break
        kill -0 "$serwer" 2>/dev/null || break
        sleep 0.1
    done
    [[ -s "$tmp/ekran" ]] || porazka "Xvfb did not start: $(cat "$tmp/xvfb.log")"
    export DISPLAY=":$(head -n1 "$tmp/ekran")" QT_QPA_PLATFORM=xcb XDG_SESSION_TYPE=x11
    ;;
*)
    echo "usage: $0 wayland|xcb PROGRAM" >&2
    exit 2
    ;;
esac

dane="$tmp/dane"
mkdir -p "$dane/Admini" "$dane/RAZARAD" "$dane/FONT"
(cd "$dane" && RAZARAD_SKRYPT_TESTOWY="$skrypt" timeout -s KILL 120 "$program" >"$tmp/wyjscie.txt" 2>&1)
kod=$?
cat "$tmp/wyjscie.txt"
((kod == 0)) || porazka "the program ended with exit code $kod"
grep -q 'BŁĄD' "$tmp/wyjscie.txt" && porazka "the script failed"
# Every action ran: the last one is the answer that ends the program.
ostatnia="$(grep -v '^#' "$skrypt" | grep -v '^$' | tail -n1)"
grep -q "^skrypt testowy: $ostatnia" "$tmp/wyjscie.txt" || porazka "the script did not reach \"$ostatnia\""
echo "PASS ($platforma)"
