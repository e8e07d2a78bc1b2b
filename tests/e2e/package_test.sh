#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package of the build: made with CPack, unpacked into a temporary
# root; both programs run from there (the filter on the sample text, the
# desktop program on a virtual display up to its main window and File > Exit)
# and lintian finds no error in the package.
# Usage: package_test.sh BUILD_DIR
# Exits 77 (skipped) when a tool is missing.
set -euo pipefail
build=${1:?usage: package_test.sh BUILD_DIR}
for tool in cpack dpkg-deb lintian Xvfb xauth xdotool trayer; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed (scripts/setup installs it)"; exit 77; }
done
source "$(dirname "$0")/x11_driver.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

(cd "$work" && cpack --config "$build/CPackConfig.cmake" -G DEB -D CPACK_PACKAGING_INSTALL_PREFIX=/usr \
    -B "$work/out" >/dev/null) || fail "cpack failed"
deb=$(ls "$work"/out/quillmend_*_*.deb)
[ "$(basename "$deb")" = "quillmend_$(dpkg-deb -f "$deb" Version)_$(dpkg --print-architecture).deb" ] ||
    fail "unexpected package name $(basename "$deb")"
dpkg-deb -x "$deb" "$work/root"
extension=$work/root/usr/share/gnome-shell/extensions/quillmend@quillmend.org
for file in metadata.json extension.js schemas/gschemas.compiled; do
    [ -s "$extension/$file" ] || fail "the package has no GNOME Shell extension file $file"
done

export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_STATE_HOME=$work/state XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" && chmod 0700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM
sample=$(dirname "$0")/../../data/sample.txt
"$work/root/usr/bin/quillmend-clean" "$sample" >"$work/cleaned.txt" || fail "the packaged filter failed"
cmp -s "$sample" "$work/cleaned.txt" && fail "the packaged filter changed nothing"
"$work/root/usr/bin/quillmend-clean" --version | grep -qx "quillmend-clean $(dpkg-deb -f "$deb" Version)" ||
    fail "the packaged filter's version is not the package's"

cat >"$work/drive.sh" <<'DRIVE'
set -u
source "$X11_DRIVER"
# A tray for the program's icon, as a desktop has one.
trayer --edge top --align right --widthtype request --height 32 &
tray=$!
trap 'kill "$tray" 2>/dev/null' EXIT
"$PROGRAM" &
program=$!
answer_dialog '^Welcome!$' Escape
answer_dialog '^Auto Clean is Enabled$' Return
main=$(wait_window 'Untitled - Quillmend$') || { kill $program; echo "status=no-window"; exit 0; }
for _ in $(seq 10); do
    click_into "$main" 200 200
    xdotool key alt+f
    sleep 0.5
    xdotool key x
    for _ in $(seq 20); do kill -0 $program 2>/dev/null || break 2; sleep 0.1; done
done
kill -0 $program 2>/dev/null && { kill $program; echo "status=still-running"; exit 0; }
wait $program
echo "status=$?"
DRIVE
export X11_DRIVER="$(dirname "$0")/x11_driver.sh" PROGRAM=$work/root/usr/bin/quillmend
X11_DRIVER=$(cd "$(dirname "$X11_DRIVER")" && pwd)/x11_driver.sh
result=$(on_virtual_display bash "$work/drive.sh")
[ "$result" = "status=0" ] || fail "the packaged desktop program did not run and exit normally ($result)"

errors=$(lintian --tag-display-limit 0 "$deb" 2>/dev/null | grep '^E: ' || true)
[ -z "$errors" ] || fail "lintian reports errors:
$errors"
echo PASS
