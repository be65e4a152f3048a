# shellcheck shell=bash disable=SC2154 # $ekran comes from the script that sources this
# Sourced by the start-up scripts: a private Xvfb on display $ekran and a working folder $robocze with
# an empty data folder in dane/, both gone when the script ends.
if xdpyinfo -display "$ekran" >/dev/null 2>&1; then
    echo "display $ekran is in use; name a free one with -e" >&2
    exit 1
fi
robocze="$(mktemp -d)"
Xvfb "$ekran" -screen 0 1280x1024x24 -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$robocze"' EXIT
export DISPLAY=$ekran XDG_RUNTIME_DIR="$robocze/run"
mkdir -m 700 "$robocze/run"
mkdir -p "$robocze/dane/Admini" "$robocze/dane/RAZARAD" "$robocze/dane/FONT"
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done 2>/dev/null || sleep 1
