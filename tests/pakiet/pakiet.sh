#!/usr/bin/env bash
# pakiet.sh uruchamiacz|pakiet_deb BUILD_DIR
#   uruchamiacz: cmake --install into a temporary prefix; the launcher prepares a fresh data folder
#                (or the one it is given) and starts the program there.
#   pakiet_deb:  cpack -G DEB into a temporary folder; contents, dependencies, desktop entry,
#                metadata and manual; the unpacked program starts from its own layout, and on Wayland.
set -uo pipefail
przypadek="$1"
build="$(cd "$2" && pwd)"
tmp="$(mktemp -d /tmp/razarad_pakiet.XXXXXX)"
pid=""
sprzataj() {
    [[ -n "$pid" ]] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
    rm -rf "$tmp"
}
trap sprzataj EXIT

bledy=0
blad() {
    echo "FAIL: $*" >&2
    bledy=$((bledy + 1))
}
wymagaj() {
    for narzedzie in "$@"; do
        if ! command -v "$narzedzie" >/dev/null; then
            echo "SKIP: $narzedzie is not installed (scripts/pakiety.sh installs it)" >&2
            exit 77
        fi
    done
}

# Starts the launcher ($1, then its arguments) and waits until the program has written its start-up
# files into the data folder ($2); the program must still be running then.
uruchom_i_sprawdz() {
    local uruchamiacz="$1" folder="$2"
    shift 2
    "$uruchamiacz" "$@" >"$tmp/wyjscie.txt" 2>&1 &
    pid=$!
    for _ in $(seq 1 150); do
        [[ -f "$folder/brevin_config.dat" && -f "$folder/Admini/wer.dat" ]] && break
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    for podfolder in Admini RAZARAD FONT; do
        [[ -d "$folder/$podfolder" ]] || blad "$folder/$podfolder was not created"
    done
    [[ -f "$folder/brevin_config.dat" ]] || blad "the program wrote no brevin_config.dat in $folder"
    [[ -f "$folder/Admini/wer.dat" ]] || blad "the program wrote no Admini/wer.dat in $folder"
    if ! kill -0 "$pid" 2>/dev/null; then
        blad "the program is not running: $(cat "$tmp/wyjscie.txt")"
        pid=""
        return
    fi
    [[ "$(readlink -f "/proc/$pid/cwd")" == "$(readlink -f "$folder")" ]] ||
        blad "the program's working folder is $(readlink -f "/proc/$pid/cwd"), not $folder"
}

# The program and its plugins (../lib/razarad from its folder): every library each links directly
# resolves; with the package's Depends field ($2), each comes from a package named there, so that apt
# installs it with the program. The program itself links neither Qt Network nor libxlsxwriter, which
# its plugins load on first use.
sprawdz_biblioteki() {
    # ldd's output is read whole: grep -q ending the pipe early would fail it under pipefail.
    local program="$1" zalezne="${2:-}" plik biblioteki nazwa sciezka pakiet
    local folder
    folder="$(dirname "$program")/../lib/razarad"
    grep -Eq 'libQt6Network|libxlsxwriter' <<<"$(ldd "$program")" &&
        blad "$program links Qt Network or libxlsxwriter"
    for plik in "$program" "$folder/razarad-siec.so" "$folder/razarad-arkusz.so"; do
        [[ -f "$plik" ]] || { blad "no $plik"; continue; }
        biblioteki="$(ldd "$plik")"
        grep -q 'not found' <<<"$biblioteki" && blad "the libraries of $plik do not resolve: $(grep 'not found' <<<"$biblioteki")"
        [[ -z "$zalezne" ]] && continue
        for nazwa in $(objdump -p "$plik" | awk '$1 == "NEEDED" { print $2 }'); do
            sciezka="$(awk -v n="$nazwa" '$1 == n { print $3 }' <<<"$biblioteki")"
            pakiet="$( (dpkg -S "$sciezka" || dpkg -S "$(readlink -f "$sciezka")") 2>/dev/null | head -n1 | cut -d: -f1)"
            [[ -n "$pakiet" ]] || { blad "no package holds $nazwa ($sciezka)"; continue; }
            [[ ", $zalezne," == *", $pakiet "* || ", $zalezne," == *", $pakiet,"* ]] ||
                blad "$plik links $nazwa of $pakiet, which Depends lacks: $zalezne"
        done
    done
    grep -q 'libQt6Network' <<<"$(ldd "$folder/razarad-siec.so" 2>/dev/null)" ||
        blad "the network plugin does not link Qt Network"
}

