#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the installed desktop program on a virtual X display as a user would:
# opens a file given on the command line, dismisses the start-up dialogs,
# cleans everything, saves and quits through the File menu. Then the file
# must hold what quillmend-clean makes of the same text, the program must
# have ended normally, its trace log must end with the shutdown line and its
# settings store must hold the current preset's name.
#
# Usage: desktop_e2e_test.sh BUILD_DIR
# Exits 77 (skipped) when Xvfb, xdotool or trayer is missing. Set
# QUILLMEND_E2E_SCREENSHOT to a file name to keep a screenshot of the
# cleaned document (needs ImageMagick's import).
set -euo pipefail

source "$(dirname "$0")/x11_driver.sh"
desktop_test_setup "${1:?usage: desktop_e2e_test.sh BUILD_DIR}" trayer
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

document=$work/letter.txt
cat >"$document" <<'EOF'
Dear  reader,   this paragraph was
hard wrapped   by a mail program
and has  too many   spaces.

>> A quoted line
>> that goes on here.
EOF

# Without a settings store both programs clean with "Full Cleaning".
"$CLEAN" "$document" >"$work/expected.txt"
cmp -s "$document" "$work/expected.txt" && fail "the sample text needs no cleaning, so it proves nothing"

# Runs on the virtual display: drives the program with xdotool and prints its exit status.
cat >"$work/drive.sh" <<'EOF'
set -u
document=$1 screenshot=$2
source "$X11_DRIVER"

# A tray for the program's icon, as a desktop has one.
trayer --edge top --align right --widthtype request --height 32 &
tray=$!
trap 'kill "$tray" 2>/dev/null' EXIT
"$QUILLMEND" "$document" &
program=$!
stop() { kill "$program" 2>/dev/null; wait "$program"; echo "status=driver-failed"; exit 0; }

answer_dialog '^Welcome!$' Escape || stop
answer_dialog '^Auto Clean is Enabled$' Return || stop

main=$(wait_window 'letter\.txt.* - Quillmend$') || stop
eval "$(xdotool getwindowgeometry --shell "$main")"
click_into "$main" $((WIDTH / 2)) $((HEIGHT / 2))
# Each step waits for what it does to show, so a slow machine only makes it slower.
# Ctrl+E is pressed again only when a second has shown no change (the key
# went nowhere): cleaning twice could differ from cleaning once.
for _ in $(seq 10); do
    xdotool key ctrl+e
    for _ in $(seq 10); do
        xdotool search --onlyvisible --name 'letter\.txt\* - Quillmend$' >/dev/null 2>&1 && break 2
        sleep 0.1
    done
    click_into "$main" $((WIDTH / 2)) $((HEIGHT / 2))
done
wait_window 'letter\.txt\* - Quillmend$' >/dev/null || stop
if [ -n "$screenshot" ] && command -v import >/dev/null; then
    import -window root "$screenshot"
fi
xdotool key ctrl+s
wait_window '^letter\.txt - Quillmend$' >/dev/null || stop
# File > Exit through the menu. The X only counts once the menu is open; on a
# slow machine it may land in the editor instead: then the question about the
# change is answered No and the stray X undone, and the menu tried again.
for _ in $(seq 10); do
    xdotool key alt+f
    sleep 0.5
    xdotool key x
    for _ in $(seq 20); do
        kill -0 "$program" 2>/dev/null || break 2
        sleep 0.1
    done
    if xdotool search --onlyvisible --name '^Quillmend$' >/dev/null 2>&1; then
        xdotool key n
    else
        xdotool key Escape
        xdotool search --onlyvisible --name 'letter\.txt\* - Quillmend$' >/dev/null 2>&1 && xdotool key ctrl+z
    fi
done

for _ in $(seq 100); do
    kill -0 "$program" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$program" 2>/dev/null && stop
wait "$program"
echo "status=$?"
EOF

result=$(on_virtual_display bash "$work/drive.sh" "$document" "${QUILLMEND_E2E_SCREENSHOT:-}")
echo "$result"
[ "$result" = "status=0" ] || fail "the program did not end normally ($result)"

# quillmend-clean ends its output with a line end; the editor keeps the text as cleaned.
diff <(sed -e '$a\' "$work/expected.txt") <(sed -e '$a\' "$document") ||
    fail "the saved file differs from quillmend-clean's output"

log=$XDG_STATE_HOME/quillmend/qm_log.txt
[ -f "$log" ] || fail "no trace log at $log"
last_line=$(tail -n1 "$log")
[ "$last_line" = "CQuillmenderApp::ExitInstance()" ] || fail "the trace log ends with \"$last_line\""

preset=$(python3 - "$XDG_CONFIG_HOME/quillmend/registry.db" <<'EOF'
import sqlite3, sys
rows = sqlite3.connect(sys.argv[1]).execute("SELECT data FROM vals WHERE name = 'Current Preset'").fetchall()
print(bytes(rows[0][0]).rstrip(b"\0").decode() if rows else "")
EOF
)
[ "$preset" = "Full Cleaning" ] || fail "the settings store holds \"$preset\" as the current preset"
echo "PASS"
