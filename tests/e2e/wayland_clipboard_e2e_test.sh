#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The clipboard cleaning of the installed desktop program in a Wayland
# session: a headless compositor (sway or KWin), wl-copy and wl-paste as the
# other programs, and the program on Qt's offscreen platform, so its window
# never has the focus and everything it sees of the clipboard comes through
# data control. Checks that a copy is cleaned and served to every paste,
# that the program's own write-back is not cleaned again while the next copy
# is, that what is there at start-up, a secret, a file manager's copy of
# files, a picture with text, text that is not valid UTF-8 and text too long
# for the editor are left alone, that clean text offered with HTML keeps its
# HTML, that of two large copies made milliseconds apart the newer one is
# what stays, cleaned, that a program that never delivers its copy does not
# hang the program, and that pasting after the program ended does not hang.
#
# Usage: wayland_clipboard_e2e_test.sh sway|kwin BUILD_DIR SEED_SETTINGS OFFER_WAYLAND_CLIPBOARD
# sway refuses to run as root: as root the session runs as the user nobody.
# Exits 77 (skipped) when the compositor or wl-clipboard is missing or the
# compositor cannot start.
set -euo pipefail
usage="usage: wayland_clipboard_e2e_test.sh sway|kwin BUILD_DIR SEED_SETTINGS OFFER_WAYLAND_CLIPBOARD"
compositor=${1:?$usage}
build_dir=${2:?$usage}
seed=${3:?$usage}
offer=${4:?$usage}
case $compositor in
sway) compositor_program=sway ;;
kwin) compositor_program=kwin_wayland ;;
*) echo "$usage" >&2; exit 2 ;;
esac
for tool in $compositor_program wl-copy wl-paste dbus-run-session; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIP: $tool is not installed (scripts/setup installs it)"
        exit 77
    fi
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 0755 "$work"
"${CMAKE:-cmake}" --install "$build_dir" --prefix "$work/prefix" >/dev/null
# The session's user may not reach into the build folder.
cp "$offer" "$work/prefix/bin/"
offer=$work/prefix/bin/$(basename "$offer")
home=$work/home
mkdir -p "$home/config/quillmend" "$home/state" "$home/runtime"
chmod 0700 "$home/runtime" "$home/config/quillmend"
"$seed" "$home/config/quillmend/registry.db" "Show Welcome Screen=0" "Show Auto Clean Warning=0" "AutoClean=1" \
    "Auto Paste to Editor=0" "Sys Tray Icon=0" "Cleaning Sound=(none)"

cat >"$work/drive.sh" <<'DRIVE'
set -u
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# sway names its socket itself (wayland-N), KWin as asked.
if [ "$COMPOSITOR" = sway ]; then
    printf 'output HEADLESS-1 resolution 1280x800\nxwayland disable\n' >"$HOME/sway.conf"
    WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
        sway -c "$HOME/sway.conf" >"$HOME/compositor.log" 2>&1 &
else
    # The installed binary carries a file capability an unprivileged
    # container cannot grant; a copy has none and runs, as long as its name
    # ends in kwin_wayland.
    mkdir -p "$HOME/bin"
    cp "$(command -v kwin_wayland)" "$HOME/bin/kwin_wayland"
    QT_QPA_PLATFORM=wayland-org.kde.kwin.qpa "$HOME/bin/kwin_wayland" --virtual --width 1280 --height 800 \
        --socket quillmend-test --no-lockscreen >"$HOME/compositor.log" 2>&1 &
fi
compositor=$!
socket=
for _ in $(seq 200); do
    socket=$(cd "$XDG_RUNTIME_DIR" && ls -d wayland-? quillmend-test 2>/dev/null | head -n1)
    [ -n "$socket" ] && break
    sleep 0.05
done
if [ -z "$socket" ]; then
    echo "SKIP: $COMPOSITOR did not start:"
    cat "$HOME/compositor.log"
    kill $compositor 2>/dev/null
    exit 77
fi
export WAYLAND_DISPLAY=$socket

clip() { timeout 5 wl-paste --no-newline "$@" 2>/dev/null; }
copy() { printf '%b' "$1" | wl-copy "${@:2}"; }
cleaned() { printf '%b' "$1" | QUILLMEND_CONSOLE= "$CLEAN" -p "Full Cleaning"; }
# Waits up to 5 seconds for the clipboard to hold $1.
wait_clip() {
    for _ in $(seq 250); do
        [ "$(clip)" = "$1" ] && return 0
        sleep 0.02
    done
    return 1
}
# The clipboard still holds $1 a while later.
stays_clip() { sleep 1.5; [ "$(clip)" = "$1" ]; }
cleanings() { grep -c -- '   - Cleaned\.$' "$HOME/run.txt" || true; }
now_ms() { echo $(($(date +%s%N) / 1000000)); }