zatrzymaj() {
    [[ -n "$pid" ]] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
    pid=""
}

case "$przypadek" in
uruchamiacz)
    cmake --install "$build" --prefix "$tmp/prefix" >"$tmp/instalacja.txt" 2>&1 ||
        { cat "$tmp/instalacja.txt" >&2; blad "cmake --install failed"; exit 1; }
    uruchamiacz="$tmp/prefix/bin/razarad-uruchom"
    podrecznik="$tmp/prefix/share/doc/razarad/razarad.pdf"
    [[ -x "$tmp/prefix/bin/razarad" ]] || blad "bin/razarad is not installed"
    sprawdz_biblioteki "$tmp/prefix/bin/razarad"
    [[ -f "$podrecznik" ]] || blad "the manual is not installed"

    # A fresh XDG_DATA_HOME: the default folder is created, with the manual.
    domyslny="$tmp/xdg/razarad"
    XDG_DATA_HOME="$tmp/xdg" HOME="$tmp/dom" uruchom_i_sprawdz "$uruchamiacz" "$domyslny"
    cmp -s "$podrecznik" "$domyslny/razarad.pdf" || blad "the manual was not copied into $domyslny"
    zatrzymaj

    # No XDG_DATA_HOME: ~/.local/share/razarad.
    env -u XDG_DATA_HOME HOME="$tmp/dom" "$uruchamiacz" >/dev/null 2>&1 &
    pid=$!
    for _ in $(seq 1 150); do
        [[ -f "$tmp/dom/.local/share/razarad/brevin_config.dat" ]] && break
        sleep 0.1
    done
    [[ -f "$tmp/dom/.local/share/razarad/brevin_config.dat" ]] ||
        blad "without XDG_DATA_HOME the program did not start in ~/.local/share/razarad"
    zatrzymaj

    # A folder given (a shared installation) is used instead; an outdated manual there is replaced
    # and the user's files are kept.
    wspolny="$tmp/wspolny folder"
    mkdir -p "$wspolny/RAZARAD"
    echo stary >"$wspolny/razarad.pdf"
    echo tabela >"$wspolny/RAZARAD/razarad1.dat"
    XDG_DATA_HOME="$tmp/xdg2" uruchom_i_sprawdz "$uruchamiacz" "$wspolny" "$wspolny"
    cmp -s "$podrecznik" "$wspolny/razarad.pdf" || blad "the outdated manual in the given folder was not replaced"
    [[ "$(head -c 6 "$wspolny/RAZARAD/razarad1.dat")" == tabela ]] || blad "the user's table file was changed"
    [[ ! -e "$tmp/xdg2/razarad" ]] || blad "the default folder was created although a folder was given"
    zatrzymaj

    # A data folder that cannot be made: a clear message and no program.
    touch "$tmp/plik"
    if "$uruchamiacz" "$tmp/plik/razarad" >"$tmp/wyjscie.txt" 2>&1; then
        blad "the launcher succeeded on a data folder under a plain file"
    fi
    grep -q "cannot prepare the data folder" "$tmp/wyjscie.txt" || blad "no message for an unusable data folder"
    ;;

