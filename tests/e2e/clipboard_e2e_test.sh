#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The clipboard cleaning of the installed desktop program on a virtual X
# display with a tray, driven by other programs as a user's desktop would:
# xclip copies, xdotool presses keys and clicks the tray icon. Checks that
# copies made elsewhere are cleaned (and shown in the editor only with Auto
# Paste), that nothing else is: text there at start-up, the editor's own
# copies, pictures, a password manager's secrets, text too long for the
# editor; that Ctrl+Alt+C cleans with Auto Clean off, once, and that a
# later launch goes to the running copy instead of asking for the key; and
# that the tray icon restores the window and switches presets.
#
# Usage: clipboard_e2e_test.sh BUILD_DIR SEED_SETTINGS OFFER_CLIPBOARD
# Exits 77 (skipped) when a tool is missing. Set QUILLMEND_E2E_SCREENSHOT to a
# file name prefix to keep screenshots of the tray menu (needs ImageMagick).
set -euo pipefail

source "$(dirname "$0")/x11_driver.sh"
desktop_test_setup "${1:?usage: clipboard_e2e_test.sh BUILD_DIR SEED_SETTINGS OFFER_CLIPBOARD}" xclip trayer
export SEED=${2:?} OFFER=${3:?} WORK=$work
mkdir -p "$XDG_CONFIG_HOME/quillmend"
chmod 0700 "$XDG_CONFIG_HOME/quillmend"
export STORE=$XDG_CONFIG_HOME/quillmend/registry.db QUILLMEND_CONSOLE=1

cat >"$work/drive.sh" <<'EOF'
set -u
source "$X11_DRIVER"
cleanings() { grep -c -- '   - Cleaned\.$' "$1" || true; }

trayer --edge top --align right --widthtype request --height 32 &
tray=$!
sleep 0.5

# Run 1: Auto Clean on, Auto Paste off.
"$SEED" "$STORE" "Show Welcome Screen=0" "Show Auto Clean Warning=0" "AutoClean=1" \
    "Auto Paste to Editor=0" "Sys Tray Icon=1" "Cleaning Sound=(none)"
copy 'Already   there.'
"$QUILLMEND" >"$WORK/run1.txt" 2>&1 &
program=$!
main=$(wait_window '^Untitled - Quillmend$') || { fail "the main window did not appear"; kill $program; exit 1; }

stays_clip 'Already   there.' || fail "text on the clipboard at start-up was cleaned"

first='This sentence was\nhard wrapped   by mail.\n'
copy "$first"
wait_clip "$(cleaned "$first")" || fail "a copy made in another program was not cleaned: \"$(clip)\""
xdotool search --onlyvisible --name '^Untitled - Quillmend$' >/dev/null ||
    fail "the editor changed although Auto Paste is off"

# The program reads "Auto Paste to Editor" at the start and when Program
# Options stores it: the next start has it on.
kill -TERM $program
wait $program
"$SEED" "$STORE" "Auto Paste to Editor=1"
"$QUILLMEND" >>"$WORK/run1.txt" 2>&1 &
program=$!
main=$(wait_window '^Untitled - Quillmend$') || { fail "the main window did not appear again"; kill $program; exit 1; }
second='The next copy\nafter  a cleaning.\n'
copy "$second"
wait_clip "$(cleaned "$second")" || fail "the next copy after a cleaning was not cleaned: \"$(clip)\""
wait_window 'Untitled\* - Quillmend$' >/dev/null || fail "Auto Paste did not put the cleaned text into the editor"

# The editor's own copy: typed text that cleaning would change.
click_into "$main" 200 200
xdotool key ctrl+a
xdotool type --delay 20 'Typed   by hand'
xdotool key ctrl+a ctrl+c
wait_clip 'Typed   by hand' || fail "the editor's copy did not reach the clipboard: \"$(clip)\""
stays_clip 'Typed   by hand' || fail "the editor's own copy was cleaned"
[ "$(cleanings "$WORK/run1.txt")" = 2 ] || fail "expected 2 cleanings so far, saw $(cleanings "$WORK/run1.txt")"

"$OFFER" picture >/dev/null &
offer=$!
sleep 1.5
xclip -o -selection clipboard -t TARGETS | grep '^image/png$' >/dev/null || fail "the picture on the clipboard was replaced"
grep -q -- '   - Unprocessed (files or picture)\.$' "$WORK/run1.txt" || fail "the picture was not looked at"
kill $offer

