#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The installed desktop program as a native Wayland client of a headless
# Mutter, GNOME's compositor, with the desktop portal as GNOME 43 has it.
# Mutter offers no data-control protocol and the portal no global shortcuts,
# so the program must not claim to watch every program's copies nor to hold
# Ctrl+Alt+C: it says Auto Clean works while its window is active, warns
# that the hot key cannot be had, and a second launch goes to the running
# copy instead of starting one of its own.
#
# Usage: mutter_e2e_test.sh BUILD_DIR SEED_SETTINGS
# As root the session runs as the user nobody, as in a real desktop session.
# Exits 77 (skipped) when Mutter or Qt's Wayland platform is missing or
# Mutter cannot start.
set -euo pipefail
usage="usage: mutter_e2e_test.sh BUILD_DIR SEED_SETTINGS"
build_dir=${1:?$usage}
seed=${2:?$usage}
for tool in mutter dbus-run-session; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIP: $tool is not installed (scripts/setup installs it)"
        exit 77
    fi
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 0755 "$work"
"${CMAKE:-cmake}" --install "$build_dir" --prefix "$work/prefix" >/dev/null
home=$work/home
mkdir -p "$home/config/quillmend" "$home/state" "$home/runtime" "$home/portals"
chmod 0700 "$home/runtime" "$home/config/quillmend"
"$seed" "$home/config/quillmend/registry.db" "Show Welcome Screen=0" "Show Auto Clean Warning=0" "AutoClean=1" \
    "Enable Hotkey=1" "Sys Tray Icon=0" "Cleaning Sound=(none)"

cat >"$work/drive.sh" <<'DRIVE'
set -u
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# Without X11: Mutter would start XWayland on a display another test may use.
mutter --headless --wayland --no-x11 --wayland-display=quillmend-test --virtual-monitor 1280x800 --sm-disable \
    >"$HOME/compositor.log" 2>&1 &
compositor=$!
for _ in $(seq 200); do
    [ -S "$XDG_RUNTIME_DIR/quillmend-test" ] && break
    sleep 0.05
done
if [ ! -S "$XDG_RUNTIME_DIR/quillmend-test" ]; then
    echo "SKIP: mutter did not start:"
    cat "$HOME/compositor.log"
    kill $compositor 2>/dev/null
    exit 77
fi
export WAYLAND_DISPLAY=quillmend-test

QT_QPA_PLATFORM=wayland QUILLMEND_CONSOLE=1 "$QUILLMEND" >"$HOME/run.txt" 2>&1 &
program=$!
# The hot key's line comes with the portal's answer.
for _ in $(seq 150); do
    grep -q '^Hot key: ' "$HOME/run.txt" && break
    kill -0 $program 2>/dev/null || break
    sleep 0.1
done
if ! kill -0 $program 2>/dev/null && grep -q 'Could not load the Qt platform plugin "wayland"' "$HOME/run.txt"; then
    echo "SKIP: Qt's Wayland platform is not installed (scripts/setup installs qt6-wayland)"
    kill $compositor
    exit 77
fi
run=$(cat "$HOME/run.txt")
grep -q '^Watching the clipboard through' <<<"$run" && fail "the program claims data control that Mutter does not offer"
grep -q '^Auto Clean: only while this window is active\.$' <<<"$run" ||
    fail "the program does not say Auto Clean works only while its window is active: $(grep '^Auto Clean' <<<"$run")"
grep -q '^Hot key registered\.$' <<<"$run" && fail "the program claims the hot key with no portal to grant it"
grep -q '^Hot key: not available in this session\.$' <<<"$run" ||
    fail "the program does not say the hot key is not available: \"$(grep '^Hot key' <<<"$run")\""
grep -q "^WARNING: Can't enable the Control-Alt-C hot key\." "$XDG_STATE_HOME/quillmend/qm_log.txt" ||
    fail "the warning that the hot key cannot be had is not in the log"

# A second launch hands on to the running copy and ends by itself.
QT_QPA_PLATFORM=wayland "$QUILLMEND" >"$HOME/launch.txt" 2>&1 &
other=$!
for _ in $(seq 100); do kill -0 $other 2>/dev/null || break; sleep 0.1; done
if kill -0 $other 2>/dev/null; then
    fail "a second launch started a copy of its own"
    kill -KILL $other
fi
wait $other
status=$?
[ $status = 0 ] || fail "the second launch ended with status $status: $(cat "$HOME/launch.txt")"
[ -s "$HOME/launch.txt" ] && fail "the second launch printed: $(cat "$HOME/launch.txt")"
kill -0 $program 2>/dev/null || fail "the running copy ended"

kill -TERM $program
for _ in $(seq 50); do kill -0 $program 2>/dev/null || break; sleep 0.1; done
kill -0 $program 2>/dev/null && { fail "SIGTERM did not end the program"; kill -KILL $program; }
kill $compositor
wait $compositor 2>/dev/null
echo "failures=$failures"
DRIVE

run_as=()
if [ "$(id -u)" = 0 ]; then
    chown -R nobody:nogroup "$home"
    run_as=(setpriv --reuid=nobody --regid=nogroup --clear-groups --)
fi
# The desktop portal starts on the session bus when the program asks for it;
# with no portal backend, as with GNOME's before version 48, it offers no
# global shortcuts. Its complaints go to the bus's log.
result=$("${run_as[@]}" env -i PATH="$PATH" HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_STATE_HOME="$home/state" \
    XDG_RUNTIME_DIR="$home/runtime" XDG_CURRENT_DESKTOP=GNOME XDG_SESSION_TYPE=wayland \
    XDG_DESKTOP_PORTAL_DIR="$home/portals" QUILLMEND="$work/prefix/bin/quillmend" \
    dbus-run-session -- bash "$work/drive.sh" 2>"$home/bus.log") || status=$?
echo "$result"
[ "${status:-0}" = 77 ] && exit 77
grep -q '^failures=0$' <<<"$result" || { cat "$home/bus.log"; exit 1; }
echo "PASS"
