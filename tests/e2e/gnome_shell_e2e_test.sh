#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The installed program with its GNOME Shell extension in a headless GNOME
# Shell: copies made by another program (xclip, an X11 client of the
# Shell's XWayland, whose copies Mutter puts on the Shell's clipboard) are
# cleaned through the extension while the program has no window in the
# session at all (Qt's offscreen platform), so its window never had the
# focus. The extension's own write-back is not cleaned again, a newer copy
# is never overwritten, a password manager's secret is left alone, without
# the program nothing happens, and Ctrl+Alt+C, sent through Mutter's
# RemoteDesktop interface, cleans with Auto Clean off.
#
# Usage: gnome_shell_e2e_test.sh BUILD_DIR SEED_SETTINGS OFFER_CLIPBOARD
# As root the session runs as the user nobody. It runs in namespaces of its
# own with a private /tmp, so that the Shell's XWayland takes no display
# number another test uses. Exits 77 (skipped) when GNOME Shell, xclip or
# the namespaces are missing, or the Shell cannot start.
set -euo pipefail
usage="usage: gnome_shell_e2e_test.sh BUILD_DIR SEED_SETTINGS OFFER_CLIPBOARD"
build_dir=${1:?$usage}
seed=${2:?$usage}
offer=${3:?$usage}
for tool in gnome-shell dbus-run-session dbus-daemon gsettings gdbus xclip Xwayland python3; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIP: $tool is not installed (scripts/setup installs it)"
        exit 77
    fi
done
if ! /usr/bin/python3 -c 'import dbus' 2>/dev/null; then
    echo "SKIP: python3-dbus is not installed (scripts/setup installs it)"
    exit 77
fi

# Outside /tmp, which the session gets a private one of.
work=$(mktemp -d -p /var/tmp)
trap 'rm -rf "$work"' EXIT
chmod 0755 "$work"
"${CMAKE:-cmake}" --install "$build_dir" --prefix "$work/prefix" >/dev/null
home=$work/home
mkdir -p "$home/config/quillmend" "$home/state" "$home/runtime" "$home/data"
chmod 0700 "$home/runtime" "$home/config/quillmend"
settings=("Show Welcome Screen=0" "Show Auto Clean Warning=0" "Enable Hotkey=1" "Sys Tray Icon=0"
    "Cleaning Sound=(none)" "Auto Paste to Editor=0")
"$seed" "$home/config/quillmend/registry.db" "${settings[@]}" "AutoClean=1"
cp "$offer" "$work/offer_clipboard"
cp "$seed" "$work/seed_settings"

# Presses Ctrl+Alt+C through Mutter's RemoteDesktop interface: its session
# takes the keys only from the connection that made it.
cat >"$work/press_keys.py" <<'PRESS'
import dbus
bus = dbus.SessionBus()
desktop = bus.get_object("org.gnome.Mutter.RemoteDesktop", "/org/gnome/Mutter/RemoteDesktop")
path = desktop.CreateSession(dbus_interface="org.gnome.Mutter.RemoteDesktop")
session = dbus.Interface(bus.get_object("org.gnome.Mutter.RemoteDesktop", path),
                         "org.gnome.Mutter.RemoteDesktop.Session")
session.Start()
keys = [0xffe3, 0xffe9, 0x63]  # Control_L, Alt_L, c
for key in keys:
    session.NotifyKeyboardKeysym(dbus.UInt32(key), True)
for key in reversed(keys):
    session.NotifyKeyboardKeysym(dbus.UInt32(key), False)
session.Stop()
PRESS

cat >"$work/drive.sh" <<'DRIVE'
set -u
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
wrapped=$'This sentence was\nhard wrapped   by mail.'
cleaned='This sentence was hard wrapped by mail.'

# GNOME Shell asks the system bus for the seat where the machine has
# systemd's seat folder: a bus of its own stands in for it.
dbus-daemon --session --nofork --address="unix:path=$XDG_RUNTIME_DIR/system_bus" >/dev/null 2>&1 &
system_bus=$!
export DBUS_SYSTEM_BUS_ADDRESS="unix:path=$XDG_RUNTIME_DIR/system_bus"
gsettings set org.gnome.shell disable-user-extensions false
gsettings set org.gnome.shell enabled-extensions "['quillmend@quillmend.org']"