# Copies whose other formats plain text would destroy keep them all, and
# clean text offered with HTML is not written back without it.
for kind in files picture html; do
    case $kind in
    files) text='/home/ann/Mail  notes.txt' types='text/uri-list x-special/gnome-copied-files' ;;
    picture) text='A caption,\nhard   wrapped.' types=image/png ;;
    html) text='Clean already.' types=text/html ;;
    esac
    "$OFFER" $kind "$(printf '%b' "$text")" >/dev/null &
    offer=$!
    stays_clip "$(printf '%b' "$text")" || fail "the text of a copy with $types was changed: \"$(clip)\""
    targets=$(xclip -o -selection clipboard -t TARGETS | tr '\n' ' ')
    for type in $types; do
        grep -qw "$type" <<<"$targets" || fail "a copy with $types lost $type: $targets"
    done
    kill $offer
done

# Bytes that are not valid UTF-8 in text declared as UTF-8 stay as they were.
printf 'Bad \xff byte,\nhard   wrapped.' | xclip -selection clipboard -t UTF8_STRING
sleep 1.5
[ "$(xclip -o -selection clipboard -t UTF8_STRING | od -An -tx1)" = \
    "$(printf 'Bad \xff byte,\nhard   wrapped.' | od -An -tx1)" ] ||
    fail "text that is not valid UTF-8 was changed: $(clip | od -An -c | head -n 2)"

"$OFFER" secret 'Secret   pass\nword' >/dev/null &
offer=$!
sleep 0.5
stays_clip 'Secret   pass\nword' || fail "a password manager's secret was cleaned: \"$(clip)\""
kill $offer

# Too long for the editor: said in a tray balloon, which leaves the focus
# where the user copied, not in a dialog.
windows() { xdotool search --onlyvisible --class quillmend 2>/dev/null | sort; }
before=$(windows)
head -c 2000000 /dev/zero | tr '\0' 'a' | fold -w 70 >"$WORK/big.txt"
xclip -selection clipboard -i "$WORK/big.txt"
balloon=
for _ in $(seq 50); do
    balloon=$(comm -13 <(echo "$before") <(windows) | head -n1)
    [ -n "$balloon" ] && break
    sleep 0.1
done
[ -n "$balloon" ] || fail "no balloon for text too long for the editor"
grep -q '^WARNING: Unable to clean the text on the clipboard\.  It is larger than 1 MB' "$XDG_STATE_HOME/quillmend/qm_log.txt" ||
    fail "the warning for text too long for the editor is not in the log"
xdotool search --onlyvisible --name '^WARNING$' >/dev/null 2>&1 && fail "the warning took the focus in a dialog"
[ -n "$balloon" ] && click_into "$balloon" 20 20 # a click puts the balloon away
[ "$(clip | md5sum)" = "$(md5sum <"$WORK/big.txt")" ] || fail "the long text on the clipboard was changed"
[ "$(cleanings "$WORK/run1.txt")" = 2 ] || fail "something more was cleaned: $(cleanings "$WORK/run1.txt") cleanings"

# The tray's panel holds only the program's icon: a click into the panel
# is a click on the icon.
tray_icon() {
    local panel
    panel=$(xdotool search --onlyvisible --name '^panel$' | head -n1)
    [ -n "$panel" ] || return 1
    eval "$(xdotool getwindowgeometry --shell "$panel")"
    [ "$WIDTH" -gt 4 ] && echo "$panel"
}
icon=$(tray_icon) || fail "no tray icon"
# Right-clicks the icon and waits for the menu: one more visible window of the program.
open_tray_menu() {
    local before
    before=$(xdotool search --onlyvisible --class quillmend | wc -l)
    click_into "$icon" 10 10 3
    for _ in $(seq 50); do
        [ "$(xdotool search --onlyvisible --class quillmend | wc -l)" -gt "$before" ] && { sleep 0.2; return 0; }
        sleep 0.1
    done
    return 1
}

# The tray menu: "Current Preset", third preset of the list (the first two
# in name order are "Acrobat PDF" and the current "Full Cleaning").
open_tray_menu || fail "the tray menu did not open"
[ -n "${QUILLMEND_E2E_SCREENSHOT:-}" ] && import -window root "$QUILLMEND_E2E_SCREENSHOT-menu.png"
xdotool key Down Down Down Down Right
sleep 0.3
[ -n "${QUILLMEND_E2E_SCREENSHOT:-}" ] && import -window root "$QUILLMEND_E2E_SCREENSHOT-presets.png"
xdotool key Down Down Return
sleep 0.5
# Exit from the tray menu: its last item; the unsaved text is not saved.
open_tray_menu || fail "the tray menu did not open the second time"
xdotool key Up Return
answer_dialog '^Quillmend$' n || fail "no question about the unsaved text"
for _ in $(seq 50); do kill -0 $program 2>/dev/null || break; sleep 0.1; done
kill -0 $program 2>/dev/null && { fail "Exit in the tray menu did not end the program"; kill $program; }
wait $program