pakiet_deb)
    wymagaj cpack dpkg-deb dpkg-parsechangelog desktop-file-validate pdftotext weston
    cpack --config "$build/CPackConfig.cmake" -G DEB -B "$tmp/pakiet" >"$tmp/cpack.txt" 2>&1 ||
        { cat "$tmp/cpack.txt" >&2; blad "cpack failed"; exit 1; }
    deb=("$tmp"/pakiet/razarad_*.deb)
    [[ -f "${deb[0]}" ]] || { blad "no razarad_*.deb"; exit 1; }
    echo "package: $(basename "${deb[0]}")"

    dpkg-deb -c "${deb[0]}" >"$tmp/zawartosc.txt"
    for sciezka in ./usr/bin/razarad ./usr/bin/razarad-uruchom \
        ./usr/share/applications/com.example.razarad.desktop \
        ./usr/share/metainfo/com.example.razarad.metainfo.xml \
        ./usr/share/icons/hicolor/scalable/apps/razarad.svg \
        ./usr/share/icons/hicolor/48x48/apps/razarad.png \
        ./usr/share/icons/hicolor/256x256/apps/razarad.png \
        ./usr/lib/razarad/razarad-siec.so \
        ./usr/lib/razarad/razarad-arkusz.so \
        ./usr/share/doc/razarad/razarad.pdf \
        ./usr/share/doc/razarad/copyright \
        ./usr/share/doc/razarad/changelog.Debian.gz; do
        grep -q " $sciezka\$" "$tmp/zawartosc.txt" || blad "$sciezka is not in the package"
    done
    grep -E ' \./usr/bin/razarad(-uruchom)?$' "$tmp/zawartosc.txt" | grep -qv '^-rwxr-xr-x' &&
        blad "a program in usr/bin is not executable"

    zalezne="$(dpkg-deb -f "${deb[0]}" Depends)"
    for pakiet in libqt6widgets6 libqt6printsupport6 libqt6network6 libxlsxwriter4 qt6-qpa-plugins \
        qt6-translations-l10n fonts-liberation2 ca-certificates; do
        [[ ",$zalezne," == *"$pakiet"* ]] || blad "Depends lacks $pakiet: $zalezne"
    done
    [[ "$(dpkg-deb -f "${deb[0]}" Recommends)" == *qt6-wayland* ]] || blad "Recommends lacks qt6-wayland"
    # apt resolves the package's dependencies (a simulation: nothing is installed). --reinstall gives
    # the same plan whether no version, this one or another one is installed; without it apt says
    # "already the newest version" and plans nothing where this build is installed.
    if command -v apt-get >/dev/null; then
        simuluj() {
            apt-get "$@" install -s -q --reinstall "${deb[0]}" >"$tmp/apt.txt" 2>&1 &&
                grep -q '^Inst razarad ' "$tmp/apt.txt"
        }
        simuluj || blad "apt cannot install the package: $(tail -5 "$tmp/apt.txt")"
        # The same as on a machine where this very package is installed: a copy of dpkg's status
        # with the package's own control fields (apt takes fewer fields for another build of the
        # version and would plan an upgrade), first checked to plan nothing without --reinstall.
        awk -v RS= -v ORS='\n\n' '!/^Package: razarad\n/' /var/lib/dpkg/status >"$tmp/status"
        dpkg-deb -f "${deb[0]}" | awk '{ print } /^Package:/ { print "Status: install ok installed" }' >>"$tmp/status"
        if apt-get -o Dir::State::status="$tmp/status" install -s -q "${deb[0]}" 2>&1 | grep -q '^Inst razarad '; then
            blad "the copy of dpkg's status does not show the package as installed"
        fi
        simuluj -o Dir::State::status="$tmp/status" ||
            blad "apt cannot install the package over the same version: $(tail -5 "$tmp/apt.txt")"
    fi

    korzen="$tmp/korzen"
    dpkg-deb -x "${deb[0]}" "$korzen"
    # A sanitizer build links its run-time libraries and a debug link's extra ones, which no release
    # package depends on: there only that the libraries resolve is checked, Depends in the release build.
    if grep -Eq 'NEEDED +lib(a|ub|t)san\.' <<<"$(objdump -p "$korzen/usr/bin/razarad")"; then
        sprawdz_biblioteki "$korzen/usr/bin/razarad"
    else
        sprawdz_biblioteki "$korzen/usr/bin/razarad" "$zalezne"
    fi
    desktop-file-validate "$korzen/usr/share/applications/com.example.razarad.desktop" ||
        blad "desktop-file-validate reports the desktop entry"
    grep -q '^Exec=razarad-uruchom$' "$korzen/usr/share/applications/com.example.razarad.desktop" ||
        blad "the desktop entry does not run the launcher"
    if command -v appstreamcli >/dev/null; then
        appstreamcli validate --no-net "$korzen/usr/share/metainfo/com.example.razarad.metainfo.xml" ||
            blad "appstreamcli reports the metadata"
    fi
    # The copyright in Debian's machine-readable format, every licence it names spelt out; the
    # changelog's newest entry is the package's version.
    prawa="$korzen/usr/share/doc/razarad/copyright"
    head -1 "$prawa" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
        blad "the copyright file is not in the machine-readable format"
    grep -qx 'Files: \*' "$prawa" || blad "the copyright file has no Files: * paragraph"
    while read -r licencja; do
        [[ "$(grep -cx "License: $licencja" "$prawa")" -ge 2 ]] ||
            blad "the copyright file names the licence $licencja without its text"
    done < <(sed -n 's/^License: \([^ ]*\)$/\1/p' "$prawa" | sort -u)
    wersja="$(zcat "$korzen/usr/share/doc/razarad/changelog.Debian.gz" | dpkg-parsechangelog -l - -S Version)" ||
        blad "dpkg-parsechangelog cannot read the changelog"
    [[ "$wersja" == "$(dpkg-deb -f "${deb[0]}" Version)" ]] ||
        blad "the changelog's version $wersja is not the package's $(dpkg-deb -f "${deb[0]}" Version)"
    pdftotext -enc UTF-8 "$korzen/usr/share/doc/razarad/razarad.pdf" "$tmp/podrecznik.txt" ||
        blad "pdftotext cannot read the manual"
    for naglowek in "Pamięć wyników" "Wydruki" "Gdzie są dane" "Tryb sieciowy" "Okno główne"; do
        grep -q "$naglowek" "$tmp/podrecznik.txt" || blad "the manual lacks the heading \"$naglowek\""
    done

    # The unpacked program, started by its launcher, from its own layout.
    folder="$tmp/xdg/razarad"
    XDG_DATA_HOME="$tmp/xdg" uruchom_i_sprawdz "$korzen/usr/bin/razarad-uruchom" "$folder"
    cmp -s "$korzen/usr/share/doc/razarad/razarad.pdf" "$folder/razarad.pdf" ||
        blad "the launcher did not copy the packaged manual"
    if [[ -n "$pid" ]]; then
        [[ "$(readlink -f "/proc/$pid/exe")" == "$(readlink -f "$korzen/usr/bin/razarad")" ]] ||
            blad "the running program is $(readlink -f "/proc/$pid/exe"), not the unpacked one"
        # Qt maps the translation file it loads.
        grep -q 'qtbase_pl\.qm' "/proc/$pid/maps" || blad "the Polish Qt translation is not loaded"
    fi
    zatrzymaj

    # The unpacked program, through its launcher, natively on Wayland (a headless Weston, the plugin
    # of qt6-wayland the package recommends): its window, a calculation, a secondary window, a normal end.
    bash "$(dirname "$0")/../start/proba_startu.sh" wayland "$korzen/usr/bin/razarad-uruchom" >"$tmp/proba.txt" 2>&1 ||
        blad "the unpacked program on Wayland: $(tail -n 5 "$tmp/proba.txt")"
    ;;
*)
    echo "unknown case $przypadek" >&2
    exit 2
    ;;
esac

if ((bledy)); then
    echo "$bledy failure(s)" >&2
    exit 1
fi
echo "PASS: $przypadek"