gnome-shell --headless --wayland --virtual-monitor 1280x800 --wayland-display quillmend-test \
    >"$HOME/shell.log" 2>&1 &
shell=$!
extension_state() {
    gdbus call --session --dest org.gnome.Shell --object-path /org/gnome/Shell \
        --method org.gnome.Shell.Extensions.GetExtensionInfo quillmend@quillmend.org 2>/dev/null |
        grep -o "'state': <[0-9.]*>"
}
for _ in $(seq 150); do
    [ "$(extension_state)" = "'state': <1.0>" ] && grep -q 'Using public X11 display' "$HOME/shell.log" && break
    kill -0 $shell 2>/dev/null || break
    sleep 0.1
done
if ! kill -0 $shell 2>/dev/null; then
    echo "SKIP: gnome-shell did not start:"
    tail -20 "$HOME/shell.log"
    kill $system_bus
    exit 77
fi
[ "$(extension_state)" = "'state': <1.0>" ] || fail "the extension is not enabled: $(extension_state)"
grep -q 'Quillmend: the hot key <Control><Alt>c is bound' "$HOME/shell.log" ||
    fail "the extension did not bind Ctrl+Alt+C"
export DISPLAY=$(grep -o 'Using public X11 display :[0-9]*' "$HOME/shell.log" | grep -o ':[0-9]*$')
export XAUTHORITY=$(ls "$XDG_RUNTIME_DIR"/.mutter-Xwaylandauth.* | head -1)

copy() { printf '%s' "$1" | xclip -selection clipboard -i; }
pasted() { xclip -selection clipboard -o 2>/dev/null; }
# Waits up to 5 seconds for the clipboard to hold $1; prints the milliseconds it took.
wait_for() {
    local start=$(date +%s%N)
    for _ in $(seq 100); do
        if [ "$(pasted)" = "$1" ]; then
            echo $((($(date +%s%N) - start) / 1000000))
            return 0
        fi
        sleep 0.05
    done
    return 1
}
start_program() {
    QT_QPA_PLATFORM=offscreen QUILLMEND_CONSOLE=1 "$QUILLMEND" >"$HOME/run$1.txt" 2>&1 &
    program=$!
    for _ in $(seq 100); do
        grep -q '^Auto Clean: watches every program\.$' "$HOME/run$1.txt" && break
        sleep 0.1
    done
    grep -q '^Auto Clean: watches every program\.$' "$HOME/run$1.txt" ||
        fail "the program does not say the extension lets Auto Clean watch every program: $(grep '^Auto Clean' "$HOME/run$1.txt")"
    grep -q '^Hot key: works in every program\.$' "$HOME/run$1.txt" ||
        fail "the program does not say the hot key works in every program: $(grep '^Hot key' "$HOME/run$1.txt")"
}
stop_program() {
    kill -TERM $program
    for _ in $(seq 50); do kill -0 $program 2>/dev/null || break; sleep 0.1; done
    kill -0 $program 2>/dev/null && { fail "SIGTERM did not end the program"; kill -KILL $program; }
    wait $program 2>/dev/null
}
handed() { grep -c 'Got WM_DRAWCLIPBOARD' "$HOME/run$1.txt"; }

# A copy made before the program runs stays as it is. (It also has Mutter
# start XWayland, which it does for the first X11 client.)
copy "$wrapped"
sleep 1
[ "$(pasted)" = "$wrapped" ] || fail "a copy made before the program ran was changed: \"$(pasted)\""
start_program 1
# Another program's copy is cleaned, once.
copy "$wrapped"
if took=$(wait_for "$cleaned"); then
    echo "copy to cleaned text: $took ms"
else
    fail "the copy was not cleaned: \"$(pasted)\""
fi
sleep 1
[ "$(handed 1)" = 1 ] || fail "the extension's write-back was handed over again ($(handed 1) copies handed)"
# More copies, for the figures.
for i in 2 3 4; do
    copy "Copy $i was$wrapped"
    took=$(wait_for "Copy $i was$cleaned") || fail "copy $i was not cleaned: \"$(pasted)\""
    echo "copy $i to cleaned text: $took ms"