# Run 2: started hidden in the tray; Auto Clean off, Ctrl+Alt+C cleans, once,
# with the preset chosen in the tray menu.
"$SEED" "$STORE" "AutoClean=0" "Hide Editor=1"
"$QUILLMEND" >"$WORK/run2.txt" 2>&1 &
program=$!
sleep 2
xdotool search --onlyvisible --name '^Untitled - Quillmend$' >/dev/null && fail "the editor was not hidden at start"
icon=$(tray_icon) || fail "no tray icon the second time"
click_into "$icon" 10 10
xdotool click --repeat 2 --delay 80 1
wait_window '^Untitled - Quillmend$' >/dev/null || fail "a double-click on the tray icon did not show the window"
grep -q '^Hot key registered\.$' "$WORK/run2.txt" || fail "the hot key was not registered"

# A later launch goes to the running copy and ends, leaving the hot key to it.
"$QUILLMEND" >"$WORK/run3.txt" 2>&1 &
other=$!
for _ in $(seq 100); do kill -0 $other 2>/dev/null || break; sleep 0.1; done
if kill -0 $other 2>/dev/null; then
    fail "a later launch started a second copy of the program"
    kill $other
fi
wait $other 2>/dev/null || fail "a later launch ended with a failure"
xdotool search --onlyvisible --name '^WARNING$' >/dev/null 2>&1 && fail "a later launch warned about the hot key"

third='Cleaned by\nthe   hot key.\n'
copy "$third"
stays_clip "$(printf '%b' "$third")" || fail "a copy was cleaned with Auto Clean off"
xdotool key ctrl+alt+c
wait_clip "$(cleaned "$third" "Light Cleaning")" || fail "Ctrl+Alt+C did not clean the clipboard: \"$(clip)\""
sleep 1
[ "$(cleanings "$WORK/run2.txt")" = 1 ] || fail "Ctrl+Alt+C cleaned $(cleanings "$WORK/run2.txt") times"

# Program Options from the tray menu: start at login on, the tray icon off.
# The icon goes while its own menu's command runs: the program must go on,
# its window shown.
open_tray_menu || fail "the tray menu did not open in the second run"
xdotool key Down Down Down Return
options=$(wait_window '^Program Options$') || fail "Program Options did not open from the tray menu"
click_into "$options" 4 4
xdotool key Tab Tab space Tab space
sleep 0.3
xdotool key Return
for _ in $(seq 30); do xdotool search --onlyvisible --name '^Program Options$' >/dev/null 2>&1 || break; sleep 0.1; done
sleep 1
kill -0 $program 2>/dev/null || fail "the program ended when its tray icon was removed from the tray menu"
xdotool search --onlyvisible --name '^Untitled.* - Quillmend$' >/dev/null || fail "the window is not shown without the tray icon"
# The installed prefix's bin folder is not on PATH: the entry names the program itself.
entry=$XDG_CONFIG_HOME/autostart/org.quillmend.Quillmend.desktop
grep -qxF "Exec=\"$QUILLMEND\"" "$entry" 2>/dev/null || fail "the autostart entry does not start $QUILLMEND: $(grep Exec "$entry" 2>&1)"

# The end of the session: SIGTERM ends the program as File > Exit does.
kill -TERM $program
for _ in $(seq 50); do kill -0 $program 2>/dev/null || break; sleep 0.1; done
kill -0 $program 2>/dev/null && { fail "SIGTERM did not end the program"; kill -KILL $program; }
wait $program
status=$?
[ $status = 0 ] || fail "SIGTERM ended the program with status $status"
[ "$(tail -n1 "$XDG_STATE_HOME/quillmend/qm_log.txt")" = "CQuillmenderApp::ExitInstance()" ] ||
    fail "the log does not end with the shutdown after SIGTERM"
kill $tray
echo "failures=$failures"
EOF

result=$(on_virtual_display bash "$work/drive.sh")
echo "$result"
preset=$(python3 - "$STORE" <<'EOF'
import sqlite3, sys
rows = sqlite3.connect(sys.argv[1]).execute("SELECT data FROM vals WHERE name = 'Current Preset'").fetchall()
print(bytes(rows[0][0]).rstrip(b"\0").decode() if rows else "")
EOF
)
second_preset=$(LC_ALL=C sort <("$CLEAN" --list-presets) | sed -n 3p)
[ "$preset" = "$second_preset" ] || { echo "FAIL: the preset chosen in the tray menu is \"$preset\", not \"$second_preset\""; exit 1; }
# Stored at the SIGTERM: the placement, which only a shutdown stores.
python3 - "$STORE" <<'EOF' || { echo "FAIL: the settings of the session end were not stored"; exit 1; }
import sqlite3, sys
names = {row[0] for row in sqlite3.connect(sys.argv[1]).execute("SELECT name FROM vals")}
sys.exit(0 if {"Window Width", "Font Size", "AutoClean"} <= names else 1)
EOF
grep -q '^failures=0$' <<<"$result" || exit 1
echo "PASS"
