#!/usr/bin/env bash
# Installs the Debian packages the program and its tests need, when any is missing (weston, qt6-wayland
# and xvfb: the tests that start the program on Wayland and on X11).
#   scripts/pakiety.sh --fuzz   the same plus what the fuzz targets need
set -euo pipefail

PAKIETY=(cmake g++ make pkg-config qt6-base-dev qt6-translations-l10n libgl-dev libxlsxwriter-dev
    zlib1g-dev fonts-liberation2 poppler-utils dpkg-dev desktop-file-utils appstream ca-certificates locales
    weston qt6-wayland xvfb)
# --fuzz: also clang and its runtime libraries (libFuzzer, the sanitizers) for scripts/fuzz.sh.
if [[ "${1:-}" == "--fuzz" ]]; then
    PAKIETY+=(clang libclang-rt-dev)
fi

sudo_cmd=()
if [[ $(id -u) -ne 0 ]]; then
    sudo_cmd=(sudo)
fi

brakujace=()
for p in "${PAKIETY[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        brakujace+=("$p")
    fi
done

if ((${#brakujace[@]})); then
    echo "Installing: ${brakujace[*]}"
    "${sudo_cmd[@]}" apt-get update -q
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -q "${brakujace[@]}"
fi

# The tests export spreadsheets under a Polish locale, where the C library writes a decimal comma.
if ! locale -a 2>/dev/null | grep -qix 'pl_PL\.utf-\?8'; then
    echo "Generating the locale pl_PL.UTF-8"
    "${sudo_cmd[@]}" sed -i 's/^# *pl_PL.UTF-8 UTF-8/pl_PL.UTF-8 UTF-8/' /etc/locale.gen
    "${sudo_cmd[@]}" locale-gen
fi