done

# A copy made right after a long one, while that one is cleaned, is kept.
long=$(for i in $(seq 4000); do printf 'Line %d of a long text\nwrapped   by mail. ' $i; done)
copy "$long"
copy "Newer copy."
sleep 2
[ "$(pasted)" = "Newer copy." ] || fail "a newer copy was overwritten: \"$(pasted | head -c 80)\""

# A password manager's secret is left alone.
QT_QPA_PLATFORM=xcb "$OFFER" secret "$wrapped" >/dev/null 2>&1 &
offering=$!
sleep 1.5
[ "$(pasted)" = "$wrapped" ] || fail "a secret copy was changed: \"$(pasted)\""
kill $offering; wait $offering 2>/dev/null
stop_program

# Without the program nothing happens, and the Shell goes on answering.
before=$(date +%s%N)
copy "$wrapped"
sleep 1.5
[ "$(pasted)" = "$wrapped" ] || fail "a copy was changed with the program not running: \"$(pasted)\""
timeout 5 gdbus call --session --dest org.gnome.Shell --object-path /org/gnome/Shell \
    --method org.gnome.Shell.Extensions.GetExtensionInfo quillmend@quillmend.org >/dev/null ||
    fail "the Shell does not answer with the program gone"

# With Auto Clean off copies stay as they are; Ctrl+Alt+C cleans.
"$SEED" "$XDG_CONFIG_HOME/quillmend/registry.db" "AutoClean=0"
start_program 2
copy "$wrapped"
sleep 1.5
[ "$(pasted)" = "$wrapped" ] || fail "a copy was cleaned with Auto Clean off: \"$(pasted)\""
if /usr/bin/python3 "$PRESS_KEYS" 2>"$HOME/keys.txt"; then
    if took=$(wait_for "$cleaned"); then
        echo "hot key to cleaned text: $took ms"
    else
        fail "Ctrl+Alt+C did not clean the clipboard: \"$(pasted)\""
    fi
else
    echo "NOTE: Mutter's RemoteDesktop interface sends no keys here: $(tail -1 "$HOME/keys.txt")"
fi
stop_program

kill $shell 2>/dev/null
wait $shell 2>/dev/null # GNOME Shell 43 may crash on its way out: not the program's fault
kill $system_bus
echo "failures=$failures"
DRIVE

# A private /tmp keeps XWayland's display number and lock file to this
# session: mount and network namespaces (as root), or a user namespace too.
user=()
namespaces=(unshare --user --map-root-user --mount --net --)
if [ "$(id -u)" = 0 ]; then
    chown -R nobody:nogroup "$home" "$work/offer_clipboard" "$work/seed_settings"
    user=(setpriv --reuid=nobody --regid=nogroup --clear-groups --)
    namespaces=(unshare --mount --net --)
fi
if ! "${namespaces[@]}" true 2>/dev/null; then
    echo "SKIP: no mount and network namespaces here"
    exit 77
fi
run_as=("${namespaces[@]}" sh -c 'mount -t tmpfs -o mode=1777 tmpfs /tmp && mkdir -m 1777 /tmp/.X11-unix && exec "$@"'
    sh "${user[@]}")
result=$("${run_as[@]}" env -i PATH="$PATH" HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_STATE_HOME="$home/state" \
    XDG_DATA_HOME="$home/data" XDG_RUNTIME_DIR="$home/runtime" XDG_CURRENT_DESKTOP=GNOME XDG_SESSION_TYPE=wayland \
    XDG_DATA_DIRS="$work/prefix/share:/usr/local/share:/usr/share" QUILLMEND="$work/prefix/bin/quillmend" \
    SEED="$work/seed_settings" OFFER="$work/offer_clipboard" PRESS_KEYS="$work/press_keys.py" \
    dbus-run-session -- bash "$work/drive.sh" 2>"$home/bus.log") || status=$?
echo "$result"
[ "${status:-0}" = 77 ] && exit 77
if ! grep -q '^failures=0$' <<<"$result"; then
    echo "--- the Shell's log:"
    grep -i 'quillmend\|error' "$home/shell.log" | tail -20
    exit 1
fi
echo "PASS"
