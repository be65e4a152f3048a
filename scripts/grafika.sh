#!/usr/bin/env bash
# Renders the pictures from their SVG sources (needs rsvg-convert from librsvg2-bin). The program and
# the package use the rendered PNG files, so the build itself needs no SVG renderer.
set -euo pipefail
zrodla="$(cd "$(dirname "$0")/.." && pwd)"
grafika="$zrodla/src/grafika"
for nazwa in logo strzalka umowa; do
    rsvg-convert "$grafika/$nazwa.svg" -o "$grafika/$nazwa.png"
done
rsvg-convert -w 48 -h 48 "$grafika/ikona.svg" -o "$grafika/ikona.png"
for rozmiar in 16 32 48 64 128 256; do
    rsvg-convert -w "$rozmiar" -h "$rozmiar" "$zrodla/packaging/ikona/razarad.svg" \
        -o "$zrodla/packaging/ikona/razarad-$rozmiar.png"
done
