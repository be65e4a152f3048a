#!/usr/bin/env bash
# Builds the program and starts it in a data folder (created with Admini, RAZARAD and FONT when
# missing, and the manual). The folder is the first argument, or ${XDG_DATA_HOME:-~/.local/share}/razarad.
set -euo pipefail
zrodla="$(cd "$(dirname "$0")/.." && pwd)"

if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
    echo "razarad is a desktop program and needs a graphical display (DISPLAY or WAYLAND_DISPLAY is not set)." >&2
    echo "Start it from a desktop session, or under Xvfb: xvfb-run $0 ${*:-}" >&2
    exit 1
fi

bash "$zrodla/scripts/pakiety.sh"
cmake -S "$zrodla" -B "$zrodla/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$zrodla/build" -j"$(nproc)" --target razarad podrecznik

# The installed launcher prepares the folder, pointed at this build's program and manual.
RAZARAD_PROGRAM="$zrodla/build/src/razarad" RAZARAD_PODRECZNIK="$zrodla/build/razarad.pdf" \
    exec "$zrodla/packaging/razarad-uruchom" "$@"