# Starts the program, waits until it watches the clipboard.
start_program() {
    QT_QPA_PLATFORM=offscreen QUILLMEND_CONSOLE=1 "$QUILLMEND" >"$HOME/run.txt" 2>&1 &
    program=$!
    for _ in $(seq 100); do grep -q '^Watching the clipboard' "$HOME/run.txt" && break; sleep 0.1; done
}
# Copies until a copy is cleaned: the program watches from the end of its
# start-up on, a while after it has connected.
wait_until_cleaning() {
    for _ in $(seq 20); do
        copy 'Watching   now.'
        for _ in $(seq 25); do
            [ "$(clip)" = 'Watching now.' ] && return 0
            sleep 0.04
        done
    done
    fail "the program does not clean: \"$(clip)\""
}
stop_program() {
    kill -TERM $program
    for _ in $(seq 50); do kill -0 $program 2>/dev/null || break; sleep 0.1; done
    kill -0 $program 2>/dev/null && { fail "SIGTERM did not end the program"; kill -KILL $program; }
}

copy 'Already   there.'
start_program
grep -q '^Watching the clipboard through zwlr_data_control_manager_v1\.$' "$HOME/run.txt" ||
    fail "the program does not watch the clipboard through data control: $(head -c 2000 "$HOME/run.txt")"
sleep 0.5
stays_clip 'Already   there.' || fail "text on the clipboard at start-up was cleaned: \"$(clip)\""
wait_until_cleaning
# Said once the program watches.
grep -q '^Auto Clean: watches every program\.$' "$HOME/run.txt" ||
    fail "the program does not say Auto Clean watches every program: $(grep '^Auto Clean' "$HOME/run.txt")"
sleep 2.1 # a new burst: the program drops notifications beyond six in two seconds

first='This sentence was\nhard wrapped   by mail.\n'
start=$(now_ms)
copy "$first"
if wait_clip "$(cleaned "$first")"; then
    echo "cleaned copy pasted $(($(now_ms) - start)) ms after the copy"
else
    fail "a copy in another program was not cleaned: \"$(clip)\""
fi
# Every paste gets the cleaned text, in each of the text types.
for type in 'text/plain;charset=utf-8' text/plain UTF8_STRING TEXT; do
    [ "$(clip --type "$type")" = "$(cleaned "$first")" ] || fail "a paste as $type got \"$(clip --type "$type")\""
done
sleep 1
[ "$(cleanings)" = 2 ] || fail "the write-back was cleaned again: $(cleanings) cleanings"

second='The next copy\nafter  a cleaning.\n'
copy "$second"
wait_clip "$(cleaned "$second")" || fail "the next copy after a cleaning was not cleaned: \"$(clip)\""

# A password manager's hint alone, as wl-copy can offer a single type.
printf 'secret' | wl-copy --type x-kde-passwordManagerHint
sleep 1
grep -q -- '   - Unprocessed (secret)\.$' "$HOME/run.txt" || fail "a copy marked secret was not left alone"
[ "$(clip --type x-kde-passwordManagerHint)" = secret ] || fail "the secret's mark was replaced"

# Marked secret by a password manager, with the text itself.
"$OFFER" secret 'Secret   password' >/dev/null &
helper=$!
stays_clip 'Secret   password' || fail "a password manager's secret was cleaned: \"$(clip)\""
# Copies whose other formats plain text would destroy keep them all, and
# clean text offered with HTML is not written back without it.
offered_types() { timeout 5 wl-paste --list-types 2>/dev/null | sort | tr '\n' ' '; }
for kind in files picture html; do
    case $kind in
    files) text='/home/ann/Mail  notes.txt' types='text/uri-list x-special/gnome-copied-files' ;;
    picture) text='A caption,\nhard   wrapped.' types=image/png ;;
    html) text='Clean already.' types=text/html ;;
    esac
    "$OFFER" $kind "$(printf '%b' "$text")" >/dev/null &
    stays_clip "$(printf '%b' "$text")" || fail "the text of a copy with $types was changed: \"$(clip)\""
    for type in $types; do
        grep -qw "$type" <<<"$(offered_types)" || fail "a copy with $types lost $type: $(offered_types)"
    done
