# What the scripts share: packages, builds, private Wine prefixes and a private X server. Source it.
# shellcheck shell=bash

set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

readonly packages_to_run=(
    g++-mingw-w64-i686-win32 g++-mingw-w64-x86-64-win32 mingw-w64-tools cmake ninja-build libwine-dev
    doctest-dev wine wine64 fonts-wine fonts-cantarell fonts-horai-umefont)

fail() {
    echo "${0##*/}: $*" >&2
    exit 1
}

# need_packages PACKAGE...: installs those that are missing.
need_packages() {
    local package missing=() as_root=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    grep -qsx 'VERSION_CODENAME=bookworm' /etc/os-release ||
        fail "packages are installed only on Debian 12. Please install what it calls: ${missing[*]}"
    if ((EUID != 0)); then
        command -v sudo >/dev/null || fail "there is no sudo. Please install as root: ${missing[*]}"
        as_root=(sudo)
    fi

    echo "Installing missing packages${as_root:+ through sudo}: ${missing[*]}"
    [[ ${missing[*]} != *:i386* ]] || "${as_root[@]}" dpkg --add-architecture i386
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -qq -y --no-install-recommends --no-remove "${missing[@]}"
}

# build LANE [TARGET...]
build() {
    local lane=$1
    shift
    (cd "$root" && cmake --preset "$lane" --log-level=WARNING >/dev/null &&
        cmake --build --preset "$lane" ${1:+--target "$@"})
}

# in_wine LANE PROGRAM [ARGUMENT...]: runs in the prefix that use_prefix chose.
in_wine() {
    "$root/tools/in-wine" "$@"
}

# set_registry LANE KEY NAME TYPE DATA
set_registry() {
    in_wine "$1" reg add "$2" /v "$3" /t "$4" /d "$5" /f >/dev/null
}

# use_prefix LANE PURPOSE: chooses a prefix under build/, and makes it if it is not there yet.
use_prefix() {
    local lane=$1 font
    export QUILLON_PREFIX=$root/build/$lane/prefix-$2
    [[ ! -f $QUILLON_PREFIX/ready ]] || return 0

    echo "Making a Wine prefix in ${QUILLON_PREFIX#"$root/"}"
    rm -rf "$QUILLON_PREFIX"
    mkdir -p "$QUILLON_PREFIX"
    timeout 300 "$root/tools/in-wine" "$lane" wineboot --init >/dev/null || fail "Wine could not make its prefix"
    in_wine "$lane" winecfg -v win10
    # Stand-ins for Windows' fonts, chosen for their like measures. Japanese letters come from Ume UI Gothic.
    ln -s /usr/share/wine/fonts/{tahoma,tahomabd,marlett}.ttf "$QUILLON_PREFIX/drive_c/windows/Fonts"
    set_registry "$lane" 'HKCU\Software\Wine\Fonts\Replacements' "Segoe UI" REG_SZ Cantarell
    set_registry "$lane" 'HKCU\Software\Wine\Fonts\Replacements' "MS UI Gothic" REG_SZ Tahoma
    for font in "Cantarell Regular" Tahoma; do
        set_registry "$lane" 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontLink\SystemLink' "$font" \
            REG_MULTI_SZ "ume-ugo4.ttf,Ume UI Gothic"
    done
    # The tests' display has no window manager, and Wine would wait two seconds for one at every window.
    [[ $2 != test ]] || set_registry "$lane" 'HKCU\Software\Wine\X11 Driver' Managed REG_SZ N
    # Wine spaces the time picker's fields so widely that "PM" would not fit.
    set_registry "$lane" 'HKCU\Control Panel\International' sTimeFormat REG_SZ HH:mm:ss
    stop_wine
    touch "$QUILLON_PREFIX/ready"
}

# Ends the programs of the chosen prefix, and of no other.
stop_wine() {
    [[ -d ${QUILLON_PREFIX:-} ]] || return 0
    WINEPREFIX=$QUILLON_PREFIX /usr/lib/wine/wineserver64 --kill || true
    WINEPREFIX=$QUILLON_PREFIX /usr/lib/wine/wineserver64 --wait || true
}

# Starts an X server on a free display and makes that the DISPLAY.
start_display() {
    local announcement number
    announcement=$(mktemp -u)
    mkfifo "$announcement"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$announcement" </dev/null &>/dev/null &
    display_pid=$!
    read -r -t 30 number <"$announcement" || true
    rm "$announcement"
    [[ -n ${number:-} ]] || fail "the X server did not start"
    export DISPLAY=:$number
}

# For the EXIT trap.
clean_up() {
    stop_wine
    [[ -z ${display_pid:-} ]] || { kill "$display_pid" && wait "$display_pid"; } 2>/dev/null || true
}

# windows_path PATH: the name that Wine has for it.
windows_path() {
    local path
    path=$(realpath --no-symlinks -- "$1")
    printf 'Z:%s\n' "${path//\//\\}"
}