done
grep -q -- '   - Unprocessed (files or picture)\.$' "$HOME/run.txt" || fail "the copy of files was not seen as files"

# Bytes that are not valid UTF-8 in text declared as UTF-8 stay as they were.
printf 'Bad \xff byte,\nhard   wrapped.' | wl-copy --type 'text/plain;charset=utf-8'
sleep 1.5
[ "$(clip | od -An -tx1)" = "$(printf 'Bad \xff byte,\nhard   wrapped.' | od -An -tx1)" ] ||
    fail "text that is not valid UTF-8 was changed: $(clip | od -An -c | head -n 2)"

# Two copies of about 100 KB, the second 1-15 ms after the first: the newer
# one stays, cleaned, however the cleaning of the first and the second copy meet.
race_start=$(cleanings)
for i in $(seq 1500); do printf 'Line %d of a long mail that was\nhard wrapped   on its way.\n' "$i"; done >"$HOME/long.txt"
for trial in $(seq 10); do
    for which in first second; do
        { echo "The $which copy of trial $trial."; cat "$HOME/long.txt"; } >"$HOME/$which.txt"
    done
    echo | "$OFFER" pair $((1 + RANDOM % 15)) "$(cat "$HOME/first.txt")" "$(cat "$HOME/second.txt")" >/dev/null &
    want=$(cleaned "$(cat "$HOME/second.txt")")
    wait_clip "$want" || fail "trial $trial: the newer of two copies was lost: $(clip | head -n 1)"
done
race_cleanings=$(($(cleanings) - race_start))

# An owner that never delivers: the program gives up on it and goes on.
"$OFFER" frozen 'Never   delivered.' >/dev/null &
frozen=$!
sleep 2
wait $helper
third='A copy after one\nthat never came.\n'
copy "$third"
wait_clip "$(cleaned "$third")" || fail "a copy after an owner that never delivered was not cleaned: \"$(clip)\""
kill $frozen

# The program's own text is on the clipboard when it ends: pasting then
# fails or gets the text, but does not hang.
copy 'Last   copy.'
wait_clip 'Last copy.' || fail "the last copy was not cleaned: \"$(clip)\""
[ $(($(cleanings) - race_cleanings)) = 5 ] || fail "expected 5 cleanings besides the two copies', saw $(cleanings)"
stop_program
# KWin 5.27 goes on offering the selection of a client that exited, and a
# paste from it never ends (wl-copy's too): nothing a client can change.
if [ "$COMPOSITOR" != kwin ]; then
    timeout 5 wl-paste --no-newline >/dev/null 2>&1
    [ $? = 124 ] && fail "a paste after the program ended hung"
fi

# Too long for the editor: left as it is, with the warning, which stays open
# in a dialog here (no tray): the last case of a second run.
start_program
wait_until_cleaning
head -c 2000000 /dev/zero | tr '\0' 'a' | fold -w 70 >"$HOME/big.txt"
wl-copy <"$HOME/big.txt"
sleep 2
[ "$(clip | md5sum)" = "$(md5sum <"$HOME/big.txt")" ] || fail "the long text on the clipboard was changed"
grep -q '^WARNING: Unable to clean the text on the clipboard\.  It is larger than 1 MB' "$XDG_STATE_HOME/quillmend/qm_log.txt" ||
    fail "the warning for text too long for the editor is not in the log"
stop_program
kill $compositor
wait $compositor 2>/dev/null
echo "failures=$failures"
DRIVE

run_as=()
if [ "$(id -u)" = 0 ]; then
    chown -R nobody:nogroup "$home"
    run_as=(setpriv --reuid=nobody --regid=nogroup --clear-groups --)
fi
result=$("${run_as[@]}" env -i PATH="$PATH" HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_STATE_HOME="$home/state" \
    XDG_RUNTIME_DIR="$home/runtime" COMPOSITOR="$compositor" OFFER="$offer" QUILLMEND="$work/prefix/bin/quillmend" CLEAN="$work/prefix/bin/quillmend-clean" \
    dbus-run-session -- bash "$work/drive.sh") || status=$?
echo "$result"
[ "${status:-0}" = 77 ] && exit 77
grep -q '^failures=0$' <<<"$result" || exit 1
echo "PASS"
